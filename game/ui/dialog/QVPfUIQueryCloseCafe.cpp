/*
 * Shows a single button that slides in and reports presses through OnButtonCloseStore.
 * ShowDialogBox prepares the button's positions, shows the root, starts the slide and may add a
 * tutorial pointer. A press removes the pointer and runs the handler but does not close the
 * dialog; cleanup undoes all of this when the object is given back.
 */
#include "game/ui/dialog/QVPfUIQueryCloseCafe.h"

#include "game/managers/Managers.h"
#include "game/ui/dialog/DialogButtons.h"
#include "game/ui/dialog/DialogServices.h"
#include "game/ui/dialog/SlideButton.h"
#include "game/ui/tutorial/QVTutorialID.h"

namespace game {

void QVPfUIQueryCloseCafe::awake() {
    if (!_pivot || !_rootScale || !_btnCloseStore) return;
    dialog::Bind(*this, _btnCloseStore, [this] { _OnButtonCloseStore(); });
    // ShowDialogBox makes the same call, so the button's setup is in place before its first slide
    // whichever of the two runs first.
    _VerifyAwake();
}

void QVPfUIQueryCloseCafe::onDestroy() {
    dialog::KillTween(_rootScale);
    dialog::SlideButton::KillTween(_btnCloseStore, _posButtonCloseStore);
}

void QVPfUIQueryCloseCafe::_VerifyAwake() {
    dialog::SlideButton::Verify(_awakeVerified, _btnCloseStore, _posButtonCloseStore, _posButtonHideOffset);
}

void QVPfUIQueryCloseCafe::ShowDialogBox(bool /*pauseTimer*/,
                                         std::function<void(IQVPfUIQueryCloseCafe*)> onExit) {
    _VerifyAwake();
    // The callback is only tested for presence and is not kept.
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    // The root appears without an effect, leaving the slide as the only motion.
    _ShowUI(true, false);
    _ShowButton(true, true);
    _TryToShowTutorialHandClick();
}

void QVPfUIQueryCloseCafe::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

void QVPfUIQueryCloseCafe::_ShowButton(bool bShow, bool withEffect) {
    dialog::SlideButton::Show(_btnCloseStore, _posButtonCloseStore, _posButtonHideOffset, bShow, withEffect);
}

void QVPfUIQueryCloseCafe::_TryToShowTutorialHandClick() {
    ArchiveManager* archive = dialog::Archive();
    if (!archive || !_btnCloseStore || _tutorialTap) return;
    ArchiveTutorial& tutorials = archive->Tutorial();
    // The pointer is for the first time only: once the archive holds a nonzero count, later
    // showings skip it.
    if (tutorials.GetTutorialShowCountForTutorialID(QVTutorialID::CloseStore_CloseButton) != 0) return;
    engine::Component* tap = dialog::ShowTapPointerOn(*_btnCloseStore, nullptr);
    // Counting waits until a pointer really exists, so a failed attempt leaves the count at 0 and
    // the next showing tries again.
    if (!tap) return;
    _tutorialTap = engine::Ref<engine::Component>(tap);
    tutorials.AddTutorialShowCountForTutorialID(QVTutorialID::CloseStore_CloseButton, 1, true);
}

void QVPfUIQueryCloseCafe::_OnButtonCloseStore() {
    dialog::ClearTapPointer(_tutorialTap);
    if (OnButtonCloseStore) {
        // Calls a copy, since a handler that closes the dialog leads to _Cleanup, which empties
        // OnButtonCloseStore during the call.
        const std::function<void()> handler = OnButtonCloseStore;
        handler();
    }
}

void QVPfUIQueryCloseCafe::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryCloseCafe::_Cleanup() {
    OnButtonCloseStore = nullptr;
    dialog::KillTween(_rootScale);
    _ShowUI(false, false);
    _ShowButton(false, false);
    dialog::ClearTapPointer(_tutorialTap);
}

} // namespace game
