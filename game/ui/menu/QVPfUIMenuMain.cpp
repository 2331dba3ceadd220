/*
 * Runs the start menu: it refreshes the level number and counters whenever it is enabled and turns
 * button presses into calls on the ControllerGame given by SetController. The special-level button
 * goes through a rewarded video, whose outcome comes back to _OnRewardADComplete and either starts
 * play or shows a toast. Handlers test the controller before using it, because a press can arrive
 * before it is set.
 */
#include "game/ui/menu/QVPfUIMenuMain.h"

#include "game/archive/ArchiveItems.h"
#include "game/config/Define.h"
#include "game/config/GameState.h"
#include "game/controller/ControllerGame.h"
#include "game/managers/LevelManager.h"
#include "game/managers/Managers.h"
#include "game/ui/menu/MenuSupport.h"

#include <string>

namespace game {

using QVRewardADType = QVRewardElement::QVRewardADType;

void QVPfUIMenuMain::awake() {
    if (_btnSettings)
        _btnSettings->OnButtonClicked = [this](QVPfUISimpleButton* btn) { _OnButtonSetting(btn); };
}

void QVPfUIMenuMain::onEnable() {
    _playButtonWorked = false;
    _UpdateUILevel();
    _UpdateUICoinText();
    _UpdateUIGemText();
}

void QVPfUIMenuMain::SetController(ControllerGame* controller) {
    _controller = engine::Ref<ControllerGame>(controller);
}

void QVPfUIMenuMain::_DoPlay() {
    if (ControllerGame* controller = _controller.get()) controller->OnButtonPlay();
}

// The lambda forwards the outcome of the video to _OnRewardADComplete. The reward value travels
// along but is not read there, since the reward is the play itself.
void QVPfUIMenuMain::_OnButtonPlayForSpecialLevel() {
    menu::PlayButtonClick();
    menu::ShowRewardVideo(*this, QVRewardADType::IncomeMultiplyFromSpecialLevel,
                          std::any(Define::ADRewardValueSpecialLevel),
                          [this](bool success, bool complete, QVRewardADType type, std::any value) {
                              _OnRewardADComplete(success, complete, type, std::move(value));
                          });
}

void QVPfUIMenuMain::_OnRewardADComplete(bool bSuccess, bool bComplete, QVRewardADType /*adType*/,
                                         std::any /*rewardValue*/) {
    if (!gameObject().activeInHierarchy()) {
        // A routine cannot start on a hidden menu; its single step runs here instead.
        if (bSuccess && bComplete)
            _DoPlay();
        else
            menu::ShowToast(Define::TextMsgFailedToLoadVideoAD);
        return;
    }
    startRoutine(_CoroutineOnVideoADComplete(bSuccess, bComplete));
}

engine::Routine QVPfUIMenuMain::_CoroutineOnVideoADComplete(bool bSuccess, bool bComplete) {
    // Both flags are needed: a video that succeeds without being completed ends in the toast.
    if (bSuccess && bComplete) {
        _DoPlay();
        co_return;
    }
    menu::ShowToast(Define::TextMsgFailedToLoadVideoAD);
}

void QVPfUIMenuMain::_OnButtonSkipForSpecialLevel() {
    menu::PlayButtonClick();
    // The menu is up before the prepare step hands it the controller: without one the skip does nothing.
    ControllerGame* controller = _controller.get();
    if (!controller) return;
    // The clear is reported before GoToNextLevel, while the skipped level is still the current
    // one.
    if (Managers* holder = Managers::Instance(); holder && holder->Level())
        holder->Level()->NotifyCurrentLevelCleared(LevelManager::QVVirtualLevelType::MainPlay);
    controller->GoToNextLevel();
}

void QVPfUIMenuMain::_OnButtonSetting(QVPfUISimpleButton* /*btn*/) {
    menu::PlayButtonClick();
    if (ControllerGame* controller = _controller.get()) controller->OnButtonSettingFromPlay();
}

void QVPfUIMenuMain::_UpdateUILevel() {
    // The stored index counts from zero, so index 0 is shown as level 1.
    if (_textLevel) _textLevel->setText(std::to_string(GameState::Current().CurrentVirtualLevelIndex + 1));
}

void QVPfUIMenuMain::_UpdateUICoinText() {
    // Without an archive the counter keeps its last value instead of dropping to zero.
    if (ArchiveItems* items = menu::Items(); items && _uiMoney) _uiMoney->SetMoney(items->GetMoney());
}

void QVPfUIMenuMain::_UpdateUIGemText() {
    if (ArchiveItems* items = menu::Items(); items && _uiGem)
        _uiGem->SetMoney(static_cast<float>(items->GetGem()));
}

} // namespace game
