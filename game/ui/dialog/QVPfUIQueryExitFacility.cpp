/*
 * Slides a leave button into view, runs the opener's action when it is pressed and then returns
 * the dialog to its pool. ShowDialogBox stores the action type, its parameter and the exit
 * callback; the press hands the first two to the action handler and ends in _ProcessExit. _Cleanup
 * drops all of this, so the next showing starts empty.
 */
#include "game/ui/dialog/QVPfUIQueryExitFacility.h"

#include "game/managers/Managers.h"
#include "game/ui/dialog/DialogButtons.h"
#include "game/ui/dialog/SlideButton.h"

namespace game {

void QVPfUIQueryExitFacility::awake() {
    if (!_pivot || !_rootScale || !_btnExitFacility) return;
    dialog::Bind(*this, _btnExitFacility, [this] { _OnButtonExitFacility(); });
    _VerifyAwake();
}

void QVPfUIQueryExitFacility::onDestroy() {
    dialog::KillTween(_rootScale);
    dialog::SlideButton::KillTween(_btnExitFacility, _posButtonCloseStore);
}

void QVPfUIQueryExitFacility::_VerifyAwake() {
    dialog::SlideButton::Verify(_awakeVerified, _btnExitFacility, _posButtonCloseStore, _posButtonHideOffset);
}

void QVPfUIQueryExitFacility::ShowDialogBox(QVInteractableType::QVInteractionType actionType,
                                            std::any actionParam, ExitCallback onExit) {
    // Verified here as well as in awake, so the button's positions are ready whichever of the two
    // runs first; _awakeVerified is shared by both calls.
    _VerifyAwake();
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    _onExit = std::move(onExit);
    _actionType = actionType;
    _actionParameter = std::move(actionParam);
    _ShowUI(true, false);
    _ShowButton(true, true);
}

bool QVPfUIQueryExitFacility::TryToShowTutorialHandClick() {
    // A pointer that is still held blocks a second one, so repeated calls return false until it is
    // cleared.
    if (!Managers::HasInstance() || !_btnExitFacility || _tutorialTap) return false;
    engine::Component* tap = dialog::ShowTapPointerOn(*_btnExitFacility, nullptr);
    _tutorialTap = engine::Ref<engine::Component>(tap);
    return tap != nullptr;
}

void QVPfUIQueryExitFacility::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

void QVPfUIQueryExitFacility::_ShowButton(bool bShow, bool withEffect) {
    dialog::SlideButton::Show(_btnExitFacility, _posButtonCloseStore, _posButtonHideOffset, bShow,
                              withEffect);
}

void QVPfUIQueryExitFacility::_OnButtonExitFacility() {
    dialog::ClearTapPointer(_tutorialTap);
    if (OnButtonExitFacility) {
        // Called through a copy, because the handler may lead to _Cleanup, which empties the
        // member while the call is still running.
        const ActionHandler handler = OnButtonExitFacility;
        handler(_actionType, _actionParameter);
    }
    _ProcessExit();
}

void QVPfUIQueryExitFacility::_ProcessExit() {
    if (_onExit) {
        const ExitCallback onExit = _onExit;
        onExit(this);
    }
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryExitFacility::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryExitFacility::_Cleanup() {
    _actionType = QVInteractableType::QVInteractionType::None;
    _actionParameter.reset();
    OnButtonExitFacility = nullptr;
    _onExit = nullptr;
    // The tween is stopped before the root is hidden, so it cannot go on scaling a hidden dialog.
    dialog::KillTween(_rootScale);
    _ShowUI(false, false);
    _ShowButton(false, false);
    dialog::ClearTapPointer(_tutorialTap);
}

} // namespace game
