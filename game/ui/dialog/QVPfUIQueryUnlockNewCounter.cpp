/*
 * Runs the dialog offered at a closed counter, from showing to its return to the pool. Unlock
 * calls the unlock handler and then joins the same _ProcessExit that the exit buttons use, so the
 * exit callback follows in both cases. The handler is set separately from ShowDialogBox, and
 * _Cleanup drops it with the callback and the counter type.
 */
#include "game/ui/dialog/QVPfUIQueryUnlockNewCounter.h"

#include "game/ui/dialog/DialogButtons.h"

namespace game {

void QVPfUIQueryUnlockNewCounter::awake() {
    if (!_pivot || !_rootScale || !_imgIcon || !_btnUnlock) return;
    dialog::Bind(*this, _btnUnlock, [this] { _OnButtonUnlock(); });
    dialog::BindExitButtons(*this, _btnExit, _btnExitForBorder, [this] { _OnButtonExit(); });
}

void QVPfUIQueryUnlockNewCounter::ShowDialogBox(QVInteractableType::QVType type, bool pauseTimer,
                                                bool withEffect, std::function<void()> onExit) {
    // An opener without a callback gets no dialog: it returns to the pool before the pause begins
    // or the type is stored.
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    _OnExit = std::move(onExit);
    if (pauseTimer) _pause.Begin(engine());
    _currentUnlockType = type;
    _ShowUI(true, withEffect);
}

glm::vec3 QVPfUIQueryUnlockNewCounter::GetCenterPosition() const {
    return _pointCenter ? _pointCenter->transform().position() : transform().position();
}

void QVPfUIQueryUnlockNewCounter::_OnButtonUnlock() {
    if (OnButtonUnlock) {
        const UnlockHandler unlock = OnButtonUnlock;
        unlock(this);
    }
    _ProcessExit();
}

void QVPfUIQueryUnlockNewCounter::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

void QVPfUIQueryUnlockNewCounter::_ProcessExit() {
    _pause.Restore(engine());
    if (_OnExit) {
        const std::function<void()> onExit = _OnExit;
        onExit();
    }
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryUnlockNewCounter::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryUnlockNewCounter::_Cleanup() {
    _pause.Restore(engine());
    dialog::KillTween(_rootScale);
    _OnExit = nullptr;
    // A handler left here would fire for the next opener that sets none.
    OnButtonUnlock = nullptr;
    _currentUnlockType = QVInteractableType::QVType::None;
    _pause.Clear();
    _ShowUI(false, false);
}

} // namespace game
