/*
 * Drives the card payment screen by clicking its shipped keys and checks the typed entry, the
 * reported amounts, the tutorial and the slide in and out. SetUp takes the screen from the pool
 * and attaches two handlers that collect changed and confirmed amounts in separate lists. Tests
 * spell their input through Press and read the outcome from the display text, those lists and the
 * sounds played. A running tutorial narrows which keys are accepted, and the screen's return to
 * the pool ends the tutorial and drops the handlers.
 */
#include "game/ui/checkout/QVPfUICheckoutCard.h"
#include "tests/game/checkout/CheckoutTestSupport.h"

#include <vector>

using game::QVPfUICheckoutCard;
using Key = QVPfUICheckoutCard::KeyType;
using Payment = game::DescriptorElement::QVPaymentType;

namespace {

class CardKeypadTest : public checkouttest::ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        card = Pop<QVPfUICheckoutCard>(game::QVObjectPoolItemType::QVPfUICheckoutCard);
        ASSERT_NE(card, nullptr);
        game::IQVPfUICheckoutMethodBase* screen = card;
        screen->SetOnCheckoutChanged([this](Payment type, float value) {
            EXPECT_EQ(type, Payment::CreditCard);
            changes.push_back(value);
        });
        screen->SetOnCheckoutComplete([this](Payment, float value) { confirms.push_back(value); });
    }

    // Relies on Digit0 to Digit9 having the values 0 to 9: '7' - '0' is 7, which becomes Digit7.
    // Pass nothing but digits, '.' and '<', since another character gives a value that stands for
    // no digit.
    static Key KeyOf(char c) {
        if (c == '.') return Key::Dot;
        if (c == '<') return Key::Back;
        return static_cast<Key>(c - '0');
    }
    // Presses the keys spelled by `keys`: digits, '.' for the dot, '<' for back.
    void Press(const std::string& keys) {
        for (char c : keys) {
            game::QVPfUICheckoutCardItem* key = card->_FindCardButtonOf(KeyOf(c));
            ASSERT_NE(key, nullptr) << c;
            Click(key->Button());
        }
    }
    std::string Display() {
        return card->transform().find("Pivot/Value")->gameObject().getComponent<engine::Text>()->text();
    }
    engine::Transform* KeyAt(char c) { return &card->_FindCardButtonOf(KeyOf(c))->transform(); }

    QVPfUICheckoutCard* card = nullptr;
    std::vector<float> changes;
    std::vector<float> confirms;
};

struct KeyCase {
    std::string keys;
    std::string display;
    float amount;
    // How many times the change handler has to fire. A refused key reports nothing, so this can be
    // lower than the number of keys.
    std::size_t reports;
};

} // namespace

// A key that would break a limit is dropped and the entry stays as it was. With "12.5<<<" the
// entry runs 1, 12, 12., 12.5 and back over 12. and 12 to 1, which makes seven reports, the last
// one 1.
TEST_F(CardKeypadTest, KeysBuildAtMostSevenCharactersAndTwoDecimals) {
    const std::vector<KeyCase> cases = {
        {"1234567", "1234567", 1234567.0f, 7},
        {"12345678", "1234567", 1234567.0f, 7}, // an eighth digit
        {"1234567.", "1234567", 1234567.0f, 7}, // and the dot
        {"12345.67", "12345.6", 12345.6f, 7},   // seven characters with the dot
        {"1.234", "1.23", 1.23f, 4},            // a third decimal
        {"1..5", "1.5", 1.5f, 3},               // a second dot
        {"00", "0", 0.0f, 1},                   // a second leading 0
        {"07", "7", 7.0f, 2},                   // a lone 0 replaced
        {"0.5", "0.5", 0.5f, 3},
        {".", "0.", 0.0f, 1},
        {".75", "0.75", 0.75f, 3},
        {"12.<", "12", 12.0f, 4},  // back removes the dot
        {"12.5<<<", "1", 1.0f, 7}, // a decimal, then the dot, then a digit
        {"<", "0", 0.0f, 0},       // back on an empty entry reports nothing
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        // Empties the entry left by the previous case. Reset reports a 0 of its own, so `changes`
        // is cleared after it and not before.
        Click(card->ButtonReset());
        changes.clear();
        Press(c.keys);
        EXPECT_EQ(Display(), c.display);
        EXPECT_FLOAT_EQ(card->CurrentCashAmountValue(), c.amount);
        EXPECT_EQ(changes.size(), c.reports);
        if (!changes.empty()) {
            EXPECT_FLOAT_EQ(changes.back(), c.amount);
        }
    }
}

TEST_F(CardKeypadTest, EveryPressSoundsResetAlwaysReportsZeroAndConfirmReportsUnjudged) {
    ClearSounds();
    Press("<");
    EXPECT_EQ(Plays("sfx/CardButtonClick"), 1) << "back on an empty entry still sounds";
    Press("99.");
    Press("9999999");
    // One back, the three keys of "99." and seven nines make 11 sounds, although the entry takes
    // just two of those seven and stays at 99.99.
    EXPECT_EQ(Plays("sfx/CardButtonClick"), 11) << "refused keys sound too";

    Click(card->ButtonConfirm());
    Click(card->ButtonConfirm());
    ASSERT_EQ(confirms.size(), 2u) << "confirm can be pressed any number of times";
    EXPECT_FLOAT_EQ(confirms[0], 99.99f);

    changes.clear();
    Click(card->ButtonReset());
    Click(card->ButtonReset());
    EXPECT_EQ(changes, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(Display(), "0");
    Click(card->ButtonConfirm());
    EXPECT_FLOAT_EQ(confirms.back(), 0.0f) << "an empty entry confirms 0";
}

// The order leaves out keys that change nothing. 12.50 loses its last zero while 12.05 keeps the
// inner one, and 0.75 starts with the dot because the screen puts the leading 0 there itself.
// Totals of zero or less have no keys.
TEST_F(CardKeypadTest, TheTutorialSpellsTheTotalKeyByKey) {
    const std::vector<std::pair<float, std::vector<Key>>> cases = {
        {12.50f, {Key::Digit1, Key::Digit2, Key::Dot, Key::Digit5}},
        {12.05f, {Key::Digit1, Key::Digit2, Key::Dot, Key::Digit0, Key::Digit5}},
        {0.75f, {Key::Dot, Key::Digit7, Key::Digit5}},
        {8.00f, {Key::Digit8}},
        {0.0f, {}},
        {-3.0f, {}},
    };
    for (const auto& [total, order] : cases) {
        SCOPED_TRACE(total);
        EXPECT_EQ(QVPfUICheckoutCard::_CalculateTutorialCheckoutOrder(total), order);
    }
}

// The steps for 12.50 are 1, 2, dot and 5, and the step index moves with the accepted keys. A key
// out of turn changes neither entry nor step; back undoes one step and reset returns to the first.
TEST_F(CardKeypadTest, TheTutorialRefusesKeysOutOfTurnSilentlyAndFollowsBackAndReset) {
    card->SetTotalPrice(12.50f);
    card->StartCheckoutTutorial();
    ASSERT_TRUE(card->IsCheckoutTutorialStarted());
    game::QVPfUIHandClick* hand = card->HandClick();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(HandIsAt(hand, KeyAt('1')));

    ClearSounds();
    Press("3");
    EXPECT_EQ(Plays("sfx/CardButtonClick"), 0) << "a key out of turn makes no sound";
    EXPECT_TRUE(changes.empty());

    Press("12.5");
    EXPECT_EQ(Display(), "12.5");
    EXPECT_TRUE(HandIsAt(hand, card->ButtonConfirm()->GetCenterPoint())) << "past the end: confirm";
    Press("0.5");
    EXPECT_EQ(Display(), "12.5") << "every digit and dot is refused past the end";

    Press("<");
    EXPECT_EQ(Display(), "12.");
    // The four accepted keys led to step 4, so one back gives 3, the step of the key 5.
    EXPECT_EQ(card->CurrentTutorialStep(), 3);
    EXPECT_TRUE(HandIsAt(hand, KeyAt('5')));

    Click(card->ButtonReset());
    EXPECT_EQ(card->CurrentTutorialStep(), 0);
    EXPECT_TRUE(HandIsAt(hand, KeyAt('1')));

    engine::Ref<game::QVPfUIHandClick> handRef(hand);
    card->StopCheckoutTutorial();
    EXPECT_FALSE(card->IsCheckoutTutorialStarted());
    EXPECT_TRUE(hand->IsObjectPooled()) << "the hand goes back to the pool";
    // The same key that was refused above is accepted once the tutorial is over. The display holds
    // it alone because the reset had emptied the entry.
    Press("3");
    EXPECT_EQ(Display(), "3");
}

TEST_F(CardKeypadTest, ATotalWithoutKeysStartsNoTutorial) {
    card->SetTotalPrice(0.0f);
    card->StartCheckoutTutorial();
    EXPECT_FALSE(card->IsCheckoutTutorialStarted());
    EXPECT_EQ(card->HandClick(), nullptr);
}

TEST_F(CardKeypadTest, ThePanelSlidesUpAndStaysLiveWhileSlidingOutThenReturnsClean) {
    engine::Transform& pivot = *card->transform().find("Pivot");
    // Read before StartCheckout, which puts the pivot 1024 lower to begin the slide-in.
    const glm::vec3 rest = pivot.localPosition();
    Press("42");
    ClearSounds();
    card->StartCheckout(nullptr, nullptr, glm::vec3(0.0f));
    EXPECT_EQ(Plays("sfx/StartCardCheckout"), 1);
    EXPECT_EQ(Display(), "0") << "a start clears the entry";
    EXPECT_EQ(pivot.localPosition(), rest - glm::vec3(0, 1024, 0));
    engine().runFrames(45);
    EXPECT_EQ(pivot.localPosition(), rest);

    Press("7");
    card->SetTotalPrice(7.0f);
    card->StartCheckoutTutorial();
    card->StopCheckout();
    // Samples the slide-out partway: after 20 frames the screen still takes a confirm, and after
    // 26 more, 46 in all, it is back in the pool.
    engine().runFrames(20);
    Click(card->ButtonConfirm());
    EXPECT_EQ(confirms, (std::vector<float>{7.0f})) << "confirm stays live during the slide-out";
    EXPECT_FALSE(card->IsObjectPooled());
    engine().runFrames(26);
    EXPECT_TRUE(card->IsObjectPooled());
    EXPECT_EQ(card->HandClick(), nullptr) << "the return stops the tutorial";
    EXPECT_EQ(card->CurrentInputString(), "");

    // The next customer gets the same screen from the pool, without the old handlers.
    auto* again = Pop<QVPfUICheckoutCard>(game::QVObjectPoolItemType::QVPfUICheckoutCard);
    // The pool hands out the same instance, so a handler left on it would still write to
    // `confirms` at the next click.
    EXPECT_EQ(again, card);
    confirms.clear();
    Click(card->ButtonConfirm());
    EXPECT_TRUE(confirms.empty());
}

TEST_F(CardKeypadTest, EachKeyDrawsItsOwnLookWhenItStarts) {
    // The keys draw their look when they start, so a frame has to run before captions and icons
    // are read.
    engine().runFrames(1);
    auto caption = [&](const std::string& key) {
        return card->transform()
            .find("Pivot/Keys/" + key + "/Caption")
            ->gameObject()
            .getComponent<engine::Text>()
            ->text();
    };
    auto backIcon = [&](const std::string& key) {
        return card->transform().find("Pivot/Keys/" + key + "/IconBack")->gameObject().activeSelf();
    };
    auto background = [&](const std::string& key) {
        return card->transform()
            .find("Pivot/Keys/" + key + "/Normal")
            ->gameObject()
            .getComponent<engine::Image>()
            ->sprite;
    };
    EXPECT_EQ(caption("Key5"), "5");
    EXPECT_EQ(caption("KeyDot"), ".");
    EXPECT_EQ(caption("KeyBack"), "");
    EXPECT_TRUE(backIcon("KeyBack"));
    EXPECT_FALSE(backIcon("Key0"));
    ASSERT_NE(background("Key0"), nullptr);
    EXPECT_EQ(background("Key0"), background("KeyDot"));
    EXPECT_NE(background("Key0"), background("KeyBack"));
}
