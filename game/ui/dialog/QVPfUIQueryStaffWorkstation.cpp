/*
 * Opens the staff work-place dialog, listens to its two confirm events and its exit buttons, and
 * ends them all in _ProcessExit. ShowDialogBox stores the exit callback, prepares the staff panel
 * and begins the pause if asked; awake must have bound the buttons for a choice to arrive.
 * _ProcessExit restores the pause, reports the counter and machine id, then returns the dialog to
 * the pool, where _Cleanup drops the callback.
 */
#include "game/ui/dialog/QVPfUIQueryStaffWorkstation.h"

#include "engine/core/GameObject.h"
#include "game/ui/dialog/DialogButtons.h"

namespace game {

void QVPfUIQueryStaffWorkstation::awake() {
    if (!_pivot || !_rootScale || !_btnExit) return;
    dialog::BindExitButtons(*this, _btnExit, _btnExitForBorder,
                            [this] { _ProcessExit(QVInteractableType::QVType::None, 0); });
    if (!_staffItem) return;
    _staffItem->OnButtonConfirmSetCounter =
        boundArgs<QVInteractableType::QVType>(std::function<void(QVInteractableType::QVType)>(
            [this](QVInteractableType::QVType counter) { _ProcessExit(counter, 0); }));
    _staffItem->OnButtonConfirmSetMachine = boundArgs<std::uint64_t>(std::function<void(std::uint64_t)>(
        [this](std::uint64_t machine) { _ProcessExit(QVInteractableType::QVType::None, machine); }));
}

void QVPfUIQueryStaffWorkstation::ShowDialogBox(QVStaffType staff, bool pauseTimer, bool withEffect,
                                                ExitCallback onExit) {
    // Without a callback or a panel nothing is shown; a callback that was given still gets None
    // and 0, so the opener is not left waiting.
    if (!onExit || !_staffItem) {
        _OnExit = std::move(onExit);
        _ProcessExit(QVInteractableType::QVType::None, 0);
        return;
    }
    _staffItem->SetStaffType(staff);
    _OnExit = std::move(onExit);
    if (pauseTimer) _pause.Begin(engine());
    _ShowUI(true, withEffect);
}

void QVPfUIQueryStaffWorkstation::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

void QVPfUIQueryStaffWorkstation::_ProcessExit(QVInteractableType::QVType counter, std::uint64_t machineId) {
    _pause.Restore(engine());
    if (_OnExit) {
        // Calls a copy, because _Cleanup sets _OnExit to null and may run while the callback is
        // still executing.
        const ExitCallback onExit = _OnExit;
        onExit(counter, machineId);
    }
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryStaffWorkstation::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryStaffWorkstation::_Cleanup() {
    _pause.Restore(engine());
    dialog::KillTween(_rootScale);
    _OnExit = nullptr;
    _pause.Clear();
    _ShowUI(false, false);
}

} // namespace game
