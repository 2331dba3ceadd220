/*
 * Drives the cash payment screen, where pressing a denomination lays a pooled bill or coin that
 * flies to the counter, and the laid items add up to the change. Start gives the screen the two
 * points of that flight; without them a press lays nothing. The tests read the items, the reported
 * and confirmed amounts, the sounds and the tutorial hand. Stopping the checkout returns the items
 * at once, while the screen itself slides out first and forgets the points on its return to the
 * pool.
 */
#include "game/framework/random/RandomGenerator.h"
#include "game/managers/SpriteManager.h"
#include "game/ui/checkout/QVPfCashItem.h"
#include "game/ui/checkout/QVPfUICheckoutCash.h"
#include "tests/game/checkout/CheckoutTestSupport.h"

#include <vector>

using game::QVPfUICheckoutCash;
using Cash = game::DescriptorElement::QVCashType;
using Payment = game::DescriptorElement::QVPaymentType;

namespace {

class CashCheckoutTest : public checkouttest::ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        cash = Pop<QVPfUICheckoutCash>(game::QVObjectPoolItemType::QVPfUICheckoutCash);
        ASSERT_NE(cash, nullptr);
        cash->SetOnCheckoutChanged([this](Payment type, float value) {
            EXPECT_EQ(type, Payment::Cash);
            changes.push_back(value);
        });
        cash->SetOnCheckoutComplete([this](Payment, float value) { confirms.push_back(value); });
        from = engine().createObject("ChangeFrom");
        from->transform().setPosition({0, 1, -2});
        to = engine().createObject("ChangeTo");
        to->transform().setPosition({3, 1, 5});
    }
    // Half the spread around the `to` point. Its x applies to the world's x and its y to the
    // world's z, so the items spread over a level surface.
    void Start(glm::vec3 halfRange = {0.2f, 0.1f, 0.0f}) {
        cash->StartCheckout(&from->transform(), &to->transform(), halfRange);
    }
    void Lay(Cash type) { Click(cash->_FindCardButtonOf(type)->Button()); }

    QVPfUICheckoutCash* cash = nullptr;
    engine::GameObject* from = nullptr;
    engine::GameObject* to = nullptr;
    std::vector<float> changes;
    std::vector<float> confirms;
};

} // namespace

TEST_F(CashCheckoutTest, EachDenominationLaysABillOrCoinThatFliesToARandomSpotAroundTheCounter) {
    Start();
    // Makes the generator exist before the stream is copied. A draw made while creating it would
    // otherwise shift the two values foreseen below.
    game::RandomGenerator::Instance();
    // The next two draws of the run's stream decide the spot: a copy of the stream foresees them.
    engine::Random stream = engine().random();
    const float r1 = stream.value();
    const float r2 = stream.value();

    ClearSounds();
    Lay(Cash::Cent_25);
    EXPECT_EQ(Plays("sfx/CashCentButtonClick"), 1);
    const std::vector<game::QVPfCashItem*> laid = cash->CurrentCashItems();
    ASSERT_EQ(laid.size(), 1u);
    game::QVPfCashItem* coin = laid[0];
    EXPECT_EQ(coin->CashType(), Cash::Cent_25);
    EXPECT_EQ(coin->transform().parent(), &to->transform());
    EXPECT_EQ(coin->transform().position(), glm::vec3(0, 1, -2)) << "it starts at the change-from point";
    engine().runFrames(46);
    // A draw between 0 and 1 is stretched to -1 to 1 and scaled by the half range. With r1 = 0.75
    // and r2 = 0.25 the coin would land at x 3.1 and z 4.95, its height unchanged.
    const glm::vec3 expected = glm::vec3(3, 1, 5) + glm::vec3(0.2f * (2 * r1 - 1), 0, 0.1f * (2 * r2 - 1));
    EXPECT_LT(glm::distance(coin->transform().position(), expected), 1e-4f);
    ASSERT_NE(coin->SpriteRenderer(), nullptr);
    EXPECT_EQ(coin->SpriteRenderer()->sprite,
              game::Managers::Instance()->Sprites()->IconOfCashType(Cash::Cent_25));

    Lay(Cash::Bill_5);
    EXPECT_EQ(Plays("sfx/CashBillButtonClick"), 1);
    // The reports carry the running sum, 0.25 and then 5.25, not the value of the piece just laid.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 5.25f}));
}

TEST_F(CashCheckoutTest, TheAmountsAreSummedThenRoundedAndBackAndResetTakeThemBack) {
    Start();
    Click(cash->ButtonBack());
    EXPECT_TRUE(changes.empty()) << "back with nothing laid reports nothing";
    Click(cash->ButtonReset());
    EXPECT_EQ(changes, (std::vector<float>{0.0f})) << "reset always reports";

    changes.clear();
    Lay(Cash::Cent_25);
    Lay(Cash::Cent_25);
    Lay(Cash::Cent_1);
    // 0.25 + 0.25 + 0.01 makes 0.51. The rounding keeps the small float errors of the sum out of
    // the amount that is confirmed.
    EXPECT_FLOAT_EQ(cash->CurrentCashAmount(), 0.51f);
    Click(cash->ButtonConfirm());
    EXPECT_EQ(confirms, (std::vector<float>{0.51f}));

    // Fetched before the click, because back takes the item off the list. `rest` below is a copy
    // of the list for the same reason: the reset empties the original.
    game::QVPfCashItem* last = cash->CurrentCashItems().back();
    Click(cash->ButtonBack());
    EXPECT_TRUE(last->IsObjectPooled()) << "the last one laid vanishes at once";
    EXPECT_FLOAT_EQ(changes.back(), 0.5f);
    std::vector<game::QVPfCashItem*> rest = cash->CurrentCashItems();
    Click(cash->ButtonReset());
    for (auto* item : rest)
        EXPECT_TRUE(item->IsObjectPooled());
    EXPECT_FLOAT_EQ(changes.back(), 0.0f);
    EXPECT_TRUE(cash->CurrentCashItems().empty());
}

// A hundred items is the limit. A press beyond it is still heard, but it lays nothing and reports
// nothing, and the items already laid stay.
TEST_F(CashCheckoutTest, TheHundredAndFirstPressOnlySounds) {
    Start();
    for (int i = 0; i < 100; ++i)
        Lay(Cash::Cent_1);
    EXPECT_FLOAT_EQ(cash->CurrentCashAmount(), 1.0f);
    ClearSounds();
    changes.clear();
    Lay(Cash::Bill_50);
    EXPECT_EQ(Plays("sfx/CashBillButtonClick"), 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(cash->CurrentCashItems().size(), 100u);
    Click(cash->ButtonBack());
    EXPECT_EQ(cash->CurrentCashItems().size(), 99u) << "back still works";
}

TEST_F(CashCheckoutTest, WithoutTheCounterPointsNothingIsLaid) {
    Lay(Cash::Bill_1);
    EXPECT_TRUE(cash->CurrentCashItems().empty());
    EXPECT_TRUE(changes.empty());
}

// The change is split greedily. 20 less 12.35 is 7.65: 5, 1 and 1 leave 0.65, and 50 cents leaves
// 0.15, which is too little for 25 cents and becomes 10 and 5. Exact payment and a total above the
// cash both give an empty order.
TEST_F(CashCheckoutTest, TheChangeTutorialTakesTheLargestDenominationsFirst) {
    using V = std::vector<Cash>;
    EXPECT_EQ(QVPfUICheckoutCash::_CalculateTutorialCheckoutOrder(12.35f, 20.0f),
              (V{Cash::Bill_5, Cash::Bill_1, Cash::Bill_1, Cash::Cent_50, Cash::Cent_10, Cash::Cent_5}));
    EXPECT_EQ(QVPfUICheckoutCash::_CalculateTutorialCheckoutOrder(9.99f, 100.0f),
              (V{Cash::Bill_50, Cash::Bill_20, Cash::Bill_20, Cash::Cent_1}));
    EXPECT_TRUE(QVPfUICheckoutCash::_CalculateTutorialCheckoutOrder(20.0f, 20.0f).empty());
    EXPECT_TRUE(QVPfUICheckoutCash::_CalculateTutorialCheckoutOrder(20.01f, 20.0f).empty());
}

// Past the last of the six steps the hand moves to confirm while the tutorial goes on, so further
// denominations are refused. Back reopens the last step, Cent_5, and reset the first, Bill_5.
TEST_F(CashCheckoutTest, TheTutorialRefusesOtherDenominationsAndEndsAtConfirm) {
    Start();
    cash->SetTotalPrice(12.35f);
    cash->SetSubmittedCash(20.0f);
    cash->StartCheckoutTutorial();
    ASSERT_TRUE(cash->IsCheckoutTutorialStarted());
    game::QVPfUIHandClick* hand = cash->HandClick();
    EXPECT_TRUE(HandIsAt(hand, &cash->_FindCardButtonOf(Cash::Bill_5)->transform()));

    ClearSounds();
    Lay(Cash::Bill_10);
    EXPECT_EQ(Plays("sfx/CashBillButtonClick"), 0) << "refused without a sound";
    EXPECT_TRUE(cash->CurrentCashItems().empty());

    for (Cash type : {Cash::Bill_5, Cash::Bill_1, Cash::Bill_1, Cash::Cent_50, Cash::Cent_10, Cash::Cent_5})
        Lay(type);
    EXPECT_FLOAT_EQ(cash->CurrentCashAmount(), 7.65f);
    ASSERT_TRUE(cash->IsCheckoutTutorialStarted());
    EXPECT_TRUE(HandIsAt(hand, cash->ButtonConfirm()->GetCenterPoint()));
    Lay(Cash::Cent_1);
    EXPECT_EQ(cash->CurrentCashItems().size(), 6u) << "everything is refused past the end";

    Click(cash->ButtonBack());
    EXPECT_TRUE(cash->IsCheckoutTutorialStarted());
    EXPECT_TRUE(HandIsAt(hand, &cash->_FindCardButtonOf(Cash::Cent_5)->transform()));
    Click(cash->ButtonReset());
    EXPECT_EQ(cash->CurrentTutorialStep(), 0);
    EXPECT_TRUE(HandIsAt(hand, &cash->_FindCardButtonOf(Cash::Bill_5)->transform()));
}

// With no change due the order is empty, yet the tutorial starts and points at confirm. Unlike at
// the end of a filled order, a coin is accepted here: it is laid and ends the tutorial.
TEST_F(CashCheckoutTest, ExactCashPointsAtConfirmAndAnyCoinStopsTheTutorial) {
    Start();
    cash->SetTotalPrice(20.0f);
    cash->SetSubmittedCash(20.0f);
    cash->StartCheckoutTutorial();
    ASSERT_TRUE(cash->IsCheckoutTutorialStarted());
    game::QVPfUIHandClick* hand = cash->HandClick();
    EXPECT_TRUE(HandIsAt(hand, cash->ButtonConfirm()->GetCenterPoint()));
    Lay(Cash::Cent_10);
    EXPECT_FALSE(cash->IsCheckoutTutorialStarted());
    EXPECT_TRUE(hand->IsObjectPooled());
    EXPECT_EQ(cash->CurrentCashItems().size(), 1u);
}

// The order is as empty here as for exact cash, so the emptiness alone cannot decide: the screen
// has to tell a shortfall from an exact payment before it starts a tutorial.
TEST_F(CashCheckoutTest, ATotalAboveTheCashStartsNoTutorial) {
    cash->SetTotalPrice(20.5f);
    cash->SetSubmittedCash(20.0f);
    cash->StartCheckoutTutorial();
    EXPECT_FALSE(cash->IsCheckoutTutorialStarted());
    EXPECT_EQ(cash->HandClick(), nullptr);
}

TEST_F(CashCheckoutTest, StopReturnsTheCashSlidesOutAndCleansUpOnReturn) {
    engine::Transform& pivot = *cash->transform().find("Pivot");
    const glm::vec3 rest = pivot.localPosition();
    ClearSounds();
    Start();
    EXPECT_EQ(Plays("sfx/StartCashCheckout"), 1);
    EXPECT_EQ(pivot.localPosition(), rest - glm::vec3(0, 1024, 0));
    engine().runFrames(45);
    EXPECT_EQ(pivot.localPosition(), rest);
    Lay(Cash::Bill_20);
    // Held from before the stop, since StopCheckout takes the bill off the list and returns it to
    // the pool without waiting for the slide.
    game::QVPfCashItem* bill = cash->CurrentCashItems().front();

    cash->StopCheckout();
    EXPECT_TRUE(bill->IsObjectPooled());
    engine().runFrames(20);
    // The bill of 20 is already gone by now, so this confirm reports 0.
    Click(cash->ButtonConfirm());
    EXPECT_EQ(confirms, (std::vector<float>{0.0f})) << "confirm stays live while sliding out";
    engine().runFrames(26);
    EXPECT_TRUE(cash->IsObjectPooled());
    Lay(Cash::Bill_20);
    EXPECT_TRUE(cash->CurrentCashItems().empty()) << "the points were forgotten";
}

// Each press sends up a copy of the button's icon. Within 25 frames both copies pass from pending
// to parked; the third press takes one of them, so one stays parked and the icon still has two
// children.
TEST_F(CashCheckoutTest, IconCopiesRiseAndAreParkedForReuse) {
    Start();
    game::QVPfUICheckoutCashItem* button = cash->_FindCardButtonOf(Cash::Bill_1);
    Lay(Cash::Bill_1);
    Lay(Cash::Bill_1);
    EXPECT_EQ(button->PendingCopyCount(), 2u);
    engine().runFrames(25);
    EXPECT_EQ(button->PendingCopyCount(), 0u);
    EXPECT_EQ(button->ParkedCopyCount(), 2u);
    Lay(Cash::Bill_1);
    EXPECT_EQ(button->ParkedCopyCount(), 1u) << "a parked copy is reused";
    EXPECT_EQ(button->transform().find("Icon")->children().size(), 2u) << "no new copy was made";
}

TEST_F(CashCheckoutTest, EachDenominationShowsItsIconAndAmount) {
    // The buttons need a frame to fill in icon and amount. Bills are written in dollars and coins
    // in cents, so Cent_25 reads 25 and not 0.25.
    engine().runFrames(1);
    auto amount = [&](const std::string& name) {
        return cash->transform()
            .find("Pivot/CashItems/" + name + "/Amount")
            ->gameObject()
            .getComponent<engine::Text>()
            ->text();
    };
    EXPECT_EQ(amount("Bill20"), "$ 20");
    EXPECT_EQ(amount("Cent25"), "¢ 25");
    auto* icon =
        cash->transform().find("Pivot/CashItems/Cent5/Icon")->gameObject().getComponent<engine::Image>();
    EXPECT_EQ(icon->sprite, game::Managers::Instance()->Sprites()->IconOfCashType(Cash::Cent_5));
    EXPECT_NE(icon->sprite, nullptr);
}
