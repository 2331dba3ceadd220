/*
 * Shows and hides the dialog by switching its pivot object, and redraws the line to the target on
 * each update while the dialog is started. ShowDialog stores the target and raises the flag that
 * update tests; Cleanup clears both. The setters write straight to their widgets, so they work
 * before or after ShowDialog.
 */
#include "game/ui/tutorial/QVPfUITutorialCheckoutChatDialog.h"

#include "engine/core/Engine.h"
#include "game/ui/tutorial/LineToScreenPoint.h"
#include "game/ui/tutorial/QVTutorialBase.h"

namespace game {

void QVPfUITutorialCheckoutChatDialog::awake() {
    _ShowPivot(false);
    if (_HasLineParts() && _pivot && _rootForImage && _iconPaymentType && _textDescription && _textPrice)
        _imageLine->rectTransform()->setSizeDelta(glm::vec2(0.0f, _imageLineWidth));
}

void QVPfUITutorialCheckoutChatDialog::_ShowPivot(bool bShow) {
    if (_pivot && _pivot->gameObject().activeSelf() != bShow) _pivot->gameObject().setActive(bShow);
}

void QVPfUITutorialCheckoutChatDialog::SetPaymentIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (_iconPaymentType) _iconPaymentType->sprite = std::move(sprite);
}

void QVPfUITutorialCheckoutChatDialog::SetDescription(const std::string& text) {
    if (_textDescription) _textDescription->setText(text);
}

void QVPfUITutorialCheckoutChatDialog::SetPriceText(const std::string& text) {
    if (_textPrice) _textPrice->setText(text);
}

void QVPfUITutorialCheckoutChatDialog::ShowDialog(engine::Transform* posDestination) {
    // A null target changes nothing: a dialog already shown keeps its old target.
    if (!posDestination) return;
    _targetObject = engine::Ref<engine::Transform>(posDestination);
    _ShowPivot(true);
    _flagStarted = true;
}

void QVPfUITutorialCheckoutChatDialog::update() {
    // Once the target is gone the line stays as last drawn, and the dialog remains visible until
    // Cleanup.
    if (!_flagStarted || !_targetObject || !_HasLineParts()) return;
    engine::RectTransform* line = _imageLine->rectTransform();
    engine::RectTransform* end = _imageEndCircle->rectTransform();
    if (!line || !end) return;
    DrawLineToScreenPoint(*_lineParent, *line, *end,
                          QVTutorialBase::UIPositionOfWorld(_targetObject->position()));
}

void QVPfUITutorialCheckoutChatDialog::Cleanup() {
    _ShowPivot(false);
    _flagStarted = false;
    _targetObject = engine::Ref<engine::Transform>();
    // Only the length goes to zero; the width is kept, so the next use does not begin with the old
    // line.
    if (_imageLine && _imageLine->rectTransform())
        _imageLine->rectTransform()->setSizeDelta(glm::vec2(0.0f, _imageLineWidth));
    SetPaymentIcon(nullptr);
    SetDescription("");
    SetPriceText("");
}

void QVPfUITutorialCheckoutChatDialog::DestroySelf(float, float) {
    engine().destroy(&gameObject());
}

} // namespace game
