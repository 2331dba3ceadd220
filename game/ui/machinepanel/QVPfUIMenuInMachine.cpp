/*
 * Drives a panel with two buttons, whose presses go through _Report to the handler set at that
 * moment, along with the connected machine. ShowDialog ties the panel to a machine and slides it
 * in. HideDialog starts the slide out and tells the exit handler without waiting, and _OnHidden
 * gives the panel up when the slide is over. Cleanup unties it from the machine.
 */
#include "game/ui/machinepanel/QVPfUIMenuInMachine.h"

#include "engine/core/Engine.h"

namespace game {

// Sets the slide's pivots and offset from the panel's fields each time, so a call made through it
// works with their current values.
MachinePanelSlide& QVPfUIMenuInMachine::_Slide() {
    _slide.pivotShow = _pivotShow;
    _slide.pivotMove = _pivotMove;
    _slide.hideOffset = _posMainUIHide;
    return _slide;
}

void QVPfUIMenuInMachine::awake() {
    if (!_pivotShow || !_pivotMove || !_btnClearSelectedMenu || !_btnRefreshMakingMenu) return;
    // The menu panel reports its presses whether or not it is showing.
    _btnClearSelectedMenu->OnButtonClicked = [this](QVPfUISimpleButton* b) {
        _Report(OnButtonClearSelectedMenu, b);
    };
    _btnRefreshMakingMenu->OnButtonClicked = [this](QVPfUISimpleButton* b) {
        _Report(OnButtonRefreshMakingMenu, b);
    };
    _VerifyAwake();
}

void QVPfUIMenuInMachine::onDestroy() {
    _Slide().KillTween(engine());
}

void QVPfUIMenuInMachine::_VerifyAwake() {
    _Slide().VerifyAwake(_isShowing);
}

// The handler is a reference to the member, read when the press comes, so one set after awake is
// still used.
void QVPfUIMenuInMachine::_Report(const ButtonHandler& handler, QVPfUISimpleButton* button) {
    if (!handler) return;
    // A handler that sets a new one during the call would otherwise destroy the callable it is
    // running in.
    auto call = handler;
    // Presses are reported outside a showing too, when no machine may be connected, so a handler
    // has to allow for null.
    call(this, _connectedMachine.get(), button);
}

void QVPfUIMenuInMachine::EnableButton_ClearSelectedMenu(bool enabled) {
    if (_btnClearSelectedMenu) _btnClearSelectedMenu->SetEnabled(enabled);
}

void QVPfUIMenuInMachine::EnableButton_RefreshMakingMenu(bool enabled) {
    if (_btnRefreshMakingMenu) _btnRefreshMakingMenu->SetEnabled(enabled);
}

void QVPfUIMenuInMachine::ShowDialog(engine::Component* machine, ExitHandler onExit) {
    if (_isShowing || !machine) return;
    _VerifyAwake();
    if (!_pivotShow || !_pivotMove) return;
    _connectedMachine = engine::Ref<engine::Component>(machine);
    _onExit = std::move(onExit);
    MachinePanelSlide& slide = _Slide();
    // Ends a slide out still under way, whose _OnHidden would otherwise switch off and give up the
    // panel just shown.
    slide.KillTween(engine());
    _pivotShow->gameObject().setActive(true);
    slide.SlideIn(engine());
    _isShowing = true;
    RefreshListView();
}

void QVPfUIMenuInMachine::HideDialog() {
    if (!_isShowing) return;
    _VerifyAwake();
    if (!_pivotShow || !_pivotMove || !_pivotShow->gameObject().activeSelf()) return;
    MachinePanelSlide& slide = _Slide();
    slide.KillTween(engine());
    // Comes before the exit handler, so a HideDialog call from inside it stops at the first check.
    _isShowing = false;
    slide.SlideOut(engine(), this, [this] { _OnHidden(); });
    if (_onExit) {
        auto onExit = _onExit;
        onExit(this, _connectedMachine.get());
    }
}

void QVPfUIMenuInMachine::_OnHidden() {
    if (_pivotShow) _pivotShow->gameObject().setActive(false);
    DestroySelf(0.0f, 0.0f);
}

// Drops the exit handler without calling it.
void QVPfUIMenuInMachine::Cleanup() {
    _isShowing = false;
    _connectedMachine = engine::Ref<engine::Component>();
    _onExit = nullptr;
}

} // namespace game
