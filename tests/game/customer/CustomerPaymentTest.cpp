/*
 * Tests how a customer pays, tips and reacts to closing time. The first tests call the pure
 * payment calculations directly; the others take a customer from the pool, build a small counter
 * and follow a request from the customer to the counter's pending payment. Tutorial counts in the
 * archive decide whether card or cash is forced, so tests that need a certain method set those
 * counts before requesting payment. The last tests cover pick-up animations, the swap from tray to
 * bag and the reset before a customer is reused.
 */
#include "game/map/npc/customer/CustomerPayment.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/map/interactable/Counter/QVPfCounterFront.h"
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableTray.h"
#include "game/map/npc/QVAnimCustomer.h"
#include "game/map/npc/customer/QVPfCustomerChatDialog.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "tests/game/counter/ServingTestSupport.h"

#include <map>
#include <set>

namespace {

using game::QVPfNPCCustomer;
using game::CustomerPayment::ForcedCardProbability;
using game::CustomerPayment::OfferedCash;
using QVPaymentType = game::DescriptorElement::QVPaymentType;
using QVCustomerOrderType = game::DescriptorElement::QVCustomerOrderType;
using Status = game::QVCustomerStatus;
using QVMenuType = game::QVInteractableType::QVMenuType;

// Every amount a total may be paid with, over many draws of the pinned stream: each allowed amount turns up
// and nothing else does.
struct CashCase {
    float total;
    std::set<float> amounts;
};

class CustomerPaymentTest : public servingtest::ServingTest {
protected:
    // The customer comes straight from the pool and StartMoving is not called, so its state
    // changes only through what a test calls on it.
    QVPfNPCCustomer* walkingCustomer() {
        auto* c = game::Managers::Instance()->ObjectPool()->PopupCustomer<QVPfNPCCustomer>(
            game::DescriptorElement::QVCustomerType::Customer1, nullptr);
        EXPECT_NE(c, nullptr);
        return c;
    }
    // A minimal counter: the POS device, wait line, tray, cash change points and tip jar are
    // joined by references, which are paths from the root name. Renaming a child means changing
    // its reference too.
    game::QVPfCounterFront* desk() {
        auto* counter = make<game::QVPfCounterFront>(R"({"name": "Counter", "children": [
            {"name": "POS", "children": [{"name": "Title", "components": [{"type": "TextMesh"}]}],
             "components": [{"type": "QVPfPosDevice", "fields": {"_textPaymentTitle": {"ref": "Counter/POS/Title"}}}]},
            {"name": "Tray"}, {"name": "From"}, {"name": "To"},
            {"name": "Line", "components": [{"type": "QVCustomerWaitLine"}]},
            {"name": "Jar", "components": [{"type": "QVPfTipBox", "fields": {"_interactableType": 3001}}]}],
            "components": [{"type": "BoxCollider"}, {"type": "QVPfCounterFront", "fields": {
            "_interactableType": 11, "_waitLine": {"ref": "Counter/Line", "component": "QVCustomerWaitLine"},
            "_posDevice": {"ref": "Counter/POS", "component": "QVPfPosDevice"},
            "_posTray": {"ref": "Counter/Tray"}, "_pointCashChangeFrom": {"ref": "Counter/From"},
            "_pointCashChangeTo": {"ref": "Counter/To"},
            "_tipBox": {"ref": "Counter/Jar", "component": "QVPfTipBox"}}}]})");
        EXPECT_NE(counter, nullptr);
        return counter;
    }
    game::ArchiveCityDataWrapper* city() { return game::Managers::Instance()->Archive()->CurrentCityData(); }
    // This adds to the stored count instead of setting it, so the result equals the given count
    // only when the tutorial was not counted before.
    void setTutorialShown(game::QVTutorialID::TutorialID id, int count) {
        game::Managers::Instance()->Archive()->Tutorial().AddTutorialShowCountForTutorialID(
            static_cast<std::int32_t>(id), count, false);
    }
};

TEST_F(CustomerPaymentTest, CashOfferedByTheTotalsBand) {
    // Up to 100 the customer may hand over the exact total or a larger round amount, as 12.40 does
    // with 15, 20, 50 or 100. Above 100 the only alternative is the next full hundred: 100.5 gives
    // 200 and 250 gives 300. A total of 200 is already a full hundred, so it is paid exactly.
    const std::vector<CashCase> cases = {
        {12.40f, {12.40f, 15.0f, 20.0f, 50.0f, 100.0f}},
        {250.0f, {250.0f, 300.0f}},
        {200.0f, {200.0f}},
        {5.0f, {5.0f, 10.0f, 20.0f, 50.0f, 100.0f}},
        {100.5f, {100.5f, 200.0f}},
        {20.0f, {20.0f, 50.0f, 100.0f}},
    };
    for (const CashCase& c : cases) {
        SCOPED_TRACE(c.total);
        std::map<float, int> seen;
        // The choice is random, so it is drawn 2000 times. That makes it very unlikely that an
        // allowed amount never turns up, which would fail the set comparison below.
        for (int i = 0; i < 2000; ++i)
            ++seen[OfferedCash(c.total)];
        std::set<float> offered;
        for (const auto& [amount, count] : seen)
            offered.insert(amount);
        // Comparing whole sets catches missing amounts as well as extra ones. The values are
        // compared as exact floats, so the amounts must come out as the same float as the
        // literals.
        EXPECT_EQ(offered, c.amounts);
        // The exact amount is the rare case (5 %) unless the band lists it too.
        if (c.total != 5.0f && c.total != 20.0f && c.amounts.size() > 1) {
            // Five percent of 2000 draws is about 100. The limit of 250 leaves room for chance but
            // stays below an even share, which would be 400 with five amounts and 1000 with two.
            EXPECT_LT(seen[c.total], 250);
        }
    }
}

TEST_F(CustomerPaymentTest, CheckoutTutorialsForceTheLessSeenMethod) {
    struct Row {
        int cash, card;
        bool forced;
        float p;
    };
    // The rows fit one rule: nothing is forced when the counts are equal or both have reached
    // three; otherwise the less seen method wins. 3/0 gives card probability 1, 2/3 gives 0 and so
    // cash, and 5/3 is left to chance.
    for (const Row& r : std::vector<Row>{{3, 0, true, 1.0f},
                                         {0, 2, true, 0.0f},
                                         {1, 1, false, -1.0f},
                                         {3, 3, false, -1.0f},
                                         {5, 3, false, -1.0f},
                                         {2, 3, true, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << r.cash << "/" << r.card);
        // The start value of -1 is no valid probability, so the unforced rows also prove that the
        // output is left untouched.
        float p = -1.0f;
        EXPECT_EQ(ForcedCardProbability(r.cash, r.card, p), r.forced);
        EXPECT_FLOAT_EQ(p, r.p);
    }
}

TEST_F(CustomerPaymentTest, TipsGrowWithTheDecorationsWithoutRounding) {
    // A total of 10 has a base tip of 1.0, and a decoration bonus of 0.15 makes it 1.0 * 1.15 =
    // 1.15. The table tip is twice the counter tip, 2.3.
    const auto tips = game::CustomerPayment::TipsFor(10.0f, 0.15f);
    EXPECT_FLOAT_EQ(tips.onCounter, 1.15f);
    EXPECT_FLOAT_EQ(tips.onTable, 2.3f);
    const auto none = game::CustomerPayment::TipsFor(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(none.onCounter, 0.5f) << "a zero total still tips";
    EXPECT_FLOAT_EQ(none.onTable, 1.0f);
}

TEST_F(CustomerPaymentTest, ARequestedPaymentSubmitsToTheCounterAndShowsTheOrder) {
    // Three cash showings against none for card force the card probability to 1, which makes the
    // payment method predictable. This has to happen before the request, when the method is
    // chosen.
    setTutorialShown(game::QVTutorialID::TutorialID::Checkout_Cash, 3);
    auto* customer = walkingCustomer();
    auto* counter = desk();
    customer->SetMenuToOrder({QVMenuType::PizzaCheese});
    EXPECT_TRUE(customer->ShouldGoOutOnStoreClose());

    customer->RequestPayment(10.0f, counter, true);
    EXPECT_EQ(counter->PendingPaymentType(), QVPaymentType::CreditCard) << "cash tutorial seen, card forced";
    EXPECT_FLOAT_EQ(counter->PendingPaymentTotalPrice(), 10.0f);
    // A card payment hands over no cash, so the amount offered stays zero while the total is still
    // passed on.
    EXPECT_FLOAT_EQ(counter->PendingPaymentCash(), 0.0f);
    EXPECT_FLOAT_EQ(customer->TipOnCounter(), 1.0f);
    EXPECT_FLOAT_EQ(customer->TipOnTable(), 2.0f);
    EXPECT_EQ(customer->PaymentMethod_GetMethod(), QVPaymentType::CreditCard);
    EXPECT_TRUE(customer->PaymentMethod()->gameObject().activeSelf()) << "held out";
    ASSERT_NE(customer->ChatDialog(), nullptr) << "the order bubble";
    EXPECT_FALSE(customer->ShouldGoOutOnStoreClose()) << "asked to pay";

    // Completion puts the payment item away at once, but the order bubble keeps its own 3 s timer.
    // It is therefore checked only after 3.1 s.
    customer->SetDidPaymentComplete(true);
    EXPECT_FALSE(customer->PaymentMethod()->gameObject().activeSelf()) << "put away on completion";
    runSeconds(3.1);
    EXPECT_EQ(customer->ChatDialog(), nullptr) << "the bubble hid itself after 3 s";
}

TEST_F(CustomerPaymentTest, CardTutorialSeenMoreForcesCash) {
    // One card showing against none for cash forces the card probability to 0. The amount offered
    // is still random, so the test accepts any amount allowed for 12.40.
    setTutorialShown(game::QVTutorialID::TutorialID::Checkout_Card, 1);
    auto* customer = walkingCustomer();
    auto* counter = desk();
    customer->RequestPayment(12.40f, counter, false);
    EXPECT_EQ(counter->PendingPaymentType(), QVPaymentType::Cash);
    const std::set<float> allowed = {12.40f, 15.0f, 20.0f, 50.0f, 100.0f};
    EXPECT_TRUE(allowed.count(counter->PendingPaymentCash())) << counter->PendingPaymentCash();
}

TEST_F(CustomerPaymentTest, AKioskCustomerLeavesNoCounterTipAndShowsNoOrder) {
    auto* customer = walkingCustomer();
    auto* counter = desk();
    customer->SetMenuToOrder({QVMenuType::PizzaCheese});
    // The kiosk path submits a payment to the counter as well, but leaves out the counter tip and
    // the order bubble. The table tip stays at 2.0, as with a request at the counter.
    customer->Kiosk_NotifyReady(10.0f, counter);
    EXPECT_FLOAT_EQ(customer->TipOnCounter(), 0.0f);
    EXPECT_FLOAT_EQ(customer->TipOnTable(), 2.0f);
    EXPECT_EQ(customer->ChatDialog(), nullptr);
    EXPECT_EQ(counter->PendingPaymentType(), QVPaymentType::CreditCard);
    EXPECT_TRUE(customer->ShouldGoOutOnStoreClose()) << "a kiosk request is not a counter request";
}

TEST_F(CustomerPaymentTest, TheCounterTipIsLeftOncePerVisitAndOnlyIntoAShownJar) {
    auto* customer = walkingCustomer();
    auto* counter = desk();
    customer->RequestPayment(10.0f, counter, true);
    // The tip is measured as a difference from the saved amount, so the test does not depend on
    // the jar being empty at the start.
    const float before = city()->TipBox().GetTip(counter->TipBox_GetConnectedCounter());

    counter->TipBox_Show(false);
    // A refused tip must not be marked as handled, or the customer could no longer leave it once
    // the jar is shown.
    customer->TryToLeaveCounterTip(counter, true);
    EXPECT_FALSE(customer->TipOnCounterHandled()) << "a hidden jar takes nothing";

    counter->TipBox_Show(true);
    customer->TryToLeaveCounterTip(counter, true);
    // The second call must do nothing because the tip is already handled. Without that mark the
    // jar would gain 2.0 instead of 1.0.
    customer->TryToLeaveCounterTip(counter, true);
    EXPECT_TRUE(customer->TipOnCounterHandled());
    EXPECT_FLOAT_EQ(city()->TipBox().GetTip(counter->TipBox_GetConnectedCounter()), before + 1.0f) << "once";
}

TEST_F(CustomerPaymentTest, StoreClosingSendsOutOnlyCustomersWhoHaveNotAskedToPay) {
    auto* customer = walkingCustomer();
    struct Row {
        Status status;
        bool expected;
    };
    // No payment has been requested here, so the status alone decides. Waiting for the menu is the
    // one listed status that keeps the customer in the store.
    for (const Row& r : std::vector<Row>{{Status::Stroll, true},
                                         {Status::WaitCounter, true},
                                         {Status::Checkingout, true},
                                         {Status::WaitingMenu, false},
                                         {Status::EatInTable, true}}) {
        customer->SetCurrentStatus(r.status);
        EXPECT_EQ(customer->ShouldGoOutOnStoreClose(), r.expected) << static_cast<int>(r.status);
    }
    // Going back to Stroll, which gave true above, shows that the completed payment alone now
    // keeps the customer from being sent out.
    customer->SetCurrentStatus(Status::Stroll);
    customer->SetDidPaymentComplete(true);
    EXPECT_FALSE(customer->ShouldGoOutOnStoreClose());
}

TEST_F(CustomerPaymentTest, PickUpAnimationByTheItemsHeight) {
    auto* customer = walkingCustomer();
    engine::Animator* animator = customer->Anim()->Controller();
    ASSERT_NE(animator, nullptr);
    const int param = engine::Animator::stringToHash("AnimValue");
    struct Row {
        float height;
        int value;
    };
    const game::QVAnimCustomer& anim = *customer->Anim();
    // The y coordinate of the position selects the animation. The rows place the lower limit
    // between 0.5 and 0.8 and the upper one between 1.2 and 1.5, without fixing either exactly.
    for (const Row& r : std::vector<Row>{{0.5f, anim._valPickUpLow},
                                         {0.8f, anim._valPickUpMiddle},
                                         {1.0f, anim._valPickUpMiddle},
                                         {1.2f, anim._valPickUpMiddle},
                                         {1.5f, anim._valPickUpHigh}}) {
        customer->InvokeAnimPickUp(glm::vec3(0.0f, r.height, 0.0f));
        EXPECT_EQ(animator->getInteger(param), r.value) << r.height;
    }
}

TEST_F(CustomerPaymentTest, ChangingToGoSwapsAForHereTrayForABag) {
    auto* customer = walkingCustomer();
    customer->ChangeOrderTypeToGo();
    EXPECT_EQ(customer->CustomerTrayOrBag(), nullptr) << "nothing carried: nothing changes";

    auto* tray = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfMenuServeTableTray>(
        game::QVObjectPoolItemType::QVPfMenuServeTableTray, nullptr);
    ASSERT_NE(tray, nullptr);
    // The tray has to be accepted here, as the swap below needs a for-here order being carried.
    // The repeated call is refused because the customer already holds something.
    ASSERT_TRUE(customer->PerformMenuServing(tray, QVCustomerOrderType::ForHere, true));
    EXPECT_FALSE(customer->PerformMenuServing(tray, QVCustomerOrderType::ForHere, true)) << "one at a time";
    EXPECT_EQ(customer->PeekCustomerTray(), tray);
    customer->ChangeOrderTypeToGo();
    EXPECT_EQ(customer->GetCurrentOrderType(), QVCustomerOrderType::ToGo);
    // The swap must leave exactly one carried object: the bag takes the tray's place in the right
    // hand and the tray returns to the pool. Otherwise the tray would stay in use with no customer
    // carrying it.
    EXPECT_NE(dynamic_cast<game::QVPfDeliveryBag*>(customer->CustomerTrayOrBag()), nullptr);
    EXPECT_TRUE(customer->IsRightHandFull());
    EXPECT_TRUE(tray->IsObjectPooled()) << "the tray went back";
    EXPECT_EQ(customer->PeekCustomerTray(), nullptr) << "a to-go order has no tray to peek";

    game::QVPfMenuServeCustomerTrayOrBag* bag = customer->CustomerTrayOrBag();
    // A repeated change must keep the very same bag, so the pointer is compared and not just the
    // type.
    customer->ChangeOrderTypeToGo();
    EXPECT_EQ(customer->CustomerTrayOrBag(), bag) << "a to-go order stays as it is";
}

TEST_F(CustomerPaymentTest, CleanupReadiesThePooledCustomerButKeepsTheOrder) {
    auto* customer = walkingCustomer();
    auto* counter = desk();
    customer->SetMenuToOrder({QVMenuType::PizzaCheese});
    // Fields are given values that differ from their resting state, such as id 77 and chair 2, so
    // that the checks after Cleanup prove a real reset.
    customer->SetCustomerOrderID(77);
    customer->SetTargetCounter(counter);
    customer->SetCurrentTableChairIndex(2);
    customer->RequestPayment(10.0f, counter, true);
    customer->Cleanup();
    EXPECT_EQ(customer->CurrentCustomerOrderID(), 0u);
    EXPECT_EQ(customer->CurrentStatus(), Status::Stroll);
    EXPECT_EQ(customer->TargetCounter(), nullptr);
    EXPECT_EQ(customer->CurrentTableChairIndex(), -1);
    EXPECT_FLOAT_EQ(customer->TipOnCounter(), 0.0f);
    EXPECT_FALSE(customer->DidPaymentSubmit());
    EXPECT_EQ(customer->ChatDialog(), nullptr);
    // The test sets no tutorial count and so does not force a method for the request; after
    // Cleanup the method must be the card either way.
    EXPECT_EQ(customer->PaymentMethod_GetMethod(), QVPaymentType::CreditCard);
    EXPECT_EQ(customer->GetMenuToOrder().size(), 1u) << "replaced at the next order";
    // The navigation agent must be off while the customer is pooled, so that it takes no part in
    // navigation until its next start.
    EXPECT_FALSE(customer->NavAgent()->enabled());
}

} // namespace
