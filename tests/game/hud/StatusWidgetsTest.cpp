/*
 * Checks the HUD's status widgets: the day and time panel with its store level bar, the game tip,
 * the next-task panel and the player's action menu. The first tests change the clock, the city's
 * save or the static task table, let the widget refresh and read its texts back by path. The
 * action menu has a fixture of its own, which places the menu's template on a bare canvas and
 * records the actions its buttons invoke. Animated values are read after a counted number of
 * frames, sixty to the second.
 */
#include "tests/game/hud/HudTestSupport.h"

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/config/Define.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/hud/QVPfUIDayAndTime.h"
#include "game/ui/hud/QVPfUIGameTip.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "game/ui/hud/QVPfUINextTask.h"
#include "game/ui/widgets/QVPfUIProgressBarEx.h"
#include "game/ui/widgets/QVPfUISimpleContinuousButton.h"

#include <any>
#include <cstdint>
#include <optional>

namespace {

using Tip = game::QVGameTipType::QVTipType;
using Action = game::QVInteractableType::QVInteractionType;

const std::string kDayAndTime = "UI/MenuPlaying/LayoutTop/DayAndTimeHolder/DayAndTime";
const std::string kNextTask = "UI/MenuPlaying/LayoutLeft/NextTaskHolder/NextTask";

class StatusWidgetsTest : public hudtest::HudTest {
protected:
    std::string textOf(const std::string& path) { return find(path)->getComponent<engine::Text>()->text(); }
};

TEST_F(StatusWidgetsTest, TheClockReadsTwelveToTwentyThreeAsZeroToEleven) {
    struct Case {
        int hours, minutes;
        const char* time;
        const char* amPm;
    };
    // The hour is shown modulo 12, so noon reads 00 and not 12. Midnight and noon then differ only
    // in AM and PM, and 23:59 becomes 11:59 PM.
    for (const Case& c : {Case{9, 0, "09:00", "AM"}, Case{0, 30, "00:30", "AM"}, Case{12, 5, "00:05", "PM"},
                          Case{23, 59, "11:59", "PM"}}) {
        // Both functions take seconds since midnight: 12:05 is 12 * 3600 + 5 * 60 = 43500.
        const double t = c.hours * 3600.0 + c.minutes * 60.0;
        EXPECT_EQ(game::QVPfUIDayAndTime::TimeText(t), c.time) << c.hours << ":" << c.minutes;
        EXPECT_EQ(game::QVPfUIDayAndTime::AmPmText(t), c.amPm) << c.hours << ":" << c.minutes;
    }
    // The day is padded to two digits but not cut, so 3 gives 03 and 123 stays whole.
    EXPECT_EQ(game::QVPfUIDayAndTime::DayText(3), "DAY 03");
    EXPECT_EQ(game::QVPfUIDayAndTime::DayText(123), "DAY 123");
}

TEST_F(StatusWidgetsTest, ThePanelFollowsTheStoreClockEveryTenthOfASecond) {
    buildGameManager();
    loadHud()->ShowAllUI(true);
    engine().runFrames(2);
    // The clock is paused so that the time set next does not move on while the frames run.
    clock().Pause();
    clock().ResetToStartingTime(12 * 3600.0f + 5 * 60.0f);
    // Seven frames are about 0.117 s, just past the tenth of a second between two updates of the
    // panel.
    engine().runFrames(7);
    EXPECT_EQ(textOf(kDayAndTime + "/Pivot/Time"), "00:05");
    EXPECT_EQ(textOf(kDayAndTime + "/Pivot/AmPm"), "PM");
    // rfind from position 0 can match only at the very start, so this tests the prefix and leaves
    // the day number open.
    EXPECT_EQ(textOf(kDayAndTime + "/Pivot/Day").rfind("DAY ", 0), 0u);
    // The loop survives the layouts being hidden and shown again.
    auto* hud = part<game::QVPfUIMenuPlaying>("UI/MenuPlaying");
    hud->ShowAllUI(false);
    hud->ShowAllUI(true);
    clock().ResetToStartingTime(23 * 3600.0f + 59 * 60.0f);
    engine().runFrames(7);
    EXPECT_EQ(textOf(kDayAndTime + "/Pivot/Time"), "11:59");
}

TEST_F(StatusWidgetsTest, StoreLevelFillsTheBarAndPopsTheTruncatedGain) {
    loadHud();
    auto* panel = part<game::QVPfUIDayAndTime>(kDayAndTime);
    auto* bar = part<game::QVPfUIProgressBarEx>(kDayAndTime + "/Pivot/StoreLevelBar");
    city().GlobalData().StoreLevel_SetCurrentLevel(2, false);
    city().GlobalData().StoreLevel_SetCurrentExp(350.0f, false);
    // The bar moves to its value over time, so it gets 120 frames, two seconds, before it is read.
    // Passing false asks for no gain text.
    panel->StoreLevel_Refresh(false, 0.0f);
    engine().runFrames(120);
    EXPECT_NEAR(bar->GetValue(), 0.5f, 1e-4f) << "350 of the 700 to level 3";
    EXPECT_NE(textOf(kDayAndTime + "/Pivot/StoreLevel").find("<#ffff00>2</color>"), std::string::npos);
    // The 350 points stay in the save; what changes is that level 0 asks for none, and the bar
    // must then read full.
    city().GlobalData().StoreLevel_SetCurrentLevel(0, false);
    panel->StoreLevel_Refresh(false, 0.0f);
    engine().runFrames(120);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f) << "no experience needed: full";

    const std::string pop = kDayAndTime + "/Pivot/AdditionalXP";
    panel->StoreLevel_Refresh(true, 0.0f);
    EXPECT_EQ(textOf(pop), "");
    // A gain of 0 shows nothing, but 0.9 is cut to the whole number 0 and still appears as +0. So
    // whether to show the text is decided on the gain before it is cut.
    panel->StoreLevel_Refresh(true, 0.9f);
    EXPECT_EQ(textOf(pop), "+0");
    engine().runFrames(30);
    EXPECT_GT(find(pop)->transform().localScale().x, 1.0f);
    engine().runFrames(100); // 2.17 s: the four scale legs are over, the fade has begun
    EXPECT_FLOAT_EQ(find(pop)->transform().localScale().x, 1.0f);
    EXPECT_LT(find(pop)->getComponent<engine::Text>()->alpha(), 1.0f);
    EXPECT_EQ(textOf(pop), "+0");
    // By now 190 frames, about 3.17 s, have passed: the fade is over and the text has been
    // emptied.
    engine().runFrames(60);
    EXPECT_EQ(textOf(pop), "");
}

TEST_F(StatusWidgetsTest, GameTipShowsTheSmallestKindAndOneTipPerKind) {
    loadHud();
    auto* tip = part<game::QVPfUIGameTip>("UI/MenuPlaying/LayoutBottom/GameTip");
    struct Step {
        bool set;
        Tip type;
        Tip shown;
    };
    // OpenTheStore and CloseStoreAndReview share one kind, so the second replaces the first, and
    // removing either clears that kind. That is why removing OpenTheStore takes
    // CloseStoreAndReview away and leaves NoStock, and why the next removal changes nothing.
    // NoStock belongs to a later kind and shows only when the other is empty.
    const std::vector<Step> steps = {{true, Tip::NoStock, Tip::NoStock},
                                     {true, Tip::OpenTheStore, Tip::OpenTheStore},
                                     {true, Tip::CloseStoreAndReview, Tip::CloseStoreAndReview},
                                     {false, Tip::OpenTheStore, Tip::NoStock},
                                     {false, Tip::CloseStoreAndReview, Tip::NoStock},
                                     {false, Tip::NoStock, Tip::None}};
    for (const Step& s : steps) {
        if (s.set)
            tip->SetCurrentGameTipType(s.type);
        else
            tip->RemoveGameTip(s.type);
        EXPECT_EQ(tip->CurrentType(), s.shown) << static_cast<int>(s.type);
        EXPECT_EQ(find("UI/MenuPlaying/LayoutBottom/GameTip/Pivot")->activeSelf(), s.shown != Tip::None);
    }
    tip->SetCurrentGameTipType(Tip::OpenTheStore);
    EXPECT_EQ(textOf("UI/MenuPlaying/LayoutBottom/GameTip/Pivot/Text"),
              game::QVLocaleHandler::Instance().GetLocalizedString("TextOpenYourStore"));
    tip->RemoveAllTips();
    EXPECT_EQ(tip->CurrentType(), Tip::None);
    // The HUD forwards, except a new tip in the advertising-video build.
    auto* hud = part<game::QVPfUIMenuPlaying>("UI/MenuPlaying");
    // The setting is static, so it has to be switched off again or it would carry over into later
    // tests in the same process.
    game::Define::SetDebugMakeCreatives(true);
    hud->GameTip_SetCurrentTip(Tip::NoStock);
    EXPECT_EQ(tip->CurrentType(), Tip::None);
    game::Define::SetDebugMakeCreatives(false);
    hud->GameTip_SetCurrentTip(Tip::NoStock);
    EXPECT_EQ(tip->CurrentType(), Tip::NoStock);
    hud->GameTip_RemoveAllTips();
    EXPECT_EQ(tip->CurrentType(), Tip::None);
}

TEST_F(StatusWidgetsTest, NextTaskShowsItsTextAndCountedProgress) {
    loadHud();
    auto* panel = part<game::QVPfUINextTask>(kNextTask);
    // The totals are changed through a reference to the loaded table itself, so the panel reads
    // the new numbers when it refreshes.
    auto& tasks = game::QVStaticData::Instance()->TaskInfo->_tasks;
    ASSERT_GE(tasks.size(), 2u);
    // A total of 0 marks a task without counting, which selects the layout that has no bar.
    tasks[1].TotalCount = 0;
    panel->SetCurrentTaskIndex(1);
    EXPECT_TRUE(find(kNextTask + "/Pivot/NoProgress")->activeSelf());
    EXPECT_FALSE(find(kNextTask + "/Pivot/WithProgress")->activeSelf());
    EXPECT_EQ(textOf(kNextTask + "/Pivot/NoProgress/Text"), game::QVTaskType::DescriptionOfTask(&tasks[1]));

    tasks[0].TotalCount = 4;
    bool refresh = false;
    // Each call adds one to the cleared count of task 0, which makes the 2 in the texts below.
    for (int i = 0; i < 2; ++i)
        city().Task().AddTaskClearCount(refresh, 0, {}, {}, {}, {}, std::nullopt, false);
    ASSERT_EQ(city().Task().GetTaskClearedCount(0), 2);
    panel->SetCurrentTaskIndex(0);
    auto* bar = part<game::QVPfUIProgressBarEx>(kNextTask + "/Pivot/WithProgress/Progress");
    EXPECT_TRUE(find(kNextTask + "/Pivot/WithProgress")->activeSelf());
    EXPECT_EQ(textOf(kNextTask + "/Pivot/WithProgress/Progress/Text"), "2 / 4");
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f) << "set at once";
    // The cleared count may exceed the total: the text shows 2 / 1 as it stands, while the bar
    // stops at 1.
    tasks[0].TotalCount = 1;
    panel->RefreshUI();
    EXPECT_EQ(textOf(kNextTask + "/Pivot/WithProgress/Progress/Text"), "2 / 1");
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);

    // Two flashes, ending transparent; the gameplay task's Show hides the pivot only.
    panel->ShowTaskCompleteEffect();
    // Five frames fall within the flashing, where the image can be seen; after forty-five in all,
    // both flashes are over.
    engine().runFrames(5);
    EXPECT_GT(find(kNextTask + "/Pivot/Flash")->getComponent<engine::Image>()->alpha(), 0.0f);
    engine().runFrames(40);
    EXPECT_FLOAT_EQ(find(kNextTask + "/Pivot/Flash")->getComponent<engine::Image>()->alpha(), 0.0f);
    panel->Show(false);
    EXPECT_FALSE(find(kNextTask + "/Pivot")->activeSelf());
    EXPECT_TRUE(find(kNextTask)->activeSelf());
}

// The action menu's template on a canvas of its own, as the player's canvas embeds it.
class ActionMenuTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        widgettest::json canvas =
            widgettest::Obj("PlayerCanvas", {widgettest::Rect(), widgettest::Comp("Canvas")});
        // The menu comes from its shipped template, and its path below is the template's name
        // under the canvas.
        canvas["children"] =
            widgettest::json::array({{{"template", "Prefabs/UI/QVPfUIInteractableActions"}}});
        ASSERT_NE(widgettest::Load(engine(), canvas), nullptr);
        menu = part<game::QVPfUIInteractableActions>("PlayerCanvas/QVPfUIInteractableActions");
        ASSERT_NE(menu, nullptr);
        // Each button press ends up here with its action and data, so the tests can check order,
        // number and parameters from one list.
        menu->SetOnInvokeInteractionType(
            [this](Action action, const std::any& data) { invoked.emplace_back(action, data); });
    }

    bool shown(game::QVPfUISimpleContinuousButton* button) { return button->IsVisible(); }

    game::QVPfUIInteractableActions* menu = nullptr;
    // Two machine ids, the parameters the buttons must hand back.
    const std::any a = std::uint64_t{11};
    const std::any b = std::uint64_t{22};
    std::vector<std::pair<Action, std::any>> invoked;
};

TEST_F(ActionMenuTest, TheFirstActionOfEachKindFillsItsButton) {
    // Awake: nothing to do.
    EXPECT_FALSE(menu->ButtonPick()->GetEnabled());
    EXPECT_TRUE(shown(menu->ButtonPick())) << "Pick is disabled, never hidden";
    EXPECT_FALSE(shown(menu->ButtonOpenClose()));
    EXPECT_FALSE(shown(menu->ButtonDrop()));

    struct Case {
        const char* name;
        std::vector<game::QVInteractableAction> actions;
        bool pick, openClose, drop;
    };
    // The first case offers two pick-ups with different ids. The clicks further down use it again
    // to show that the first one, with id 11, fills the button.
    const std::vector<Case> cases = {
        {"pick, drop, second pick",
         {{Action::CommonPickUp, a}, {Action::CommonDrop, a}, {Action::CommonPickUp, b}},
         true,
         false,
         true},
        {"box open", {{Action::BoxOpen, b}}, false, true, false},
        {"empty", {}, false, false, false},
    };
    for (const Case& c : cases) {
        menu->SetInteractableButtons(c.actions, false);
        EXPECT_TRUE(menu->RootNormalMenu()->gameObject().activeSelf()) << c.name;
        EXPECT_FALSE(menu->RootInstallFurnitureMenu()->gameObject().activeSelf()) << c.name;
        EXPECT_EQ(menu->ButtonPick()->GetEnabled(), c.pick) << c.name;
        EXPECT_TRUE(shown(menu->ButtonPick())) << c.name;
        EXPECT_EQ(shown(menu->ButtonOpenClose()), c.openClose) << c.name;
        EXPECT_EQ(shown(menu->ButtonDrop()), c.drop) << c.name;
    }
    // The holding flag is true here, unlike in the loop, and has no effect on the normal group.
    menu->SetInteractableButtons(std::nullopt, true);
    EXPECT_FALSE(menu->ButtonPick()->GetEnabled()) << "a missing list is an empty one";
    EXPECT_TRUE(shown(menu->ButtonPick())) << "a missing list is an empty one";
    EXPECT_TRUE(menu->RootNormalMenu()->gameObject().activeSelf());

    // The missing list has just emptied the buttons, so the first case's actions are set again
    // before the clicks.
    menu->SetInteractableButtons(cases[0].actions, false);
    click(menu->ButtonPick());
    click(menu->ButtonDrop());
    ASSERT_EQ(invoked.size(), 2u);
    EXPECT_EQ(invoked[0].first, Action::CommonPickUp);
    EXPECT_EQ(std::any_cast<std::uint64_t>(invoked[0].second), 11u) << "the first pick-up's data";
    EXPECT_EQ(invoked[1].first, Action::CommonDrop);
    EXPECT_EQ(std::any_cast<std::uint64_t>(invoked[1].second), 11u);
}

TEST_F(ActionMenuTest, PlacingFurnitureSwitchesToTheInstallGroup) {
    // One PlaceFurniture_Place anywhere in the list is enough to switch groups. It stands second
    // here, between two actions that would otherwise fill the Drop and Open/Close buttons.
    const game::QVInteractableActionList actions = std::vector<game::QVInteractableAction>{
        {Action::CommonDrop, a}, {Action::PlaceFurniture_Place, std::any()}, {Action::BoxOpen, b}};
    for (bool holding : {true, false}) {
        menu->SetInteractableButtons(actions, holding);
        EXPECT_FALSE(menu->RootNormalMenu()->gameObject().activeSelf());
        EXPECT_TRUE(menu->RootInstallFurnitureMenu()->gameObject().activeSelf());
        // The install group appears with either value; holding decides whether Cancel is offered
        // in it.
        EXPECT_EQ(shown(menu->ButtonFurnitureCancel()), holding);
    }
    // The loop ended with holding false, which hides Cancel, so the actions are set once more with
    // true before all four buttons are clicked.
    menu->SetInteractableButtons(actions, true);
    for (auto* button :
         {menu->ButtonFurnitureRotateClockwise(), menu->ButtonFurnitureRotateCounterClockwise(),
          menu->ButtonFurnitureInstall(), menu->ButtonFurnitureCancel()})
        click(button);
    ASSERT_EQ(invoked.size(), 4u);
    EXPECT_EQ(invoked[0].first, Action::PlaceFurniture_RotateNormal);
    EXPECT_EQ(invoked[1].first, Action::PlaceFurniture_RotateInverse);
    EXPECT_EQ(invoked[2].first, Action::PlaceFurniture_Place);
    // Cancelling has no furniture action of its own and is reported as BoxClose.
    EXPECT_EQ(invoked[3].first, Action::BoxClose);
    // The drop and box actions in the list carried the ids 11 and 22, and neither may turn up on a
    // furniture button.
    for (const auto& [action, data] : invoked)
        EXPECT_FALSE(data.has_value()) << "furniture buttons carry no data";
}

TEST_F(ActionMenuTest, TheTutorialHandGoesOnlyOnAShownEnabledButton) {
    // No actions have been set yet, so the menu is as it woke up and a refused request must not
    // leave a hand behind.
    EXPECT_FALSE(menu->ShowTutorialForActionMenu(Action::CommonPickUp)) << "Pick is disabled";
    EXPECT_FALSE(menu->ShowTutorialForActionMenu(Action::BoxOpen)) << "Open/Close is hidden";
    EXPECT_EQ(menu->Hand(), nullptr);
    const game::QVInteractableActionList actions =
        std::vector<game::QVInteractableAction>{{Action::CommonPickUp, a}};
    menu->SetInteractableButtons(actions, false);
    EXPECT_TRUE(menu->ShowTutorialForActionMenu(Action::CommonPickUp));
    EXPECT_NE(menu->Hand(), nullptr);
    EXPECT_EQ(menu->CurrentHandActionMenu(), Action::CommonPickUp);
    // New actions remove the hand.
    menu->SetInteractableButtons(actions, false);
    // Even the same list again takes the hand away, so a caller has to ask for it anew after each
    // update of the actions.
    EXPECT_EQ(menu->Hand(), nullptr);
    EXPECT_EQ(menu->CurrentHandActionMenu(), Action::None);
    // Hiding the menu works on its pivot, apart from the state that SetInteractableButtons gives
    // to the single buttons.
    menu->ShowInteractableButtons(false);
    EXPECT_FALSE(find("PlayerCanvas/QVPfUIInteractableActions/Pivot")->activeSelf());
}

} // namespace
