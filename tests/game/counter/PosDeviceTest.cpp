/*
 * Checks what a payment device shows for cash, card and no payment by reading back texts, active
 * flags, positions and colours. The device is built with stand-alone child objects wired to its
 * fields, and each test sets a payment and then runs frames where an animation is involved. The
 * money guides share a single flicker, so showing one ends the other. The last test covers the
 * separate payment item, whose tap state and sound are tied together.
 */
#include "tests/game/counter/ServingTestSupport.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"
#include "game/map/interactable/Counter/QVPfPosDevice.h"

#include <glm/geometric.hpp>

namespace servingtest {
namespace {

class PosDeviceTest : public ServingTest {
protected:
    void SetUp() override {
        ServingTest::SetUp();
        game::QVLocaleHandler::Instance();
        // Title is wired both as the title root and as its text, so hiding the root hides the
        // words too. The card's resting place sits at x = 1, and its move pattern rises from 0 to
        // 1 at half time and returns to 0. The flicker runs from black to white, which lets a test
        // read progress from one colour channel.
        pos = make<game::QVPfPosDevice>(R"({"name": "POS", "children": [
            {"name": "Title", "components": [{"type": "TextMesh"}]}, {"name": "Waiting"},
            {"name": "Card", "children": [{"name": "Total", "components": [{"type": "TextMesh"}]}]},
            {"name": "Cash", "children": [{"name": "Total", "components": [{"type": "TextMesh"}]},
                {"name": "Received", "components": [{"type": "TextMesh"}]},
                {"name": "Change", "components": [{"type": "TextMesh"}]},
                {"name": "Giving", "components": [{"type": "TextMesh"}]}]},
            {"name": "Correct"}, {"name": "CardModel"}, {"name": "Rest", "position": [1, 0, 0]},
            {"name": "GuideTotal", "components": [{"type": "SpriteRenderer"}]},
            {"name": "GuideChange", "components": [{"type": "SpriteRenderer"}]}],
            "components": [{"type": "QVPfPosDevice", "fields": {
            "_rootTitlePayment": {"ref": "POS/Title"}, "_rootWaitingPayment": {"ref": "POS/Waiting"},
            "_rootPaymentCard": {"ref": "POS/Card"}, "_rootPaymentCash": {"ref": "POS/Cash"},
            "_rootTitleEffectPaymentCorrect": {"ref": "POS/Correct"}, "_textPaymentTitle": {"ref": "POS/Title"},
            "_textTotalPrice1": {"ref": "POS/Card/Total"}, "_textTotalPrice2": {"ref": "POS/Cash/Total"},
            "_textCashReceived": {"ref": "POS/Cash/Received"}, "_textCashChange": {"ref": "POS/Cash/Change"},
            "_textCashGiving": {"ref": "POS/Cash/Giving"}, "_creditCardInPosDevice": {"ref": "POS/CardModel"},
            "_creditCardInPosDevicePosition": {"ref": "POS/Rest"},
            "_creditCardMovePattern": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}]},
            "_tutorialMoneyGuide_Total": {"ref": "POS/GuideTotal"},
            "_tutorialMoneyGuide_Change": {"ref": "POS/GuideChange"},
            "_tutorialColorFlickerFrom": [0, 0, 0, 1], "_tutorialColorFlickerTo": [1, 1, 1, 1]}}]})");
        ASSERT_NE(pos, nullptr);
        // One frame passes before a test touches the device, so start-up work does not overwrite
        // what the test sets.
        engine().runFrames(1);
    }
    // Paths are relative to the device, unlike the references in the document, which begin with
    // POS. The result is not checked for null, so a path must name an existing child.
    engine::GameObject& obj(const std::string& path) { return pos->transform().find(path)->gameObject(); }
    std::string text(const std::string& path) { return obj(path).getComponent<engine::TextMesh>()->text; }

    game::QVPfPosDevice* pos = nullptr;
};

TEST_F(PosDeviceTest, CashShowsTheChangeDueAndWhetherTheHandedOutAmountMatchesIt) {
    // The change due is 20 - 12.35 = 7.65, shown in yellow. Nothing has been handed out yet, so
    // the giving amount is red. A whole amount is written without decimals, as in $20, but zero
    // change appears as $0.0.
    pos->SetPaymentMethod(QVPaymentType::Cash, 12.35f, 20.0f, nullptr);
    EXPECT_EQ(text("Cash/Total"), "$12.35");
    EXPECT_EQ(text("Cash/Received"), "$20");
    EXPECT_EQ(text("Cash/Change"), "<#ffff00>$7.65</color>");
    EXPECT_EQ(text("Cash/Giving"), "<#ff0000>$0.0</color>");
    EXPECT_TRUE(obj("Cash").activeSelf());
    EXPECT_FALSE(obj("Card").activeSelf());
    EXPECT_FALSE(obj("Waiting").activeSelf());
    EXPECT_EQ(text("Title"), "Payment: Cash");

    pos->SetPaymentCashGiving(7.65f);
    EXPECT_EQ(text("Cash/Giving"), "<#00ff00>$7.65</color>");
    // 7.649 rounds to 7.65 and counts as a match, so the comparison works on cents and not on raw
    // floats, where a subtraction rarely lands on the exact value. 7.6 is five cents short and
    // turns red again.
    pos->SetPaymentCashGiving(7.649f);
    EXPECT_EQ(text("Cash/Giving"), "<#00ff00>$7.65</color>") << "equal to the cent";
    pos->SetPaymentCashGiving(7.6f);
    EXPECT_EQ(text("Cash/Giving"), "<#ff0000>$7.6</color>");
}

TEST_F(PosDeviceTest, ACardFliesFromTheHandIntoTheSlot) {
    // The hand stands at x = -1 and the resting place at x = 1, both at height 0. Any height seen
    // during the flight can therefore come only from the move pattern.
    engine::GameObject* hand = engine().createObject("Hand");
    hand->transform().setPosition(glm::vec3(-1.0f, 0.0f, 0.0f));
    pos->SetPaymentMethod(QVPaymentType::CreditCard, 9.5f, 0.0f, &hand->transform());
    EXPECT_TRUE(obj("Card").activeSelf());
    EXPECT_FALSE(obj("Cash").activeSelf());
    EXPECT_FALSE(obj("Waiting").activeSelf());
    EXPECT_EQ(text("Card/Total"), "$9.5");
    engine::Transform& card = obj("CardModel").transform();
    EXPECT_TRUE(card.gameObject().activeSelf());
    // No frame has run yet, so the card must be placed at the hand within the call itself, or it
    // would be seen jumping from its old place.
    EXPECT_LT(glm::distance(card.position(), glm::vec3(-1.0f, 0.0f, 0.0f)), 1e-4f);

    // 0.375 s becomes 23 frames, which falls in the raised part of the flight. After 24 more,
    // about 0.78 s in total, the card has arrived.
    runSeconds(0.375);
    EXPECT_GT(card.position().y, 0.3f) << "the move pattern lifts the card on the way";
    runSeconds(0.4);
    EXPECT_LT(glm::distance(card.position(), glm::vec3(1.0f, 0.0f, 0.0f)), 1e-4f);

    // The effect takes the title's place instead of appearing beside it. The card stays in the
    // slot until the customer leaves.
    pos->NotifyPaymentCorrect(false);
    EXPECT_TRUE(obj("Correct").activeSelf());
    EXPECT_FALSE(obj("Title").activeSelf());
    pos->NotifyCustomerLeave();
    EXPECT_FALSE(card.gameObject().activeSelf());
}

TEST_F(PosDeviceTest, NoPaymentTypeKeepsTheIdleLookWithTheTotal) {
    // The total is 4 and the cash received 10, yet the change reads 0 and not 6: it is worked out
    // for cash payments only. The total is still written, even though the card panel holding it is
    // hidden.
    pos->SetPaymentMethod(QVPaymentType::None, 4.0f, 10.0f, nullptr);
    EXPECT_TRUE(obj("Waiting").activeSelf());
    EXPECT_FALSE(obj("Card").activeSelf());
    EXPECT_FALSE(obj("Cash").activeSelf());
    EXPECT_EQ(text("Card/Total"), "$4");
    EXPECT_EQ(text("Cash/Change"), "<#ffff00>$0.0</color>") << "no change without cash";
    EXPECT_EQ(text("Title"), "Waiting for payment");
}

TEST_F(PosDeviceTest, OneGuideFlickersAtATime) {
    auto* total = obj("GuideTotal").getComponent<engine::SpriteRenderer>();
    auto* change = obj("GuideChange").getComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(total->gameObject().activeSelf()) << "hidden at wake";
    pos->ShowMoneyGuide_Total(true);
    EXPECT_EQ(pos->FlickeringGuide(), total);
    // A hide request affects the flicker only when it names the guide that is flickering.
    // Otherwise, hiding one guide would stop the other.
    pos->ShowMoneyGuide_Change(false);
    EXPECT_EQ(pos->FlickeringGuide(), total) << "hiding the other guide leaves it flickering";
    runSeconds(0.1);
    // The red channel starts at 0, so a value above it after 6 frames shows that the flicker is
    // advancing.
    EXPECT_GT(total->color.x, 0.0f);

    // Switching guides must stop the running flicker and restore the old guide's colour in the
    // same call; otherwise it would stay at whatever shade it had reached.
    pos->ShowMoneyGuide_Change(true);
    EXPECT_EQ(pos->FlickeringGuide(), change);
    EXPECT_EQ(total->color, glm::vec4(0, 0, 0, 1)) << "the former guide goes back to its first colour";
    // Run again to show that the old flicker has really ended. If it were still active, it would
    // move the colour away from black during these frames.
    runSeconds(0.1);
    EXPECT_EQ(total->color, glm::vec4(0, 0, 0, 1));
    pos->ShowMoneyGuide_Change(false);
    EXPECT_EQ(pos->FlickeringGuide(), nullptr);
    EXPECT_FALSE(change->gameObject().activeSelf());
}

TEST_F(PosDeviceTest, OnlyTheFirstTapOfThePaymentItemCounts) {
    auto* item =
        make<game::QVPfPaymentMethod>(R"({"name": "Item", "children": [{"name": "Credit"}, {"name": "Cash"}],
        "components": [{"type": "BoxCollider"}, {"type": "QVInputHandler3DClick"}, {"type": "QVPfPaymentMethod",
        "fields": {"_interactableType": 101, "_rootCredit": {"ref": "Item/Credit"}, "_rootCash": {"ref": "Item/Cash"}}}]})");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->gameObject().activeSelf()) << "hidden at wake";
    // The type is chosen while the item is still hidden, and showing it then turns on the matching
    // child and leaves the other off.
    item->SetPaymentMethod(QVPaymentType::Cash);
    item->ShowPaymentMethod();
    EXPECT_TRUE(item->transform().find("Cash")->gameObject().activeSelf());
    EXPECT_FALSE(item->transform().find("Credit")->gameObject().activeSelf());

    // The first tap sets the flag and plays the clip; the second finds the flag set and does
    // nothing, so the play count stays at 1.
    item->OnClickCollider(item->GetInteractableCollider());
    item->OnClickCollider(item->GetInteractableCollider());
    EXPECT_TRUE(item->IsPaymentMethodTapped());
    EXPECT_EQ(plays("tapCash"), 1) << "a second tap is silent";

    // Cleanup clears the flag and returns the type to CreditCard, so a reused item carries nothing
    // over from its last payment and can be tapped again.
    item->Cleanup();
    EXPECT_FALSE(item->IsPaymentMethodTapped());
    EXPECT_EQ(item->PaymentType(), QVPaymentType::CreditCard);
    item->ForceTap();
    EXPECT_TRUE(item->IsPaymentMethodTapped());
    // The single play is the cash tap from before. Both clips are added up because the type is now
    // CreditCard, so a sound from ForceTap could have been counted under the card clip.
    EXPECT_EQ(plays("tapCard") + plays("tapCash"), 1) << "the cashier's tap makes no sound";
}

} // namespace
} // namespace servingtest
