/*
 * Runs one yes/no question: the setters fill in the texts, ShowDialogBox stores the answer
 * callback and shows the panel, and a button click goes through _Answer, which reports the choice
 * and ends with DestroySelf. _Cleanup wipes texts, captions and callback, so an opener has to set
 * its texts again for each showing.
 */
#include "game/ui/dialog/QVPfUIAskYesNo.h"

#include "game/ui/dialog/DialogButtons.h"
#include "game/ui/dialog/DialogShowing.h"

namespace game {

void QVPfUIAskYesNo::awake() {
    if (!_pivot || !_rootScale || !_textTitle || !_textMessage || !_btnYes || !_btnNo) return;
    dialog::Bind(*this, _btnYes, [this] { _OnButtonYes(); });
    dialog::Bind(*this, _btnNo, [this] { _OnButtonNo(); });
    dialog::BindExitButtons(*this, _btnExit, _btnExitForBorder, [this] { _OnButtonExit(); });
}

void QVPfUIAskYesNo::onDestroy() {
    dialog::KillTween(_rootScale);
}

void QVPfUIAskYesNo::SetTitle(const std::string& text) {
    if (_textTitle) _textTitle->setText(text);
}

void QVPfUIAskYesNo::SetMessage(const std::string& text) {
    if (_textMessage) _textMessage->setText(text);
}

void QVPfUIAskYesNo::SetButtonTextYes(const std::string& text) {
    if (_btnYes) _btnYes->SetMainTitle(text);
}

void QVPfUIAskYesNo::SetButtonTextNo(const std::string& text) {
    if (_btnNo) _btnNo->SetMainTitle(text);
}

void QVPfUIAskYesNo::ShowDialogBox(bool withEffect, std::function<void(bool yes)> onExit) {
    // Without a callback there is nobody to receive the answer, so the dialog ends before it is
    // shown.
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    _OnExit = std::move(onExit);
    _ShowUI(true, withEffect);
}

void QVPfUIAskYesNo::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

void QVPfUIAskYesNo::_Answer(bool yes) {
    if (_OnExit) {
        // The copy keeps the callable alive during the call, even if the callback leads to
        // _Cleanup, which empties _OnExit.
        const std::function<void(bool)> onExit = _OnExit;
        onExit(yes);
    }
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIAskYesNo::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfUIAskYesNo::_Cleanup() {
    dialog::KillTween(_rootScale);
    _OnExit = nullptr;
    // Custom captions must not carry over to the next question, so the defaults return here.
    SetButtonTextYes(DefaultCaptionYes);
    SetButtonTextNo(DefaultCaptionNo);
    SetTitle("");
    SetMessage("");
    _ShowUI(false, false);
}

} // namespace game
