/*
 * Runs the pooled checkout screens against a small test player that decides whether a confirmed
 * amount is right. A screen is popped by payment type, given its callbacks, the bill and the cash,
 * and then started; button clicks come back to the player through those callbacks. A wrong amount
 * leaves the screen and its input alone, while a right one makes the player stop the screen, which
 * returns to the pool once its slide is over. Clicks and engine frames advance the same live
 * screen, so their order within a test matters.
 */
#include "game/framework/util/AfxGlobal.h"
#include "game/ui/checkout/QVPfCashItem.h"
#include "game/ui/checkout/QVPfUICheckoutCard.h"
#include "game/ui/checkout/QVPfUICheckoutCash.h"
#include "tests/game/checkout/CheckoutTestSupport.h"

#include <optional>

using Payment = game::DescriptorElement::QVPaymentType;

namespace {

// The player character's side of a checkout, as far as the screens see it: it opens the screen for the
// counter's pending customer, judges each confirm against that customer's bill, and on a pass stops and
// forgets the screen and clears the customer. A confirm without a pending customer only fails.
class PlayerDouble {
public:
    struct Customer {
        // The bill. For a cash customer the right answer is the cash below minus this; for a card
        // customer the cash plays no part in the judgement.
        float total = 0.0f;
        float cash = 0.0f;
    };
    // Must be set before Open, which reads it without a check.
    std::optional<Customer> pending;
    // Borrowed from the pool and null again after a pass, so a test that wants to go on clicking
    // keeps its own pointer.
    game::IQVPfUICheckoutMethodBase* screen = nullptr;
    int passes = 0;
    int fails = 0;
    // Starts below zero so that a change callback that never came cannot be mistaken for an amount
    // of 0.
    float shownOnDevice = -1.0f;

    void Open(game::ObjectPoolManager& pool, Payment type) {
        screen = pool.PopupUIPaymentMethod<game::IQVPfUICheckoutMethodBase>(type, nullptr);
        // A failed assertion here leaves Open but not the calling test, so the tests check their
        // cast pointer again.
        ASSERT_NE(screen, nullptr);
        // Both callbacks capture this player, so it has to outlive every click on the screen.
        screen->SetOnCheckoutChanged([this](Payment t, float value) {
            if (t == Payment::Cash) shownOnDevice = value;
        });
        screen->SetOnCheckoutComplete([this](Payment t, float value) { Judge(t, value); });
        screen->SetTotalPrice(pending->total);
        screen->SetSubmittedCash(pending->cash);
        screen->StartCheckout(nullptr, nullptr, glm::vec3(0.0f));
    }
    void Judge(Payment type, float value) {
        if (!pending) {
            ++fails;
            return;
        }
        // A card confirm reports the amount typed, a cash confirm the change given: 20 paid on a
        // bill of 12.35 must report 7.65. The difference is rounded too, because a float
        // subtraction need not land exactly on a cent.
        const bool right =
            type == Payment::CreditCard
                ? game::AfxGlobal::IsTwoPriceSame(game::AfxGlobal::RoundMoney(value), pending->total)
                : game::AfxGlobal::IsTwoPriceSame(
                      game::AfxGlobal::RoundMoney(value),
                      game::AfxGlobal::RoundMoney(pending->cash - pending->total));
        if (!right) {
            ++fails;
            return;
        }
        ++passes;
        // A confirm from a screen already sliding out finds it forgotten.
        if (screen) {
            screen->StopCheckoutTutorial();
            screen->StopCheckout();
        }
        screen = nullptr;
        // With the customer gone, a repeated confirm ends in the early return above and cannot
        // count as a second pass.
        pending.reset();
    }
};

class CheckoutProtocolTest : public checkouttest::ShippedScreenTest {
protected:
    // Accepts digits and a dot only. A digit becomes its key by its numeric value, '7' giving key
    // 7, so this depends on the digit keys being numbered 0 to 9.
    void Type(game::QVPfUICheckoutCard* card, const std::string& keys) {
        for (char c : keys) {
            const auto key = c == '.' ? game::QVPfUICheckoutCard::KeyType::Dot
                                      : static_cast<game::QVPfUICheckoutCard::KeyType>(c - '0');
            Click(card->_FindCardButtonOf(key)->Button());
        }
    }
};

} // namespace

TEST_F(CheckoutProtocolTest, ThePoolHandsOutEachScreenByPaymentType) {
    auto* card = pool->PopupUIPaymentMethod<game::IQVPfUICheckoutMethodBase>(Payment::CreditCard, nullptr);
    auto* cash = pool->PopupUIPaymentMethod<game::IQVPfUICheckoutMethodBase>(Payment::Cash, nullptr);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(card->PaymentType(), Payment::CreditCard);
    EXPECT_EQ(cash->PaymentType(), Payment::Cash);
    EXPECT_NE(dynamic_cast<game::QVPfUICheckoutCard*>(card), nullptr);
    EXPECT_NE(dynamic_cast<game::QVPfUICheckoutCash*>(cash), nullptr);
}

TEST_F(CheckoutProtocolTest, AWrongCardAmountKeepsTheScreenAndAConfirmDuringTheSlideOutBooksNothingTwice) {
    PlayerDouble player;
    player.pending = PlayerDouble::Customer{12.5f, 0.0f};
    player.Open(*pool, Payment::CreditCard);
    auto* card = dynamic_cast<game::QVPfUICheckoutCard*>(player.screen);
    ASSERT_NE(card, nullptr);
    engine().runFrames(45);

    Type(card, "12.05");
    Click(card->ButtonConfirm());
    EXPECT_EQ(player.fails, 1);
    ASSERT_EQ(player.screen, card) << "a wrong value leaves the screen open, its input unchanged";
    EXPECT_EQ(card->CurrentInputString(), "12.05");

    // The refused 12.05 is still in the input, so it has to go before the new amount is typed.
    Click(card->ButtonReset());
    Type(card, "12.5");
    Click(card->ButtonConfirm());
    EXPECT_EQ(player.passes, 1);
    // The screen slides out for 0.75 s and its confirm still reports: with no customer pending it only fails.
    engine().runFrames(10);
    Click(card->ButtonConfirm());
    EXPECT_EQ(player.passes, 1);
    EXPECT_EQ(player.fails, 2);
    // A new card customer of the same total meanwhile is judged against its own bill, once.
    player.pending = PlayerDouble::Customer{12.5f, 0.0f};
    // The input still holds 12.5, so it matches the new bill. The player has already forgotten the
    // screen, so this pass books the customer without stopping the screen a second time.
    Click(card->ButtonConfirm());
    EXPECT_EQ(player.passes, 2);
    Click(card->ButtonConfirm());
    EXPECT_EQ(player.fails, 3) << "that customer is cleared too";
    engine().runFrames(40);
    EXPECT_TRUE(card->IsObjectPooled());
}

TEST_F(CheckoutProtocolTest, CashChangesAreShownAndTheRightChangePasses) {
    PlayerDouble player;
    player.pending = PlayerDouble::Customer{12.35f, 20.0f};
    player.Open(*pool, Payment::Cash);
    auto* cash = dynamic_cast<game::QVPfUICheckoutCash*>(player.screen);
    ASSERT_NE(cash, nullptr);
    engine::GameObject* from = engine().createObject("From");
    engine::GameObject* to = engine().createObject("To");
    // Open has already started the screen with null transforms; this second start gives it real
    // ones before any cash is laid.
    cash->StartCheckout(&from->transform(), &to->transform(), glm::vec3(0.1f, 0.1f, 0.0f));
    using Cash = game::DescriptorElement::QVCashType;
    // 5 + 1 + 1 + 0.50 + 0.10 + 0.05 = 7.65, the change due from 20 on 12.35.
    for (Cash type : {Cash::Bill_5, Cash::Bill_1, Cash::Bill_1, Cash::Cent_50, Cash::Cent_10, Cash::Cent_5})
        Click(cash->_FindCardButtonOf(type)->Button());
    EXPECT_FLOAT_EQ(player.shownOnDevice, 7.65f);
    // Copied before the confirm, because the stop clears the counter and the items could not be
    // found through the screen afterwards.
    const auto laid = cash->CurrentCashItems();
    Click(cash->ButtonConfirm());
    EXPECT_EQ(player.passes, 1);
    for (auto* item : laid)
        EXPECT_TRUE(item->IsObjectPooled()) << "the stop takes the change off the counter";
}
