/*
 * Drives the settings dialog from the shipped pool by clicking its parts and checks what it
 * changes: the saved options, the engine's time scale and quality level, and the game state. The
 * fixture's open() pops the dialog, puts it in main mode and shows it with an exit callback that
 * appends to a list, so a test can read the order and number of exits. The options live in the
 * archive, not in the dialog, so a test can change them before or after opening and compare what
 * is shown with what is stored.
 */
#include "game/config/GameState.h"
#include "game/ui/dialog/QVPfUISetting.h"
#include "tests/game/dialog/DialogTestSupport.h"

#include <string>
#include <vector>

using game::GameState;
using game::QVObjectPoolItemType;
using Setting = game::QVPfUISetting;

namespace {

class SettingDialogTest : public dialogtest::ShippedDialogTest {
protected:
    game::ArchiveOption& options() { return archive->Option(); }
    // A failed pop is reported here but does not end the test, so callers that need the dialog
    // assert on the result themselves. The callback captures the fixture and feeds the exits list.
    Setting* open() {
        Setting* dialog = Pop<Setting>(QVObjectPoolItemType::QVPfUISetting);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        dialog->SetModeMain();
        dialog->ShowUI(true, true, [this] { exits.push_back("exit"); });
        return dialog;
    }
    // Resolves a path below the dialog's scale node: "Quality" becomes ".../PivotScale/Quality",
    // while an empty path gives the scale node itself, without a trailing slash.
    template <class T> T* part(const std::string& path) {
        engine::GameObject* o =
            Find("QVPfUISetting(Clone)/Pivot/PivotScale" + (path.empty() ? path : "/" + path));
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<T>() : nullptr;
    }
    std::vector<std::string> exits;
};

TEST_F(SettingDialogTest, QualityCyclesThroughThreeLevelsAndMarksThePlayersChoice) {
    struct Case {
        int saved;
        int next;
        const char* caption;
    };
    // A click moves the level up by one and wraps after the top: 0 to 1, 1 to 2, 2 back to 0.
    for (const Case c : {Case{2, 0, "LOW"}, Case{1, 2, "HIGH"}, Case{0, 1, "MEDIUM"}}) {
        options().SetQualityLevelIndex(c.saved);
        // The previous round leaves this flag true, so it is cleared to prove that the click sets
        // it again.
        options().SetQualityLevelOverriden(false);
        Setting* dialog = open();
        ASSERT_NE(dialog, nullptr);
        auto* quality = part<game::QVUISimpleTrippleToggle>("Quality");
        ASSERT_NE(quality, nullptr);
        // The engine starts at the saved level, so finding c.next there afterwards shows that the
        // click applied the level as well as storing it.
        engine().app().qualityLevel = c.saved;
        part<engine::Button>("Quality")->click();
        EXPECT_EQ(options().GetQualityLevelIndex(), c.next) << c.saved;
        EXPECT_TRUE(options().GetQualityLevelOverriden());
        EXPECT_EQ(engine().app().qualityLevel, c.next);
        // Resuming parks the dialog, which lets the next round take it from the pool with another
        // saved level.
        Click(part<game::QVPfUISimpleButton>("MainMode/ButtonResume"));
    }
}

TEST_F(SettingDialogTest, OpeningPausesAndResumeRestoresTheEarlierScaleAndState) {
    // The 0 round stands for a game already stopped before the dialog opens: resuming has to put
    // back 0 and not simply set 1.
    for (float before : {1.0f, 0.0f}) {
        engine().setTimeScale(before);
        GameState::Current().SetGameState(GameState::State::Playing);
        Setting* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(engine().time().timeScale, 0.0f);
        EXPECT_EQ(GameState::Current().gameState(), GameState::State::Pause);
        engine().runFrames(31);
        EXPECT_FLOAT_EQ(part<engine::RectTransform>("")->transform().localScale().x, 1.0f)
            << "the pop-in runs on unscaled time";
        Click(part<game::QVPfUISimpleButton>("MainMode/ButtonResume"));
        EXPECT_EQ(engine().time().timeScale, before);
        EXPECT_EQ(GameState::Current().gameState(), GameState::State::Playing);
        // Still one in the second round, because the parked dialog is taken out again instead of a
        // second one being built.
        EXPECT_EQ(pool->ParkedCount(QVObjectPoolItemType::QVPfUISetting), 1u);
    }
    EXPECT_EQ(exits.size(), 2u);
}

TEST_F(SettingDialogTest, HomeRestoresThePauseThenRaisesHomeThenExitsOnce) {
    engine().setTimeScale(1.0f);
    GameState::Current().SetGameState(GameState::State::Playing);
    Setting* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Records time scale and state at the moment the home callback runs. If it ran before the
    // pause was undone, the entry would read "home at scale 0 paused".
    dialog->SetOnButtonClickHome([this] {
        exits.push_back(
            "home at scale " + std::to_string(static_cast<int>(engine().time().timeScale)) +
            (GameState::Current().gameState() == GameState::State::Playing ? " playing" : " paused"));
    });
    Click(part<game::QVPfUISimpleButton>("MainMode/ButtonHome"));
    EXPECT_EQ(exits, (std::vector<std::string>{"home at scale 1 playing", "exit"}));
    Click(part<game::QVPfUISimpleButton>("MainMode/ButtonHome"));
    EXPECT_EQ(exits.size(), 2u) << "a parked dialog answers nothing";
}

TEST_F(SettingDialogTest, SwitchesFlipTheStoredValueWhateverTheyShowAndTheSliderSavesWithinRange) {
    Setting* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Changed behind the open dialog, so the switch may still show the earlier state. The click
    // has to turn the stored false into true.
    options().SetMusic(false);
    part<engine::Button>("ToggleBGM")->click();
    EXPECT_TRUE(options().GetMusic()) << "flipped from the stored value";
    EXPECT_TRUE(part<game::QVUtilObjectOnOff>("IconBGM")->IsOn());
    // The test sets neither effects nor vibration, so these two expectations rely on both being on
    // in a fresh archive.
    part<engine::Button>("ToggleSFX")->click();
    EXPECT_FALSE(options().GetSfx());
    part<engine::Button>("ToggleVibration")->click();
    EXPECT_FALSE(options().GetVibration());

    auto* slider = part<engine::Slider>("Sensitivity");
    ASSERT_NE(slider, nullptr);
    // 1.5 and -2 lie outside the range on either side. The handler is called directly, so the
    // slider's own limits cannot hide a missing clamp.
    for (float value : {0.25f, 1.5f, -2.0f}) {
        dialog->_OnSensitiviyChanged(value);
        EXPECT_GE(options().GetSensitivity(), 0.0f);
        EXPECT_LE(options().GetSensitivity(), 1.0f);
    }
    // This time the value goes through the slider, which proves that its change event reaches the
    // handler.
    slider->setValue(0.75f);
    EXPECT_FLOAT_EQ(options().GetSensitivity(), 0.75f);
}

TEST_F(SettingDialogTest, TakingTheDialogRefreshesItFromTheOptions) {
    // Written before open(), so the switch, the icon, the slider and the quality number have to
    // pick up these values without a click.
    options().SetSfx(false);
    options().SetSensitivity(0.2f);
    options().SetQualityLevelIndex(1);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(part<game::QVUISimpleToggle>("ToggleSFX")->ToggleOn());
    EXPECT_FALSE(part<game::QVUtilObjectOnOff>("IconSFX")->IsOn());
    EXPECT_FLOAT_EQ(part<engine::Slider>("Sensitivity")->value(), 0.2f);
    EXPECT_EQ(part<game::QVUISimpleTrippleToggle>("Quality")->ToggleNumber(), 1);
}

} // namespace
