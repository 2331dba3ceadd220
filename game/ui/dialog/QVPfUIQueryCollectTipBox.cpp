/*
 * Offers the tips in a box in return for watching a rewarded ad. ShowDialogBox keeps the amounts,
 * the box and the callback, pauses time if asked and fills in the texts. The ad button hands the
 * request to Managers, and the result comes back to _OnRewardAD. _ProcessExit then lifts the
 * pause, reports the answer together with the box and closes.
 */
#include "game/ui/dialog/QVPfUIQueryCollectTipBox.h"

#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/dialog/DialogButtons.h"

namespace game {

void QVPfUIQueryCollectTipBox::awake() {
    if (!_pivot || !_rootScale || !_btnCollectByAD) return;
    dialog::Bind(*this, _btnCollectByAD, [this] { _OnButtonCollectByAD(); });
    dialog::BindExitButtons(*this, _btnExit, _btnExitForBorder, [this] { _OnButtonExit(); });
}

void QVPfUIQueryCollectTipBox::ShowDialogBox(float currentTip, float maxTip, engine::Component* tipBox,
                                             bool pauseTimer, bool withEffect, ExitCallback onExit) {
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    _OnExit = std::move(onExit);
    _currentTip = currentTip;
    _maxTip = maxTip;
    // Kept so that the answer can name the box, which spares the caller from remembering which one
    // it asked about.
    _tipBox = engine::Ref<engine::Component>(tipBox);
    // Pausing comes after the callback check, so the early return leaves no pause behind.
    if (pauseTimer) _pause.Begin(engine());
    _UpdateUI();
    _ShowUI(true, withEffect);
}

void QVPfUIQueryCollectTipBox::_UpdateUI() {
    if (!QVLocaleHandler::HasInstance()) return;
    const QVLocaleHandler& locale = QVLocaleHandler::Instance();
    // The colour markup encloses only the amount; the label before it keeps the text's own colour.
    if (_textTotalTips)
        _textTotalTips->setText(locale.GetLocalizedString("TextTotalTip") + ": <#ffff00>" +
                                AfxGlobal::PriceToString(_currentTip, false, true, true) + "</color>");
    if (_textMaxTips)
        _textMaxTips->setText(locale.GetLocalizedString("TextMAX") + ": " +
                              AfxGlobal::PriceToString(_maxTip, false, true, true));
}

void QVPfUIQueryCollectTipBox::_OnButtonCollectByAD() {
    Managers* holder = Managers::Instance();
    if (!holder) return;
    // The lambda holds a plain this pointer, so the dialog object has to exist for as long as the
    // callback can be called.
    holder->ShowRewardADWrapper(
        QVRewardElement::QVRewardADType::CollectTipBox, std::any(),
        boundArgs<bool, bool, QVRewardElement::QVRewardADType, std::any>(RewardADCallback(
            [this](bool success, bool complete, QVRewardElement::QVRewardADType adType, std::any value) {
                _OnRewardAD(success, complete, adType, std::move(value));
            })));
}

void QVPfUIQueryCollectTipBox::_OnRewardAD(bool success, bool complete,
                                           QVRewardElement::QVRewardADType adType, std::any /*value*/) {
    // All three conditions must hold. After a failed or unfinished ad the dialog stays open, and
    // the player can try again or leave.
    if (success && complete && adType == QVRewardElement::QVRewardADType::CollectTipBox) _ProcessExit(true);
}

void QVPfUIQueryCollectTipBox::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

void QVPfUIQueryCollectTipBox::_ProcessExit(bool success) {
    // Time is restored before the answer, so the callback runs with the pause already lifted.
    _pause.Restore(engine());
    if (_OnExit) {
        // Calls a copy, because closing the dialog from inside the callback would lead to _Cleanup
        // emptying _OnExit while it runs.
        const ExitCallback onExit = _OnExit;
        onExit(success, _tipBox.get());
    }
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryCollectTipBox::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryCollectTipBox::_Cleanup() {
    // Repeated here for closings that bypass _ProcessExit, such as a direct DestroySelf, which
    // would otherwise leave the game paused.
    _pause.Restore(engine());
    dialog::KillTween(_rootScale);
    _OnExit = nullptr;
    _currentTip = 0.0f;
    // Lets go of the box so that an idle pooled dialog does not keep referring to it.
    _tipBox = engine::Ref<engine::Component>();
    _pause.Clear();
    _ShowUI(false, false);
}

} // namespace game
