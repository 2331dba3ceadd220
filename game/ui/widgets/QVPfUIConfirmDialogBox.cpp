/*
 * Runs one question from showing to answer. `awake` ties both buttons to `_OnButton`;
 * `ShowDialogBox` then stores the callback, writes a result code into the buttons, optionally
 * stops game time and makes the panel visible. A press reads the code back from the button,
 * restores the time scale, calls the callback and gives the box up through `DestroySelf`.
 * `_Cleanup` returns the box to a neutral state, so the next showing starts without the old
 * callback, texts, scale or pause.
 */
#include "game/ui/widgets/QVPfUIConfirmDialogBox.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/config/Define.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

// Tests the six described references together; `awake` wires neither button if one of them is
// unset.
bool QVPfUIConfirmDialogBox::_HasRequiredParts() const {
    return _pivot && _rootScale && _textTitle && _textDescription && _btnOK && _btnCancel;
}

void QVPfUIConfirmDialogBox::awake() {
    if (!_HasRequiredParts()) return;
    _btnOK->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonOK(b); }));
    _btnCancel->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonCancel(b); }));
}

void QVPfUIConfirmDialogBox::onDestroy() {
    _KillTweens();
}

void QVPfUIConfirmDialogBox::SetTitle(const std::string& title) {
    if (_textTitle) _textTitle->setText(title);
}

void QVPfUIConfirmDialogBox::SetDescription(const std::string& message) {
    if (_textDescription) _textDescription->setText(message);
}

void QVPfUIConfirmDialogBox::ShowDialogBox(const std::string& title, const std::string& message,
                                           QVButtonStyle buttonStyle, bool pauseTimer, bool withEffect,
                                           ExitCallback onExit) {
    // Tested here as well as in the other overload, so that a showing without a callback leaves
    // the texts untouched.
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    SetTitle(title);
    SetDescription(message);
    ShowDialogBox(buttonStyle, pauseTimer, withEffect, std::move(onExit));
}

void QVPfUIConfirmDialogBox::ShowDialogBox(QVButtonStyle buttonStyle, bool pauseTimer, bool withEffect,
                                           ExitCallback onExit) {
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    // Runs before the box becomes visible, so captions and result codes already match the question
    // when a press can arrive.
    _ApplyButtonStyle(buttonStyle);
    _OnExit = std::move(onExit);
    _pauseTimer = pauseTimer;
    if (_pauseTimer) {
        // Pauses do not nest: a second pausing box saves the 0 of the first.
        _previousTimeScale = engine().time().timeScale;
        // The pop-in still plays at scale 0 because its tween is set to unscaled time.
        engine().setTimeScale(0.0f);
    }
    _Show(withEffect);
}

void QVPfUIConfirmDialogBox::_ApplyButtonStyle(QVButtonStyle buttonStyle) {
    if (!_btnOK || !_btnCancel) return;
    // Sets text and result code together, since `_OnButton` knows a button's meaning just from
    // `CustomDataInt`. With `Button_YesNo` the OK button carries 2 (`IDYes`) and the cancel button
    // 3 (`IDNo`).
    auto caption = [](QVPfUISimpleButton& button, const char* text, QVButtonValue value) {
        button.SetMainTitle(text);
        button.CustomDataInt = static_cast<int>(value);
    };
    switch (buttonStyle) {
    case QVButtonStyle::Button_OK:
        _btnOK->ShowObject(true, false);
        // A pooled box may have shown two buttons last time, so the second one is hidden
        // explicitly.
        _btnCancel->ShowObject(false, false);
        caption(*_btnOK, Define::TextButtonCaptionOK, QVButtonValue::IDOK);
        break;
    case QVButtonStyle::Button_OKCancel:
        _btnOK->ShowObject(true, false);
        _btnCancel->ShowObject(true, false);
        caption(*_btnOK, Define::TextButtonCaptionOK, QVButtonValue::IDOK);
        caption(*_btnCancel, Define::TextButtonCaptionCancel, QVButtonValue::IDCancel);
        break;
    case QVButtonStyle::Button_YesNo:
        _btnOK->ShowObject(true, false);
        _btnCancel->ShowObject(true, false);
        caption(*_btnOK, Define::TextButtonCaptionYes, QVButtonValue::IDYes);
        caption(*_btnCancel, Define::TextButtonCaptionNo, QVButtonValue::IDNo);
        break;
    }
}

void QVPfUIConfirmDialogBox::_Show(bool withEffect) {
    if (_pivot) _pivot->gameObject().setActive(true);
    if (!_rootScale) return;
    // A pop-in left over from an earlier showing would keep writing the scale and override the
    // values set below.
    _KillTweens();
    engine::Transform& panel = _rootScale->transform();
    if (!withEffect) {
        panel.setLocalScale(glm::vec3(1.0f));
        return;
    }
    panel.setLocalScale(glm::vec3(0.0f));
    // Grows the panel from 0 to 1 over `PopInDuration`; `OutBack` overshoots 1 slightly before
    // settling there.
    engine::TweenManager::of(engine())
        .tweenLocalScale(panel, glm::vec3(1.0f), PopInDuration)
        .setEase(engine::Ease::OutBack)
        .setUnscaledTime();
}

void QVPfUIConfirmDialogBox::_OnButton(QVPfUISimpleButton* button) {
    // Once `_Cleanup` has cleared the callback, a late press ends here and no result is reported.
    if (!_OnExit || !button) return;
    const auto result = static_cast<QVButtonValue>(button->CustomDataInt);
    // Restored ahead of the callback, so its code already runs with the earlier time scale.
    if (_pauseTimer) engine().setTimeScale(_previousTimeScale);
    // The call goes through a local copy: if the callback itself leads to `_Cleanup`, `_OnExit` is
    // cleared while the copy stays valid until the call returns.
    const ExitCallback onExit = _OnExit;
    onExit(result);
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIConfirmDialogBox::DestroySelf(float delay, float durationEffect) {
    QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
}

void QVPfUIConfirmDialogBox::_Cleanup() {
    // Covers a box that goes back without a button press, which would otherwise leave the game
    // paused. It has to come before the two pause fields are reset below.
    if (_pauseTimer) engine().setTimeScale(_previousTimeScale);
    _KillTweens();
    _pauseTimer = false;
    _previousTimeScale = 1.0f;
    _OnExit = nullptr;
    if (_pivot) _pivot->gameObject().setActive(false);
    // Follows the tween kill, so a half-finished pop-in can't change the scale again.
    if (_rootScale) _rootScale->transform().setLocalScale(glm::vec3(1.0f));
    SetTitle("");
    SetDescription("");
}

void QVPfUIConfirmDialogBox::_KillTweens() {
    if (_rootScale) KillTweensOfObject(_rootScale->transform());
}

} // namespace game
