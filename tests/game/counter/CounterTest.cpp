/*
 * Drives front desks, a delivery desk and a customer tray through real engine objects and checks
 * what they hold after each call. Front desks come from a JSON document whose references are
 * resolved by path, while trays come from the object pool. The main path under test is
 * registration of a customer, which draws an order id, then a submitted payment, then one of
 * several ways to let go: unregister, clear, cleanup, closing or destruction. These ways differ in
 * how much state they drop, and the tests pin down those differences.
 */
#include "tests/game/counter/ServingTestSupport.h"

#include "game/archive/ArchiveManager.h"
#include "game/archive/ArchiveTutorial.h"
#include "game/managers/Managers.h"
#include "game/map/interactable/Counter/QVPfCounterDelivery.h"
#include "game/map/interactable/Counter/QVPfCounterFront.h"
#include "game/map/interactable/Counter/QVPfCustomerTray.h"
#include "game/map/interactable/Counter/QVPfPosDevice.h"
#include "game/map/interactable/QVPfFoodBase.h"
#include "game/map/interactable/TipBox/QVPfTipBox.h"
#include "game/ui/tutorial/QVPfUITutorialTap.h"

namespace servingtest {
namespace {

// Builds a fresh front desk per call, so one test can hold two desks that differ in type or in
// completeness.
class CounterTest : public ServingTest {
protected:
    // A front desk with everything its tip-box link needs; `withLine` false leaves the wait line out.
    game::QVPfCounterFront* counter(int type = 12, bool withLine = true) {
        // The fragment carries its own trailing comma, so leaving it out still gives valid JSON.
        // The Line object is built either way; only the counter's reference to it goes missing.
        const std::string line =
            withLine ? R"("_waitLine": {"ref": "Counter/Line", "component": "QVCustomerWaitLine"},)" : "";
        return make<game::QVPfCounterFront>(R"({"name": "Counter", "children": [
            {"name": "POS", "children": [{"name": "Title", "components": [{"type": "TextMesh"}]}],
             "components": [{"type": "QVPfPosDevice", "fields": {"_textPaymentTitle": {"ref": "Counter/POS/Title"}}}]},
            {"name": "Tray"}, {"name": "From"}, {"name": "To"}, {"name": "Out0"}, {"name": "Out1"},
            {"name": "Line", "components": [{"type": "QVCustomerWaitLine"}]},
            {"name": "Jar", "components": [{"type": "QVPfTipBox", "fields": {"_interactableType": 3001}}]}],
            "components": [{"type": "BoxCollider"}, {"type": "QVPfCounterFront", "fields": {
            "_interactableType": )" + std::to_string(type) +
                                            R"(, )" + line + R"(
            "_posDevice": {"ref": "Counter/POS", "component": "QVPfPosDevice"},
            "_posTray": {"ref": "Counter/Tray"}, "_pointCashChangeFrom": {"ref": "Counter/From"},
            "_pointCashChangeTo": {"ref": "Counter/To"},
            "_tipBox": {"ref": "Counter/Jar", "component": "QVPfTipBox"},
            "_customerGoOutPoints": [{"ref": "Counter/Out0"}, {"ref": "Counter/Out1"}]}}]})");
    }
    // The counter hands out its device as a base type, hence the cast. It gives null when the
    // device is absent or of another type, so callers that need it assert on the result first.
    game::QVPfPosDevice* device(game::QVPfCounterBase* c) {
        return dynamic_cast<game::QVPfPosDevice*>(c->PosDevice());
    }
};

TEST_F(CounterTest, OneCustomerAtATimeAndTheIdDrawnOnlyForANewOne) {
    auto* c = counter();
    ASSERT_NE(c, nullptr);
    auto* first = customer();
    auto* second = customer();
    // An id set before registration stands for a customer brought back from a save. It must be
    // nonzero, because zero is what a customer without an id carries.
    second->orderID = 5012;

    EXPECT_FALSE(c->PendingOrder_RegisterCustomer(nullptr));
    ASSERT_TRUE(c->PendingOrder_RegisterCustomer(first));
    // Kept so that the two refused registrations below can be shown to leave the id as it was. A
    // refusal that still drew a number would change it.
    const std::uint64_t drawn = first->orderID;
    EXPECT_GE(drawn, 1001u);
    EXPECT_FALSE(c->PendingOrder_RegisterCustomer(first)) << "the same customer again";
    EXPECT_FALSE(c->PendingOrder_RegisterCustomer(second));
    EXPECT_EQ(first->orderID, drawn) << "no second id drawn";
    EXPECT_EQ(c->PendingCustomer(), first);

    // The payment is submitted while the first customer is pending, then outlives that customer:
    // unregistering drops only the link. Code that needs the payment gone has to call
    // ClearCustomer or Cleanup as well.
    c->PendingOrder_SubmitRequestPayment(QVPaymentType::Cash, 12.35f, 20.0f);
    EXPECT_FALSE(c->PendingOrder_UnregisterCustomer(second)) << "not the pending one";
    EXPECT_EQ(c->PendingCustomer(), first);
    EXPECT_TRUE(c->PendingOrder_UnregisterCustomer(first));
    EXPECT_EQ(c->PendingCustomer(), nullptr);
    EXPECT_EQ(c->PendingPaymentType(), QVPaymentType::Cash) << "unregistering keeps the payment";
    EXPECT_FLOAT_EQ(c->PendingPaymentCash(), 20.0f);

    // The counter accepts a second customer once the first is unregistered. Since 5012 is already
    // set, no new id replaces it.
    ASSERT_TRUE(c->PendingOrder_RegisterCustomer(second));
    EXPECT_EQ(second->orderID, 5012u) << "a restored customer keeps its id";
    // Unlike unregistering, this drops the customer and the payment together: the type returns to
    // None and both amounts to zero.
    c->ClearCustomer();
    EXPECT_EQ(c->PendingCustomer(), nullptr);
    EXPECT_EQ(c->PendingPaymentType(), QVPaymentType::None);
    EXPECT_FLOAT_EQ(c->PendingPaymentTotalPrice(), 0.0f);
    EXPECT_FLOAT_EQ(c->PendingPaymentCash(), 0.0f);
}

TEST_F(CounterTest, ADestroyedPendingCustomerFreesTheCounter) {
    auto* c = counter();
    auto* gone = customer();
    ASSERT_TRUE(c->PendingOrder_RegisterCustomer(gone));
    // No frame runs between the destruction and the next check, so the counter must notice the
    // loss at once. After this call the raw pointer dangles and is not used again.
    engine().destroyImmediate(&gone->gameObject());
    EXPECT_EQ(c->PendingCustomer(), nullptr);
    EXPECT_TRUE(c->PendingOrder_RegisterCustomer(customer()));
}

TEST_F(CounterTest, RegisteringResetsTheDeviceButCleanupAlsoClosesTheCounter) {
    auto* c = counter();
    game::QVPfPosDevice* pos = device(c);
    ASSERT_NE(pos, nullptr);
    // The total is put on the device directly, bypassing the counter, so that the zero read after
    // registration can come only from the reset that registration performs.
    pos->SetPaymentMethod(QVPaymentType::Cash, 12.35f, 20.0f, nullptr);
    ASSERT_FLOAT_EQ(pos->TotalPrice(), 12.35f);
    ASSERT_TRUE(c->PendingOrder_RegisterCustomer(customer()));
    EXPECT_FLOAT_EQ(pos->TotalPrice(), 0.0f);

    // Opens the desk and fills both the counter's payment and the device's total, with the
    // customer above still pending. Each check after Cleanup would then fail if that part were
    // skipped.
    c->SetOpened(true);
    c->PendingOrder_SubmitRequestPayment(QVPaymentType::CreditCard, 9.0f, 0.0f);
    pos->SetPaymentMethod(QVPaymentType::CreditCard, 9.0f, 0.0f, nullptr);
    c->Cleanup();
    EXPECT_FALSE(c->IsOpened());
    EXPECT_EQ(c->PendingCustomer(), nullptr);
    EXPECT_EQ(c->PendingPaymentType(), QVPaymentType::None);
    EXPECT_FLOAT_EQ(pos->TotalPrice(), 0.0f);
}

TEST_F(CounterTest, RegistrationNeedsACitySave) {
    auto* c = counter();
    auto* who = customer();
    // Selects a city that has no save, which the assertion below confirms. Registration must then
    // refuse before it touches the customer, so the id stays 0 instead of being drawn.
    game::Managers::Instance()->Archive()->Status().CurrentCity =
        static_cast<game::DescriptorElement::QVCityType>(999);
    ASSERT_EQ(game::Managers::Instance()->Archive()->CurrentCityData(), nullptr);
    EXPECT_FALSE(c->PendingOrder_RegisterCustomer(who));
    EXPECT_EQ(who->orderID, 0u);
}

TEST_F(CounterTest, TheJarIsLinkedOnlyByACompleteCounter) {
    // Both desks have the same type, 12, and differ only in the wait line reference. The complete
    // one passes its type on to the jar; the other leaves the jar at its default, so a missing
    // reference shows up as a wrong desk and not as an error.
    auto* complete = counter(12, true);
    EXPECT_EQ(complete->TipBox_GetConnectedCounter(), QVType::Counter_FrontDesk2);
    auto* noLine = counter(12, false);
    EXPECT_EQ(noLine->TipBox_GetConnectedCounter(), QVType::Counter_FrontDesk1) << "the jar's own default";

    complete->TipBox_Show(false);
    EXPECT_FALSE(complete->TipBox_IsValid());
    complete->TipBox_Show(true);
    EXPECT_TRUE(complete->TipBox_IsValid());
    // The amount is read back from the jar itself, which shows that the counter forwards the tip
    // and keeps no separate sum.
    complete->TipBox_AddTip(4.0f, nullptr, false);
    EXPECT_FLOAT_EQ(complete->TipBox()->GetCurrentTip(), 4.0f);
}

TEST_F(CounterTest, GoOutPointsByIndex) {
    auto* c = counter();
    // With two points the valid indexes are 0 and 1. Both -1 and 2, one past the end, give null
    // instead of reading outside the list.
    EXPECT_EQ(c->GetCustomerGoOutPoint(-1), nullptr);
    EXPECT_EQ(c->GetCustomerGoOutPoint(2), nullptr);
    ASSERT_NE(c->GetCustomerGoOutPoint(1), nullptr);
    EXPECT_EQ(c->GetCustomerGoOutPoint(1)->gameObject().name(), "Out1");
}

TEST_F(CounterTest, TheDeliveryDeskForgetsItsCustomerAtClosing) {
    // The desk is built without a device, wait line or tip box, so registration has to work with
    // those references empty. The later queries answer with 0, null, false or None.
    auto* desk = make<game::QVPfCounterDelivery>(R"({"name": "Desk", "components": [{"type": "BoxCollider"},
        {"type": "QVPfCounterDelivery", "fields": {"_interactableType": 41}}]})");
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(customer()));
    desk->PendingOrder_SubmitRequestPayment(QVPaymentType::CreditCard, 5.0f, 0.0f);
    // Closing clears the payment along with the customer, as ClearCustomer does on a front desk.
    desk->Notify_OnStoreClosing();
    EXPECT_EQ(desk->PendingCustomer(), nullptr);
    EXPECT_EQ(desk->PendingPaymentType(), QVPaymentType::None);
    EXPECT_EQ(desk->DeliveryWaitLine_GetDeliveryBagCount(), 0);
    EXPECT_EQ(desk->DeliveryWaitLine_PopupDeliveryBag(), nullptr);
    EXPECT_FALSE(desk->TipBox_HasTipBox());
    EXPECT_EQ(desk->TipBox_GetConnectedCounter(), QVType::None);
}

// The shipped counter tray: three place points; a fourth food is destroyed.
TEST_F(CounterTest, TheTrayHoldsOneFoodPerPlacePoint) {
    auto* pool = game::Managers::Instance()->ObjectPool();
    auto* tray =
        pool->PopupObject<game::QVPfCustomerTray>(game::QVObjectPoolItemType::QVPfCustomerTray, nullptr);
    ASSERT_NE(tray, nullptr);
    std::vector<game::QVPfFoodBase*> foods;
    for (int i = 0; i < 4; ++i)
        foods.push_back(make<game::QVPfFoodBase>(R"({"name": "Food", "components": [{"type": "BoxCollider"},
            {"type": "QVPfFoodBase", "fields": {"_interactableType": 101, "_poolingAtDestroy": false}}]})"));
    // Foods take the place points in push order, so index 1 lands under P1 at local position zero.
    // The fourth push finds no point left.
    for (auto* food : foods)
        tray->PushItem(food, false);
    EXPECT_EQ(tray->PeekAllFoods().size(), 3u);
    EXPECT_EQ(foods[1]->transform().parent()->gameObject().name(), "P1");
    EXPECT_EQ(foods[1]->transform().localPosition(), glm::vec3(0.0f));
    // The reference is taken before the frame runs because a raw pointer cannot tell whether its
    // object still exists. Once the food is gone, this turns false.
    const engine::Ref<game::QVPfFoodBase> fourth(foods[3]);
    engine().runFrames(1);
    EXPECT_FALSE(fourth) << "the fourth food is destroyed";

    EXPECT_FALSE(tray->IsClicked());
    tray->SetInteractable(true);
    ASSERT_NE(foods[0]->GetInteractableCollider(), nullptr);
    // Taking the foods out empties the tray, so a further random pick has nothing to choose from
    // and returns null.
    std::vector<game::QVPfFoodBase*> all = tray->PopupAllFoods();
    EXPECT_EQ(all.size(), 3u);
    EXPECT_FALSE(tray->HasItems());
    EXPECT_EQ(tray->PopupRandomFood(), nullptr);
}

TEST_F(CounterTest, TheTraysTutorialHandShowsOnAtMostThreeOccasions) {
    auto* pool = game::Managers::Instance()->ObjectPool();
    auto* tray =
        pool->PopupObject<game::QVPfCustomerTray>(game::QVObjectPoolItemType::QVPfCustomerTray, nullptr);
    ASSERT_NE(tray, nullptr);
    // Five attempts leave a stored count of 3 and three hand objects: attempts four and five add
    // neither. Each successful showing creates its own hand, and earlier ones are still present.
    for (int i = 0; i < 5; ++i)
        tray->TryToShowTutorialHandForClick();
    EXPECT_EQ(game::Managers::Instance()->Archive()->Tutorial().GetTutorialShowCountForTutorialID(202), 3);
    EXPECT_EQ(engine().findObjectsOfType<game::QVPfUITutorialTap>().size(), 3u);
}

} // namespace
} // namespace servingtest
