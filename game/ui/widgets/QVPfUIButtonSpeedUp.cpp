/*
 * Drives a main button that folds a panel of two speed buttons in and out. awake() binds the three
 * buttons to private handlers, which all end in _ShowSpeedPanel() or _HideSpeedPanel(); update()
 * folds the panel on an outside press. _speedupButtonShown guards both methods and changes as soon
 * as one begins, before its tween ends. Each tween is preceded by _KillPanelTweens(), so that only
 * one drives the panel's scale.
 */
#include "game/ui/widgets/QVPfUIButtonSpeedUp.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/util/MyHelper.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

void QVPfUIButtonSpeedUp::awake() {
    // All six references are needed: if one is missing, no button is bound and _MyAwake() is not
    // called.
    if (!_pivot || !_btnSelf || !_textTitle || !_textValue1 || !_btnSpeedUpX1 || !_btnSpeedUpX2) return;
    using ButtonCallback = QVPfUISimpleButton::Callback;
    _btnSelf->OnButtonClicked =
        boundArgs<QVPfUISimpleButton*>(ButtonCallback([this](QVPfUISimpleButton*) { _OnButtonSelf(); }));
    // The lambda reads the member at the press, so a screen may assign or replace its callback
    // after awake.
    _btnSpeedUpX1->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        ButtonCallback([this](QVPfUISimpleButton*) { _OnButtonSpeed(OnButtonClickedSpeed1); }));
    _btnSpeedUpX2->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        ButtonCallback([this](QVPfUISimpleButton*) { _OnButtonSpeed(OnButtonClickedSpeed2); }));
    _btnSpeedUpX1->SetMainTitle("x1");
    _btnSpeedUpX2->SetMainTitle("x2");
    _MyAwake();
    // Marked shown and folded without effect, so the panel starts hidden.
    _speedupButtonShown = true;
    // The flag has to be true first, because _HideSpeedPanel() returns at once for a panel that is
    // not shown.
    _HideSpeedPanel(false);
}

void QVPfUIButtonSpeedUp::update() {
    // The flag is tested first, so the GUI raycast is made only while the panel is open.
    if (_speedupButtonShown && _PressedOutside()) _HideSpeedPanel(true);
}

// Finds a press that began this frame, from the mouse or else from a touch, and tests what lies on
// top at that point.
bool QVPfUIButtonSpeedUp::_PressedOutside() const {
    const engine::Input& input = engine::Input::of(engine());
    glm::vec2 position;
    if (input.getMouseButtonDown(0)) {
        position = glm::vec2(input.mousePosition());
    } else {
        bool began = false;
        // Stops at the first touch that began this frame; other new touches are not tested.
        for (int i = 0; i < input.touchCount() && !began; ++i) {
            const engine::Touch touch = input.getTouch(i);
            if (touch.phase != engine::TouchPhase::Began) continue;
            position = touch.position;
            began = true;
        }
        if (!began) return false;
    }
    const auto& hits = MyHelper::RaycastAllGui(position);
    // A press that hits no GUI object counts as outside.
    if (hits.empty() || !hits.front().gameObject) return true;
    const engine::Transform& top = hits.front().gameObject->transform();
    // Only the topmost hit counts, so a press on something covering the widget is outside. A press
    // on the main button is inside and is left to its own click; folding here too would make that
    // click open the panel again.
    return !(&top == &transform() || top.isChildOf(&transform()));
}

void QVPfUIButtonSpeedUp::_OnButtonSelf() {
    if (_speedupButtonShown)
        _HideSpeedPanel(true);
    else
        _ShowSpeedPanel(true);
}

void QVPfUIButtonSpeedUp::_OnButtonSpeed(const Callback& callback) {
    _HideSpeedPanel(true);
    // The parameter refers to a member of this widget, which the callback may reassign while it
    // runs; the copy keeps the running function alive.
    const Callback current = callback;
    if (current) current(this);
}

void QVPfUIButtonSpeedUp::_ShowSpeedPanel(bool withEffect) {
    if (!_rootSpeedButton || _speedupButtonShown) return;
    _speedupButtonShown = true;
    _rootSpeedButton->gameObject().setActive(true);
    _ShowSideTexts(false);
    // Also sets the scale to _scaleShow, so the branch without effect needs no scaling of its own.
    _KillPanelTweens();
    if (!withEffect) {
        _ShowSpeedButtons(true);
        return;
    }
    engine::Transform& panel = _rootSpeedButton->transform();
    // Must follow _KillPanelTweens(), which would put the full scale back.
    panel.setLocalScale(_scaleHide);
    // OutBack goes a little past the full scale and settles back. The speed buttons appear only
    // when the panel has finished unfolding.
    engine::TweenManager::of(engine())
        .tweenLocalScale(panel, _scaleShow, PanelDuration)
        .setEase(engine::Ease::OutBack)
        .onComplete([this] { _ShowSpeedButtons(true); }, this);
}

void QVPfUIButtonSpeedUp::_HideSpeedPanel(bool withEffect) {
    if (!_rootSpeedButton || !_speedupButtonShown) return;
    _speedupButtonShown = false;
    _KillPanelTweens();
    // The buttons go at once, so only the bare panel is seen shrinking.
    _ShowSpeedButtons(false);
    if (!withEffect) {
        _rootSpeedButton->gameObject().setActive(false);
        return;
    }
    // Starts from _scaleShow, even when the panel was still unfolding. The object stays active
    // until the tween completes, or the folding would not be seen.
    engine::TweenManager::of(engine())
        .tweenLocalScale(_rootSpeedButton->transform(), _scaleHide, PanelDuration)
        .onComplete(
            [this] {
                // Checked again because this runs later, when the panel may be gone.
                if (_rootSpeedButton) _rootSpeedButton->gameObject().setActive(false);
                _ShowSideTexts(true);
            },
            this);
}

void QVPfUIButtonSpeedUp::_KillPanelTweens() {
    if (!_rootSpeedButton) return;
    KillTweensOfObject(_rootSpeedButton->transform());
    // A killed tween leaves the scale part way, so it is put back to full for whatever comes next.
    _rootSpeedButton->transform().setLocalScale(_scaleShow);
}

void QVPfUIButtonSpeedUp::_ShowSideTexts(bool bShow) {
    if (_textTitle) _textTitle->gameObject().setActive(bShow);
    if (_textValue1) _textValue1->gameObject().setActive(bShow);
}

void QVPfUIButtonSpeedUp::_ShowSpeedButtons(bool bShow) {
    if (_btnSpeedUpX1) _btnSpeedUpX1->ShowObject(bShow, false);
    if (_btnSpeedUpX2) _btnSpeedUpX2->ShowObject(bShow, false);
}

// This and the setters below pass the call on to a child and do nothing when that child is not
// set.
void QVPfUIButtonSpeedUp::SetSelfButtonMainTitle(const std::string& text) {
    if (_btnSelf) _btnSelf->SetMainTitle(text);
}

void QVPfUIButtonSpeedUp::SetSelfButtonDescription1(const std::string& text) {
    if (_btnSelf) _btnSelf->SetDescription1(text);
}

void QVPfUIButtonSpeedUp::SetSelfButtonDescription2(const std::string& text) {
    if (_btnSelf) _btnSelf->SetDescription2(text);
}

void QVPfUIButtonSpeedUp::SetTextTitle(const std::string& text) {
    if (_textTitle) _textTitle->setText(text);
}

void QVPfUIButtonSpeedUp::SetTextValue1(const std::string& text) {
    if (_textValue1) _textValue1->setText(text);
}

void QVPfUIButtonSpeedUp::SetEnabled(bool bEnabled) {
    if (_btnSelf) _btnSelf->SetEnabled(bEnabled);
}

void QVPfUIButtonSpeedUp::SetSelfIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (_btnSelf) _btnSelf->SetIcon(std::move(sprite));
}

void QVPfUIButtonSpeedUp::ShowSelfIcon(bool bShow) {
    if (_btnSelf) _btnSelf->ShowIcon(bShow);
}

void QVPfUIButtonSpeedUp::ShowButton1Icon(bool bShow) {
    if (_btnSpeedUpX1) _btnSpeedUpX1->ShowIcon(bShow);
}

void QVPfUIButtonSpeedUp::ShowButton2Icon(bool bShow) {
    if (_btnSpeedUpX2) _btnSpeedUpX2->ShowIcon(bShow);
}

void QVPfUIButtonSpeedUp::ShowMainTitle(bool bShow) {
    if (_btnSelf) _btnSelf->ShowMainTitle(bShow);
}

void QVPfUIButtonSpeedUp::ShowObject(bool bShow, bool withEffect) {
    // Showing a widget that is already shown ends here, so the click effect is not replayed.
    if (!_pivot || _pivot->gameObject().activeSelf() == bShow) return;
    _pivot->gameObject().setActive(bShow);
    if (bShow && withEffect) StartButtonClickFX();
}

void QVPfUIButtonSpeedUp::StartButtonClickFX() {
    if (_btnSelf) _btnSelf->StartButtonClickFX();
}

} // namespace game
