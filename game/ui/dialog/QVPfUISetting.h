/*
 * Declares the dialog that edits the sound, vibration, quality and sensitivity options and can
 * pause the game meanwhile. Engine callbacks carry the cycle: awake binds, onEnable loads and
 * pauses, onDisable and onDestroy stop the tween. The callbacks and the saved game state belong to
 * one showing, and Cleanup returns them to their defaults.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/GameState.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/util/QVUtilObjectOnOff.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "game/ui/widgets/QVUISimpleToggle.h"
#include "game/ui/widgets/QVUISimpleTrippleToggle.h"

#include <functional>
#include <string>

namespace game {

class ArchiveOption;

// The settings and pause dialog (pool item 40001). Taking it from the pool refreshes it from the options
// file and pauses the game; every change is saved at once; Resume, Home and Privacy undo the pause, run
// the callbacks and return it to the pool.
class QVPfUISetting : public QVObjectPoolItemBase, public IQVPfUISetting {
public:
    // Each string is the registered name, separate from the member's own; renaming a member here
    // does not change it.
    static void describe(engine::FieldList<QVPfUISetting>& fields) {
        using T = QVPfUISetting;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivotScale", &T::_pivotScale)
            .field("_toggleSFX", &T::_toggleSFX)
            .field("_toggleBGM", &T::_toggleBGM)
            .field("_toggleVibration", &T::_toggleVibration)
            .field("_iconSFX", &T::_iconSFX)
            .field("_iconBGM", &T::_iconBGM)
            .field("_iconVibration", &T::_iconVibration)
            .field("_trippleToggleQuality", &T::_trippleToggleQuality)
            .field("_sliderSensitivity", &T::_sliderSensitivity)
            .field("_textLog", &T::_textLog)
            .field("_rootMainMode", &T::_rootMainMode)
            .field("_rootPlayMode", &T::_rootPlayMode)
            .field("_btnResume", &T::_btnResume)
            .field("_btnHome", &T::_btnHome)
            .field("_btnPrivacy", &T::_btnPrivacy)
            .field("_pauseTime", &T::_pauseTime)
            .field("_btnTest", &T::_btnTest);
    }

    // Captions of the three quality levels; any other level has an empty caption.
    static std::string QualityCaptionOf(int level);

    // Runs for the Home button alone, after the pause is undone and before the exit callback.
    std::function<void()> OnButtonClickHome;
    std::function<void()> OnButtonTest;

    void SetOnButtonClickHome(std::function<void()> action) override {
        OnButtonClickHome = std::move(action);
    }
    // Replaces the exit callback on every call, also when hiding; an empty one just means that
    // closing reports to nobody.
    void ShowUI(bool bShow, bool withEffect, std::function<void()> onExit) override;
    void SetModeMain() override;
    // Swaps the two root objects and lasts for one showing: Cleanup goes back to main mode.
    void SetModePlay();
    void SetDebugLog(const std::string& text);

    // These three read the widget, not the archive, and give false when the toggle is not
    // assigned.
    bool _IsUISFXOn() const { return _toggleSFX && _toggleSFX->ToggleOn(); }
    bool _IsUIBGMOn() const { return _toggleBGM && _toggleBGM->ToggleOn(); }
    bool _IsUIVibrationOn() const { return _toggleVibration && _toggleVibration->ToggleOn(); }

    // Clears the callbacks too, so they must be set again for each showing.
    void Cleanup();
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    void _OnToggleSFX();
    void _OnToggleBGM();
    void _OnToggleVibration();
    void _OnToggleQuality();
    void _OnSensitiviyChanged(float val);
    void _OnButtonResume();
    void _OnButtonHome();
    void _OnButtonPrivacy();
    void _OnButtonTest() {
        if (OnButtonTest) OnButtonTest();
    }

    bool IsMainMode() const { return _isMainMode; }

    void awake() override;
    void onEnable() override;
    // Disabling in the middle of the opening animation leaves the panel at full scale, ready for
    // the next showing.
    void onDisable() override { _KillTween(); }
    void onDestroy() override { _KillTween(); }

private:
    void _BindControls();
    void _RefreshFromArchive();
    void _PauseGame();
    void _RestorePreviousSetting();
    void _Close(bool raiseHome);
    void _KillTween();
    void _PlayClick();
    static void _SetIcon(const engine::Ref<QVUtilObjectOnOff>& icon, bool on);

    engine::Ref<engine::RectTransform> _pivotScale;
    engine::Ref<QVUISimpleToggle> _toggleSFX;
    engine::Ref<QVUISimpleToggle> _toggleBGM;
    engine::Ref<QVUISimpleToggle> _toggleVibration;
    engine::Ref<QVUtilObjectOnOff> _iconSFX;
    engine::Ref<QVUtilObjectOnOff> _iconBGM;
    engine::Ref<QVUtilObjectOnOff> _iconVibration;
    engine::Ref<QVUISimpleTrippleToggle> _trippleToggleQuality;
    engine::Ref<engine::Slider> _sliderSensitivity;
    engine::Ref<engine::Text> _textLog;
    engine::Ref<engine::GameObject> _rootMainMode;
    engine::Ref<engine::GameObject> _rootPlayMode;
    engine::Ref<QVPfUISimpleButton> _btnResume;
    engine::Ref<QVPfUISimpleButton> _btnHome;
    engine::Ref<QVPfUISimpleButton> _btnPrivacy;
    // When off, the dialog leaves the game running, and closing restores nothing because nothing
    // was saved.
    bool _pauseTime = true;
    engine::Ref<QVPfUISimpleButton> _btnTest;
    std::function<void()> _OnSettingExit;
    // Holds a saved value only between _PauseGame and Cleanup; Playing is just the default.
    GameState::State _oldState = GameState::State::Playing;
    bool _isMainMode = true;
    float _previousTimeScale = 1.0f;
    // Makes the restore happen once per showing, even if _Close is called twice before Cleanup.
    bool _restored = false;
};

} // namespace game
