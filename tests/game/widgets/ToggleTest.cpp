/*
 * Loads each widget from a small JSON document, clicks its engine buttons and reads back which
 * child objects are active. References in the document wire a widget's fields to its children by
 * path, so the object names in a fixture and the paths in its fields must agree. Frames are run by
 * hand, so each test decides how much time lies between a click and an assertion.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/QVPfUIButtonSpeedUp.h"
#include "game/ui/widgets/QVUISimpleToggle.h"
#include "game/ui/widgets/QVUISimpleTrippleToggle.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include <string>
#include <vector>

using namespace widgettest;

namespace {

using ToggleTest = testsupport::EngineTest;

json Handle(const std::string& name) {
    return Obj(name, {Rect(), Comp("Image")});
}

} // namespace

TEST_F(ToggleTest, TheThreeStateToggleWrapsAndHidesEveryHandleForAnUnknownNumber) {
    // The Button sits on the toggle's own object and no field refers to it, so a click on
    // "Quality" itself drives the toggle.
    Load(engine(), Obj("Quality",
                       {Rect(), Comp("Button"),
                        Comp("QVUISimpleTrippleToggle", {{"_imageBackground", Ref("Quality/Back")},
                                                         {"_imageFrame", Ref("Quality/Frame")},
                                                         {"_imageHandle1", Ref("Quality/H1")},
                                                         {"_imageHandle2", Ref("Quality/H2")},
                                                         {"_imageHandle3", Ref("Quality/H3")},
                                                         {"_textCustom", Ref("Quality/Text")}})},
                       {Handle("Back"), Handle("Frame"), Handle("H1"), Handle("H2"), Handle("H3"),
                        Obj("Text", {Rect(), Comp("Text")})}));
    auto* toggle = Find<game::QVUISimpleTrippleToggle>(engine(), "Quality");
    // Found while everything is active: a lookup by path skips inactive objects.
    std::vector<engine::GameObject*> handles;
    for (const char* h : {"Quality/H1", "Quality/H2", "Quality/H3"})
        handles.push_back(engine().find(h));
    // One digit per handle in the order H1, H2, H3, so a single comparison shows both which handle
    // is active and that the others are not.
    auto shown = [&] {
        std::string s;
        for (engine::GameObject* h : handles)
            s += h->activeSelf() ? '1' : '0';
        return s;
    };
    // The document sets no number, so the third handle is what the widget shows by itself.
    engine().runFrame();
    EXPECT_EQ(shown(), "001");
    toggle->SetToggleNumber(5);
    EXPECT_EQ(shown(), "000");
    int clicks = 0;
    // Assigned after SetToggleNumber, so the count covers the click alone.
    toggle->OnToggleClick = [&] { ++clicks; };
    // From 5 the click lands on 0, not 6: stepping past the end returns to the first handle, even
    // from a number that shows none.
    Find<engine::Button>(engine(), "Quality")->click();
    EXPECT_EQ(toggle->ToggleNumber(), 0);
    EXPECT_EQ(shown(), "100");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToggleTest, DisablingRemovesEveryRunTimeHandlerButTemplateOnesStay) {
    Load(engine(), Obj("Sound",
                       {Rect(), Comp("Button"),
                        Comp("QVUISimpleToggle", {{"_imageBackground", Ref("Sound/Back")},
                                                  {"_imageHandleOn", Ref("Sound/On")},
                                                  {"_imageHandleOff", Ref("Sound/Off")}})},
                       {Handle("Back"), Handle("On"), Handle("Off")}));
    auto* toggle = Find<game::QVUISimpleToggle>(engine(), "Sound");
    auto* button = Find<engine::Button>(engine(), "Sound");
    engine::GameObject* on = engine().find("Sound/On");
    engine::GameObject* off = engine().find("Sound/Off");
    engine().runFrame();
    std::vector<std::string> calls;
    button->onClick.addListener([&] { calls.push_back("screen"); });
    button->onClick.addPersistentListener([&] { calls.push_back("template"); });

    button->click();
    EXPECT_FALSE(toggle->ToggleOn());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());

    // Disabling clears the button's run-time listeners, the screen's included, and enabling adds
    // back only the toggle's own. A screen that still wants the clicks has to register again
    // afterwards.
    toggle->setEnabled(false);
    toggle->setEnabled(true);
    // The first click has already been recorded, so the log is emptied to hold the second click
    // alone.
    calls.clear();
    button->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"template"})) << "the screen's handler is gone";
    // The persistent listener is not part of this count. A count of 2 would mean the toggle had
    // registered twice, and one click would then flip it twice.
    EXPECT_EQ(button->onClick.listenerCount(), 1) << "only the toggle's own handler again";
    EXPECT_TRUE(toggle->ToggleOn());
}

TEST_F(ToggleTest, ASpeedChoiceFoldsThePanelFirstAndTheSideTextsReturnAfterTheFold) {
    json side = {Obj("Title", {Rect(), Comp("Text")}), Obj("Value", {Rect(), Comp("Text")})};
    json panel =
        Obj("Panel", {Rect()}, {SimpleButton("Speed/Panel", "X1"), SimpleButton("Speed/Panel", "X2")});
    engine::GameObject* root = Load(
        engine(),
        Obj("Speed",
            {Rect(), Comp("QVPfUIButtonSpeedUp", {{"_pivot", Ref("Speed")},
                                                  {"_btnSelf", Ref("Speed/Main")},
                                                  {"_textTitle", Ref("Speed/Title")},
                                                  {"_textValue1", Ref("Speed/Value")},
                                                  {"_rootSpeedButton", Ref("Speed/Panel", "RectTransform")},
                                                  {"_btnSpeedUpX1", Ref("Speed/Panel/X1")},
                                                  {"_btnSpeedUpX2", Ref("Speed/Panel/X2")}})},
            {SimpleButton("Speed", "Main"), side[0], side[1], panel}));
    auto* speed = Find<game::QVPfUIButtonSpeedUp>(engine(), "Speed");
    // Reached through the root's transform because the folded panel is inactive and a lookup by
    // path would skip it.
    engine::GameObject* panelObject = &root->transform().find("Panel")->gameObject();
    engine::GameObject* title = &root->transform().find("Title")->gameObject();
    EXPECT_FALSE(panelObject->activeSelf()) << "starts folded";
    EXPECT_EQ(panelObject->transform().find("X2/Caption")->gameObject().getComponent<engine::Text>()->text(),
              "x2");

    bool panelFoldingWhenRaised = false;
    int raised = 0;
    // Samples the panel's state at the moment of the call; a check after click() returns could not
    // tell whether the fold began before or after the callback.
    speed->OnButtonClickedSpeed2 = [&](game::QVPfUIButtonSpeedUp* s) {
        ++raised;
        panelFoldingWhenRaised = !s->IsSpeedPanelShown();
    };
    Find<game::QVPfUISimpleButton>(engine(), "Speed/Main")->ButtonNormal()->click();
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_FALSE(title->activeSelf());
    engine().runFrames(16);

    panelObject->transform()
        .find("X2")
        ->gameObject()
        .getComponent<game::QVPfUISimpleButton>()
        ->ButtonNormal()
        ->click();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(panelFoldingWhenRaised);
    // The shown state and the objects change at different times: IsSpeedPanelShown is false as
    // soon as the choice is raised, while the title waits for the fold to end.
    EXPECT_FALSE(title->activeSelf()) << "not before the fold has finished";
    engine().runFrames(16);
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_TRUE(title->activeSelf());
}
