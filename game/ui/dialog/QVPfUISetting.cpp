/*
 * Drives the settings dialog: it loads the saved options into the controls, holds the game while
 * it is open, and writes each change back. onEnable refreshes and pauses, the handlers bound in
 * awake change the value in ArchiveOption and save it, and the three closing buttons meet in
 * _Close. The toggle handlers work from the archive value, not from the widget's state. The saved
 * game state and time scale must be put back by _Close before Cleanup forgets them.
 */
#include "game/ui/dialog/QVPfUISetting.h"

#include "engine/core/Engine.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/ui/dialog/DialogServices.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

namespace {

constexpr float kScaleInDuration = 0.5f;

// Null while there is no archive; the option handlers then return without a change or a click
// sound.
ArchiveOption* Options() {
    ArchiveManager* archive = dialog::Archive();
    return archive ? &archive->Option() : nullptr;
}

AudioManager* Audio() {
    Managers* holder = Managers::Instance();
    return holder ? holder->Audio() : nullptr;
}

} // namespace

std::string QVPfUISetting::QualityCaptionOf(int level) {
    switch (level) {
    case 0:
        return "LOW";
    case 1:
        return "MEDIUM";
    case 2:
        return "HIGH";
    default:
        return "";
    }
}

void QVPfUISetting::awake() {
    // These six are required for any binding at all; the other controls are optional and checked
    // one by one in _BindControls.
    if (!_pivotScale || !_rootMainMode || !_rootPlayMode || !_btnResume || !_btnHome || !_btnPrivacy) return;
    _BindControls();
}

void QVPfUISetting::_BindControls() {
    using Button = QVPfUISimpleButton;
    _btnResume->OnButtonClicked =
        boundArgs<Button*>(Button::Callback([this](Button*) { _OnButtonResume(); }));
    _btnHome->OnButtonClicked = boundArgs<Button*>(Button::Callback([this](Button*) { _OnButtonHome(); }));
    _btnPrivacy->OnButtonClicked =
        boundArgs<Button*>(Button::Callback([this](Button*) { _OnButtonPrivacy(); }));
    if (_btnTest)
        _btnTest->OnButtonClicked =
            boundArgs<Button*>(Button::Callback([this](Button*) { _OnButtonTest(); }));
    using Toggle = QVUISimpleToggle;
    // Adapts a member function without arguments to the toggle's event, dropping the Toggle
    // pointer. The inner lambda captures by value, so it can outlive this local helper.
    auto onToggle = [this](void (QVPfUISetting::*handler)()) {
        return boundArgs<Toggle*>(
            std::function<void(Toggle*)>([this, handler](Toggle*) { (this->*handler)(); }));
    };
    if (_toggleSFX) _toggleSFX->OnToggleClick = onToggle(&QVPfUISetting::_OnToggleSFX);
    if (_toggleBGM) _toggleBGM->OnToggleClick = onToggle(&QVPfUISetting::_OnToggleBGM);
    if (_toggleVibration) _toggleVibration->OnToggleClick = onToggle(&QVPfUISetting::_OnToggleVibration);
    if (_trippleToggleQuality) _trippleToggleQuality->OnToggleClick = bound([this] { _OnToggleQuality(); });
    if (_sliderSensitivity)
        _sliderSensitivity->onValueChanged.addListener(*this,
                                                       [this](float val) { _OnSensitiviyChanged(val); });
}

void QVPfUISetting::onEnable() {
    _RefreshFromArchive();
    _PauseGame();
}

void QVPfUISetting::_RefreshFromArchive() {
    ArchiveOption* options = Options();
    if (!options) return;
    if (_toggleVibration) _toggleVibration->SetToggleOn(options->GetVibration());
    _SetIcon(_iconVibration, options->GetVibration());
    if (_toggleSFX) _toggleSFX->SetToggleOn(options->GetSfx());
    _SetIcon(_iconSFX, options->GetSfx());
    if (_toggleBGM) _toggleBGM->SetToggleOn(options->GetMusic());
    _SetIcon(_iconBGM, options->GetMusic());
    if (_sliderSensitivity) _sliderSensitivity->setValue(options->GetSensitivity());
    if (_trippleToggleQuality) {
        _trippleToggleQuality->SetToggleNumber(options->GetQualityLevelIndex());
        _trippleToggleQuality->SetCustomText(QualityCaptionOf(options->GetQualityLevelIndex()));
    }
}

void QVPfUISetting::_PauseGame() {
    if (_btnTest) _btnTest->ShowObject(false, false);
    _previousTimeScale = 1.0f;
    for (QVPfUISimpleButton* button : {_btnResume.get(), _btnHome.get(), _btnPrivacy.get()})
        if (button) button->SetEnabled(true);
    // The steps above run in any case; with _pauseTime off, the game state and time scale stay
    // untouched.
    if (!_pauseTime) return;
    GameState& state = GameState::Current();
    // Both old values are read before they are overwritten. With a time scale of 1.5, 1.5 is saved
    // and 0 set; in the reverse order 0 would be saved and closing would leave the game frozen.
    _oldState = state.gameState();
    state.SetGameState(GameState::State::Pause);
    _previousTimeScale = engine().time().timeScale;
    engine().setTimeScale(0.0f);
}

void QVPfUISetting::_RestorePreviousSetting() {
    // Works once per use: a second call would write old values over whatever the callbacks have
    // set since. Cleanup resets the flag.
    if (_restored || !_pauseTime) return;
    GameState::Current().SetGameState(_oldState);
    engine().setTimeScale(_previousTimeScale);
    _restored = true;
}

void QVPfUISetting::ShowUI(bool bShow, bool withEffect, std::function<void()> onExit) {
    _OnSettingExit = std::move(onExit);
    ShowObject(bShow, withEffect);
    // Only a show with effect animates; otherwise the panel keeps its current scale.
    if (!(bShow && withEffect) || !_pivotScale) return;
    // _KillTween sets the scale to 1, so it has to come before the scale is set to 0 for the
    // start.
    _KillTween();
    engine::Transform& panel = _pivotScale->transform();
    panel.setLocalScale(glm::vec3(0.0f));
    // Unscaled time is needed because the pause sets the time scale to 0, where a scaled tween
    // would not advance and the panel would stay at size 0.
    engine::TweenManager::of(engine())
        .tweenLocalScale(panel, glm::vec3(1.0f), kScaleInDuration)
        .setEase(engine::Ease::OutBack)
        .setUnscaledTime();
}

void QVPfUISetting::SetModeMain() {
    _isMainMode = true;
    if (_rootMainMode) _rootMainMode->setActive(true);
    if (_rootPlayMode) _rootPlayMode->setActive(false);
}

void QVPfUISetting::SetModePlay() {
    _isMainMode = false;
    if (_rootMainMode) _rootMainMode->setActive(false);
    if (_rootPlayMode) _rootPlayMode->setActive(true);
}

void QVPfUISetting::SetDebugLog(const std::string& text) {
    if (_textLog) _textLog->setText(text);
}

void QVPfUISetting::_OnToggleSFX() {
    ArchiveOption* options = Options();
    if (!options) return;
    options->SetSfx(!options->GetSfx());
    options->Save();
    // After the flag: the click is heard only when the effects are now on.
    _PlayClick();
    _SetIcon(_iconSFX, options->GetSfx());
}

void QVPfUISetting::_OnToggleBGM() {
    ArchiveOption* options = Options();
    if (!options) return;
    // Kept from before the flip, because it decides between stop and start: music on gives wasOn
    // true, false is saved, and the music stops.
    const bool wasOn = options->GetMusic();
    options->SetMusic(!wasOn);
    options->Save();
    _PlayClick();
    if (AudioManager* audio = Audio()) {
        if (wasOn)
            audio->StopBackgroundMusic();
        else
            audio->PlayBackgroundMusicMain();
    }
    _SetIcon(_iconBGM, options->GetMusic());
}

void QVPfUISetting::_OnToggleVibration() {
    ArchiveOption* options = Options();
    if (!options) return;
    options->SetVibration(!options->GetVibration());
    options->Save();
    _PlayClick();
    _SetIcon(_iconVibration, options->GetVibration());
}

void QVPfUISetting::_OnToggleQuality() {
    ArchiveOption* options = Options();
    if (!options) return;
    const int level = options->GetQualityLevelIndex();
    // Steps 0, 1, 2 and back to 0; a stored level above 2 also goes to 0.
    const int next = level >= 2 ? 0 : level + 1;
    options->SetQualityLevelIndex(next);
    options->SetQualityLevelOverriden(true);
    options->Save();
    if (_trippleToggleQuality) _trippleToggleQuality->SetCustomText(QualityCaptionOf(next));
    if (engine().app().qualityLevel != next) engine().app().qualityLevel = next;
    _PlayClick();
}

// Saves for every change the slider reports, so one drag can save many times.
void QVPfUISetting::_OnSensitiviyChanged(float val) {
    ArchiveOption* options = Options();
    if (!options) return;
    options->SetSensitivity(val);
    options->Save();
}

void QVPfUISetting::_OnButtonResume() {
    _PlayClick();
    _Close(false);
}

void QVPfUISetting::_OnButtonHome() {
    _Close(true);
}

void QVPfUISetting::_OnButtonPrivacy() {
    _Close(false);
}

// The pause is undone before the callbacks, which can then set their own game state without having
// it overwritten. Home runs before the exit callback.
void QVPfUISetting::_Close(bool raiseHome) {
    _RestorePreviousSetting();
    if (raiseHome && OnButtonClickHome) {
        // Copied because Cleanup clears the member and may run during the call.
        const std::function<void()> home = OnButtonClickHome;
        home();
    }
    if (_OnSettingExit) {
        const std::function<void()> onExit = _OnSettingExit;
        onExit();
    }
    DestroySelf(0.0f, 0.0f);
}

// Resets the dialog for the next opener without applying the saved state; the pause has to be
// undone before.
void QVPfUISetting::Cleanup() {
    _oldState = GameState::State::Playing;
    SetModeMain();
    OnButtonClickHome = nullptr;
    OnButtonTest = nullptr;
    _OnSettingExit = nullptr;
    _KillTween();
    _restored = false;
    _previousTimeScale = 1.0f;
}

void QVPfUISetting::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfUISetting::_KillTween() {
    if (!_pivotScale) return;
    KillTweensOfObject(_pivotScale->transform());
    // Snaps to full size, so a tween stopped at 0.4 does not leave a shrunken panel.
    _pivotScale->transform().setLocalScale(glm::vec3(1.0f));
}

void QVPfUISetting::_PlayClick() {
    if (AudioManager* audio = Audio()) audio->PlaySfxButtonClick();
}

void QVPfUISetting::_SetIcon(const engine::Ref<QVUtilObjectOnOff>& icon, bool on) {
    if (icon) icon->SetIsOn(on);
}

} // namespace game
