/*
 * Fills, shows and closes the collect dialog. The owner sets the texts and the icon, then calls
 * ShowUI with a callback; the button click runs that callback and gives the dialog back. _Cleanup
 * puts everything back to blank for the next use.
 */
#include "game/effect/ui/QVPfUIConfirmCollect.h"

#include "engine/core/GameObject.h"

namespace game {

void QVPfUIConfirmCollect::SetTitle(const std::string& str) {
    if (_textTitle) _textTitle->setText(str);
}

void QVPfUIConfirmCollect::SetDescription(const std::string& str) {
    if (_textDescription) _textDescription->setText(str);
}

void QVPfUIConfirmCollect::SetCollectItemCoin() {
    if (_rootCoinIcon) _rootCoinIcon->setActive(true);
    if (_rootGoldIcon) _rootGoldIcon->setActive(false);
}

void QVPfUIConfirmCollect::SetCollectItemGold() {
    if (_rootCoinIcon) _rootCoinIcon->setActive(false);
    if (_rootGoldIcon) _rootGoldIcon->setActive(true);
}

void QVPfUIConfirmCollect::ShowUI(std::function<void()> onExit) {
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    _OnExit = std::move(onExit);
    _ShowUI(true);
}

void QVPfUIConfirmCollect::_OnButtonClickCollect() {
    // _Cleanup drops the callback, so a click on a dialog that has been cleaned does nothing.
    if (!_OnExit) return;
    // The callback may take this dialog's place in the owner; keep it alive until it has run.
    std::function<void()> onExit = _OnExit;
    onExit();
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIConfirmCollect::_ShowUI(bool bShow) {
    if (_pivot) _pivot->gameObject().setActive(bShow);
}

void QVPfUIConfirmCollect::_Cleanup() {
    _OnExit = nullptr;
    _ShowUI(false);
    SetTitle("");
    SetDescription("");
    // The coin icon is the resting state; an owner that wants gold must ask for it on each use.
    SetCollectItemCoin();
}

} // namespace game
