/*
 * Drives the menu, success and fail screens and the multiplier wheel of the shipped play scene
 * through their handlers, then checks scene, money, tickets and toasts. Each test enters play
 * through StartToPlay first, since the screens are looked up in the running scene. State such as
 * tickets, money and cleared levels changes before a handler returns, whereas a scene change needs
 * the run to advance, so tests step time before checking the scene.
 */
#include "engine/services/PublisherService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/Define.h"
#include "game/config/GameState.h"
#include "game/controller/ControllerGame.h"
#include "game/controller/ControllerUI.h"
#include "game/effect/ui/QVPfUIEffectToastMessage.h"
#include "game/managers/LevelManager.h"
#include "game/ui/dialog/QVPfUISetting.h"
#include "game/ui/menu/QVPfUIChooseMultiplierHorizontal.h"
#include "game/ui/menu/QVPfUIMenuMain.h"
#include "game/ui/menu/QVPfUIMenuPlayResultFail.h"
#include "game/ui/menu/QVPfUIMenuPlayResultSuccess.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "tests/game/menu/MenuTestSupport.h"

namespace {

using game::ControllerUI;
using menutest::ShippedRunTest;

class LevelShellTest : public ShippedRunTest {
protected:
    game::ControllerUI* UI() const { return First<game::ControllerUI>(); }
    game::QVPfUIMenuMain* Menu() const { return First<game::QVPfUIMenuMain>(); }
    game::QVPfUIMenuPlayResultSuccess* Success() const { return First<game::QVPfUIMenuPlayResultSuccess>(); }
    game::QVPfUIChooseMultiplierHorizontal* Wheel() const {
        return First<game::QVPfUIChooseMultiplierHorizontal>();
    }
    std::vector<game::QVPfUIEffectToastMessage*> Toasts() const {
        std::vector<game::QVPfUIEffectToastMessage*> shown;
        for (auto* toast : run->findObjectsOfType<game::QVPfUIEffectToastMessage>())
            if (toast->gameObject().activeInHierarchy()) shown.push_back(toast);
        return shown;
    }
    // The success screen up with a bonus of `bonus`, its wheel spinning.
    void OpenSuccess(float bonus) {
        game::GameStateResult result;
        result.TotalBonusMoney = bonus;
        // The result goes in before the mode change, so the screen already holds its numbers when
        // it comes up.
        Success()->SetResultInformation(0, result, Items().GetMoney(), Items().GetGem());
        UI()->SetUIMode(ControllerUI::UIMode::PlayResultSuccess, false);
        run->runFor(0.6);
    }
    // The advert stand-in never has a video ready.
    void NoVideo() {
        engine::PublisherService::of(*run).script().set("rewardedReady", engine::ServiceBehaviour::fail());
    }
    // Puts the picker on the item whose place along the row is `factor`.
    void PickAt(float factor) {
        auto* wheel = Wheel();
        // Restarting puts the spin back at time zero; otherwise the factor would add to the time
        // already spun.
        wheel->StartSpin();
        wheel->_UpdateForSpin(factor); // the shipped curve is linear over one second
    }
};

// The menu adds 1 to the zero-based index and reads it only on being enabled, so index 4 shows as
// 5 after setActive and not before.
TEST_F(LevelShellTest, TheLabelShowsTheIndexHeldWhenTheMenuWasEnabled) {
    StartToPlay();
    auto* label = Part<engine::Text>(Menu(), "Level");
    ASSERT_NE(label, nullptr);
    game::GameState::Current().CurrentVirtualLevelIndex = 4;
    EXPECT_EQ(label->text(), "1") << "not refreshed while shown or hidden";
    Menu()->gameObject().setActive(true);
    EXPECT_EQ(label->text(), "5");
}

TEST_F(LevelShellTest, AFailedSpecialLevelVideoToastsAtFontSize48AndDoesNotPlay) {
    StartToPlay();
    NoVideo();
    Menu()->_OnButtonPlayForSpecialLevel();
    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->Message(), game::Define::TextMsgFailedToLoadVideoAD);
    EXPECT_FLOAT_EQ(toasts[0]->FontSize(), 48.0f);
    EXPECT_EQ(Items().GetVideoTicket(), 0);
}

// Unlike Managers::ShowRewardADWrapper, which would spend a ticket and succeed, this button keeps
// both tickets and fails with the publisher.
TEST_F(LevelShellTest, TheSpecialLevelGoesStraightToTheAdvertModuleLeavingTicketsAlone) {
    StartToPlay();
    NoVideo();
    Items().SetVideoTicket(2);
    Menu()->_OnButtonPlayForSpecialLevel();
    EXPECT_EQ(Items().GetVideoTicket(), 2);
    EXPECT_EQ(Toasts().size(), 1u) << "no video is loaded";
}

TEST_F(LevelShellTest, SkipMarksTheLevelClearedBeforeTheMainSceneLoads) {
    StartToPlay();
    game::VirtualLevels& levels = game::Managers::Instance()->Level()->MainSequence();
    ASSERT_EQ(levels.GetLastClearedVirtualLevelIndex(), -1);
    Menu()->_OnButtonSkipForSpecialLevel();
    // Clearing is recorded within the call while the old scene is still up, so level 0 already
    // counts as cleared when the main scene loads. The -1 above means none cleared.
    EXPECT_EQ(Scene(), "scene_play") << "the switch waits for the end of the frame";
    EXPECT_EQ(levels.GetLastClearedVirtualLevelIndex(), 0);
    run->runFor(0.1);
    EXPECT_EQ(Scene(), "scene_main");
}

// The controller check has to come before skip marks the level, otherwise progress would be
// recorded without leaving the scene.
TEST_F(LevelShellTest, WithoutAControllerSettingsSkipAndPlayDoNothing) {
    StartToPlay();
    Menu()->SetController(nullptr);
    Menu()->_OnButtonSkipForSpecialLevel();
    Menu()->_OnButtonSetting(nullptr);
    Menu()->_OnButtonPlay();
    run->runFor(0.5);
    EXPECT_EQ(Scene(), "scene_play");
    EXPECT_EQ(game::Managers::Instance()->Level()->MainSequence().GetLastClearedVirtualLevelIndex(), -1)
        << "not marked cleared";
    EXPECT_EQ(First<game::QVPfUISetting>(), nullptr);
}

TEST_F(LevelShellTest, TheNearestItemRoundsHalvesUpAndKeepsItsHighlightAcrossARestart) {
    StartToPlay();
    OpenSuccess(10.0f);
    auto* wheel = Wheel();
    ASSERT_EQ(wheel->PickerItems().size(), 5u);
    // With five items the index works out as floor(factor * 4 + 0.5), held within 0 to 4: 0.375
    // gives 2.0 and so 2, 0.374 gives 1.996 and so 1, while -0.5 and 2.0 land on the ends.
    const std::pair<float, int> cases[] = {{-0.5f, 0},  {0.49f, 2}, {0.375f, 2},
                                           {0.374f, 1}, {1.0f, 4},  {2.0f, 4}};
    for (const auto& [factor, index] : cases)
        EXPECT_EQ(wheel->_FindNearestPickerItem(factor), index) << factor;
    EXPECT_EQ(Part<engine::Text>(wheel, "Pivot/Item2")->text(), "x5");

    PickAt(0.5f);
    ASSERT_EQ(wheel->HighlightedIndex(), 2);
    auto* label = Part<engine::Text>(wheel, "Pivot/Item2");
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 1.3f);
    // StartSpin resets the label's scale but keeps the highlighted index. Enlarging happens only
    // when the index changes, so landing on item 2 again leaves the label at 1.0.
    wheel->StartSpin();
    EXPECT_EQ(wheel->HighlightedIndex(), 2);
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 1.0f);
    wheel->_UpdateForSpin(0.5f);
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 1.0f) << "not enlarged again on the same item";
    EXPECT_FLOAT_EQ(wheel->TakeSnapShot(), 5.0f);
    EXPECT_FALSE(wheel->IsSpinning());
}

// The video pays only the difference, 10 * (3 - 1) = 20, because the base bonus is already in the
// money, while the button shows the full 10 * 3 = 30. The ticket lets the reward succeed without
// running a frame.
TEST_F(LevelShellTest, ClaimingWithAVideoAtFactorThreeAddsTwiceTheBonusThenLeaves) {
    StartToPlay();
    OpenSuccess(10.0f);
    Items().SetVideoTicket(1);
    const float money = Items().GetMoney();
    PickAt(0.25f);
    ASSERT_FLOAT_EQ(Wheel()->GetCurrentMultiplier(), 3.0f);
    EXPECT_EQ(Part<engine::Text>(Success(), "RootUsingRV/ButtonClaimWithAD/Amount")->text(), "30");
    Success()->_OnButtonNextWithAD();
    EXPECT_EQ(Items().GetVideoTicket(), 0);
    EXPECT_FLOAT_EQ(Items().GetMoney(), money + 20.0f) << "the base 10 was added by the controller";
    EXPECT_FLOAT_EQ(game::GameState::Current().CollectedCoinADMultiplier, 3.0f);
    run->runFor(4.0);
    EXPECT_EQ(Scene(), "scene_main");
}

TEST_F(LevelShellTest, AFailedVideoToastsRedAndGivesTheButtonsAndTheWheelBack) {
    StartToPlay();
    OpenSuccess(10.0f);
    NoVideo();
    const float money = Items().GetMoney();
    // After a failed video the wheel must turn and the button must be enabled again, or the player
    // could not make another attempt.
    Success()->_OnButtonNextWithAD();
    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->Message(), game::Define::TextMsgFailedToShowVideoAD);
    EXPECT_EQ(toasts[0]->TextColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(Wheel()->IsSpinning());
    EXPECT_TRUE(Part<game::QVPfUISimpleButton>(Success(), "RootUsingRV/ButtonClaimWithAD")->GetEnabled());
    EXPECT_FLOAT_EQ(Items().GetMoney(), money);
}

TEST_F(LevelShellTest, ClaimingWithoutAVideoAndNoBonusLeavesAtOnce) {
    StartToPlay();
    OpenSuccess(0.0f);
    Success()->_OnButtonClaim(nullptr);
    // The button is switched off before the scene changes, which guards against a second press
    // during the wait.
    EXPECT_FALSE(Part<game::QVPfUISimpleButton>(Success(), "RootUsingRV/ButtonContinue")->GetEnabled());
    run->runFor(0.1);
    EXPECT_EQ(Scene(), "scene_main");
}

TEST_F(LevelShellTest, ClaimingWithoutAVideoFliesTheBonusFirst) {
    StartToPlay();
    OpenSuccess(10.0f);
    Success()->_OnButtonClaim(nullptr);
    run->runFor(0.5);
    EXPECT_EQ(Scene(), "scene_play");
    run->runFor(4.0);
    EXPECT_EQ(Scene(), "scene_main");
}

TEST_F(LevelShellTest, TheFailScreenShowsItsLevelAndRetries) {
    StartToPlay();
    auto* fail = First<game::QVPfUIMenuPlayResultFail>();
    ASSERT_NE(fail, nullptr);
    fail->SetLevelNumber(3);
    // The number is shown as given, with no 1 added, unlike the menu's label for the zero-based
    // index.
    EXPECT_EQ(Part<engine::Text>(fail, "Level")->text(), "LEVEL 3");
    EXPECT_EQ(fail->FailTitle(), "LEVEL FAILED");
    UI()->SetUIMode(ControllerUI::UIMode::PlayResultFail, false);
    run->runFor(0.1);
    auto* retry = Part<game::QVPfUISimpleButton>(fail, "ButtonRestart");
    ASSERT_TRUE(retry->IsVisible());
    retry->ButtonNormal()->click();
    EXPECT_FALSE(retry->GetEnabled());
    run->runFor(0.5);
    EXPECT_EQ(UI()->GetCurrentUIMode(), ControllerUI::UIMode::Playing) << "retry prepares and starts again";
}

} // namespace
