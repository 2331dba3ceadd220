/*
 * Asks a question with two answers. ShowDialogBox stores the callback, picks the energy or money
 * look and shows the window; either kind of button then ends in _Answer, which reports the choice
 * and closes. Cleanup drops the callback, so a reused object does not answer its previous caller.
 */
#include "game/ui/dialog/QVPfUIGuideNotEnoughEnergy.h"

#include "engine/core/Engine.h"
#include "game/managers/Managers.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/dialog/DialogButtons.h"
#include "game/ui/dialog/DialogShowing.h"

namespace game {

void QVPfUIGuideNotEnoughEnergy::awake() {
    // A template lacking one of these three gets no handlers at all, not even on its exit buttons.
    if (!_pivot || !_rootScale || !_btnMoveToBank) return;
    dialog::Bind(*this, _btnMoveToBank, [this] { _OnButtonMoveToBank(); });
    dialog::BindExitButtons(*this, _btnExit, _btnExitForBorder, [this] { _OnButtonExit(); });
}

void QVPfUIGuideNotEnoughEnergy::onDestroy() {
    dialog::KillTween(_rootScale);
}

void QVPfUIGuideNotEnoughEnergy::SetReasonText(const std::string& reason) {
    for (const auto& label : _textReason)
        if (label) label->setText(reason);
}

void QVPfUIGuideNotEnoughEnergy::ShowDialogBox(bool isEnergy, bool withEffect,
                                               std::function<void(bool toBank)> onExit) {
    // Without a callback there is nobody to answer, so the dialog closes before anything is shown.
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    _OnExit = std::move(onExit);
    _SetModeEnergy(isEnergy);
    _ShowUI(true, withEffect);
}

void QVPfUIGuideNotEnoughEnergy::_SetModeEnergy(bool isEnergy) {
    if (_rootEnergy) _rootEnergy->setActive(isEnergy);
    if (_rootMoney) _rootMoney->setActive(!isEnergy);
    if (_textTitle && QVLocaleHandler::HasInstance())
        _textTitle->setText(
            QVLocaleHandler::Instance().GetLocalizedString(isEnergy ? TitleEnergy : TitleMoney));
}

void QVPfUIGuideNotEnoughEnergy::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

void QVPfUIGuideNotEnoughEnergy::_Answer(bool toBank) {
    if (_OnExit) {
        // Calls a copy because the callback may itself lead to cleanup, which clears _OnExit; a
        // std::function must not be destroyed while it is running. Closing comes after the call,
        // so the callback still finds the dialog open unless it closes it itself.
        const std::function<void(bool)> onExit = _OnExit;
        onExit(toBank);
    }
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIGuideNotEnoughEnergy::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    if (Managers::HasInstance())
        QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
    else
        engine().destroy(&gameObject());
}

void QVPfUIGuideNotEnoughEnergy::_Cleanup() {
    dialog::KillTween(_rootScale);
    _OnExit = nullptr;
    _ShowUI(false, false);
}

} // namespace game
