/*
 * Tests a money display that turns an amount into a short text and pulses its icon. The fixture
 * loads the widget with a text and an image child and keeps both, so that a test can drive the
 * widget and read the result from them. Several tests put a marker text in place with
 * SetMoneyText: whether it survives shows if the widget has written the text again.
 */
#include "engine/text/TextFormat.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "tests/game/widgets/WidgetTestSupport.h"

using game::QVPfUIMoney;
using namespace widgettest;

namespace {

class MoneyTest : public testsupport::EngineTest {
protected:
    // Loads the widget and refreshes the text and icon pointers, but runs no frame; a test that
    // needs one runs it itself.
    QVPfUIMoney* Build(json extra = json::object()) {
        json fields = {{"_textMoney", Ref("Money/Amount")}, {"_imgMoneyIcon", Ref("Money/Icon")}};
        // Fields in extra replace defaults of the same name.
        fields.update(extra);
        Load(engine(), Obj("Money", {Rect(), Comp("QVPfUIMoney", fields)},
                           {Obj("Amount", {Rect(), Comp("Text")}), Obj("Icon", {Rect(), Comp("Image")})}));
        text = Find<engine::Text>(engine(), "Money/Amount");
        icon = engine().find("Money/Icon");
        return Find<QVPfUIMoney>(engine(), "Money");
    }
    engine::Text* text = nullptr;
    engine::GameObject* icon = nullptr;
};

} // namespace

TEST_F(MoneyTest, TheAmountIsShortenedWithTheCultureSeparator) {
    // The first string is the decimal mark: "." gives 123.46K here and "," gives 123,46K below.
    engine::TextFormat::setLocaleSeparators({".", ","});
    QVPfUIMoney* money = Build();
    engine().runFrame();
    struct Case {
        float amount;
        const char* text;
    };
    // 123456.7 becomes 123.4567 thousand, rounded to two decimals, while 99999 is still written in
    // full and without a group mark. Trailing zeros are dropped, so 1.5M and not 1.50M.
    const Case cases[] = {{123456.7f, "123.46K"}, {99999.0f, "99999"}, {1500000.0f, "1.5M"}};
    for (const Case& c : cases) {
        money->SetMoney(c.amount);
        EXPECT_EQ(text->text(), c.text);
    }
    // The amount that follows must differ from the 1500000 set last, since an unchanged amount
    // does not rewrite the text.
    engine::TextFormat::setLocaleSeparators({",", "."});
    money->SetMoney(123456.0f);
    EXPECT_EQ(text->text(), "123,46K");
}

TEST_F(MoneyTest, AnUnchangedAmountKeepsTheOwnersText) {
    QVPfUIMoney* money = Build();
    money->SetMoney(10.0f);
    money->SetMoneyText("custom");
    money->SetMoney(10.0f);
    EXPECT_EQ(text->text(), "custom");
}

TEST_F(MoneyTest, ManualModeLeavesTheTextToTheOwner) {
    QVPfUIMoney* money = Build({{"_updateMoneyManually", true}});
    money->SetMoneyText("mine");
    money->SetMoney(50.0f);
    // Switching the object off and on covers the enabling path as well, which in manual mode must
    // not write the amount either.
    money->gameObject().setActive(false);
    money->gameObject().setActive(true);
    engine().runFrames(2);
    EXPECT_EQ(text->text(), "mine");
    EXPECT_EQ(money->Money(), 50.0f);
}

TEST_F(MoneyTest, AValueSetInTheFrameOfTheEnablingIsShownAtItsEnd) {
    QVPfUIMoney* money = Build();
    engine().runFrame();
    money->gameObject().setActive(false);
    money->SetMoney(42.0f);
    // Written after the amount, so 42 can appear only if enabling makes the widget write its held
    // amount again.
    money->SetMoneyText("stale");
    money->gameObject().setActive(true);
    engine().runFrame();
    EXPECT_EQ(text->text(), "42");
}

TEST_F(MoneyTest, APulseGrowsTheIconAndADisableEnableRestoresItsRecordedScale) {
    icon = nullptr;
    QVPfUIMoney* money = Build();
    icon->transform().setLocalScale(glm::vec3(2.0f));
    // The scale is recorded at wake: rebuild with the icon at 2.
    engine().destroyImmediate(&money->gameObject());
    json root = Obj("Money",
                    {Rect(), Comp("QVPfUIMoney", {{"_textMoney", Ref("Money/Amount")},
                                                  {"_imgMoneyIcon", Ref("Money/Icon")}})},
                    {Obj("Amount", {Rect(), Comp("Text")}), Obj("Icon", {Rect(), Comp("Image")})});
    // Index 1 is Icon, the second child in the list above.
    root["children"][1]["scale"] = {2, 2, 2};
    Load(engine(), root);
    // The earlier pointers belong to the destroyed tree, so both are looked up again.
    money = Find<QVPfUIMoney>(engine(), "Money");
    icon = engine().find("Money/Icon");

    money->ShowMoneyEarningEffect();
    // Nine frames of 1/60 s are 0.15 s, and 2 * 1.3 = 2.6.
    engine().runFrames(9);
    EXPECT_NEAR(icon->transform().localScale().x, 2.6f, 1e-4f) << "1.3 times the recorded scale after 0.15 s";
    money->ShowMoneyEarningEffect();
    EXPECT_EQ(icon->transform().localScale(), glm::vec3(2.0f)) << "a second pulse restarts from the record";
    // Four frames lead into the middle of the second pulse, so the disabling interrupts a running
    // animation.
    engine().runFrames(4);
    money->gameObject().setActive(false);
    money->gameObject().setActive(true);
    EXPECT_EQ(icon->transform().localScale(), glm::vec3(2.0f));
    // Longer than the 0.15 s of growth, so a pulse that outlived the disabling would show up here.
    engine().runFrames(20);
    EXPECT_EQ(icon->transform().localScale(), glm::vec3(2.0f));
    EXPECT_EQ(money->GetMoneyIconPosition(), icon->transform().position());
}
