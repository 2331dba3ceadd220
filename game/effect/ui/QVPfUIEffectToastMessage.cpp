/*
 * Shows a line of text that rises and fades over TextShowingTime, then returns the item to its
 * pool. The reset happens in InitializeObjectPool, so message, colour, size, time and position
 * must be set after that and before the coroutine uses them. StartEffect hands over to
 * _CoroutineShow, which stops earlier tweens, waits out the delay and starts the move and the fade
 * together.
 */
#include "game/effect/ui/QVPfUIEffectToastMessage.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/config/Define.h"
#include "game/framework/util/MyHelper.h"

namespace game {

void QVPfUIEffectToastMessage::InitializeObjectPool() {
    // Tweens are stopped first, so a leftover move cannot shift the label after it is put back at
    // the origin.
    StopEffect();
    SetFontSize(DefaultFontSize);
    _textColor = glm::vec4(1.0f);
    _message.clear();
    TextShowingTime = 2.5f;
    TextMoveOffset = glm::vec3(0.0f, 0.1f * Define::UIHeight, 0.0f);
    if (!_text) return;
    _text->color = glm::vec4(1.0f);
    _text->transform().setLocalPosition(glm::vec3(0.0f));
}

void QVPfUIEffectToastMessage::StartEffect(float delay) {
    startRoutine(_CoroutineShow(delay));
}

void QVPfUIEffectToastMessage::StopEffect() {
    if (!_text) return;
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    tweens.killTweensOf(_text->transform());
    tweens.killTweensOf(*_text);
}

void QVPfUIEffectToastMessage::SetPositionInWorld(const glm::vec3& posInWorld) {
    if (_text) _text->transform().setPosition(MyHelper::WorldToScreenPoint(posInWorld));
}

void QVPfUIEffectToastMessage::SetPositionInScreen(const glm::vec3& posInScreen) {
    if (!_text) return;
    // An anchored position exists only on a RectTransform, so without that component the call
    // leaves the label where it is.
    auto* rect = _text->getComponent<engine::RectTransform>();
    if (!rect) return;
    const glm::vec3 ui = MyHelper::ScreenToUIPoint(posInScreen, &transform());
    rect->setAnchoredPosition(glm::vec2(ui.x, ui.y));
}

void QVPfUIEffectToastMessage::SetPositionInUI(const glm::vec3& posInUI) {
    if (_text) _text->transform().setLocalPosition(posInUI);
}

void QVPfUIEffectToastMessage::SetMessage(const std::string& message) {
    _message = message;
    if (_text) _text->setText(_message);
}

void QVPfUIEffectToastMessage::SetFontSize(float size) {
    // Negative sizes are ignored and the former size stays; zero is accepted.
    if (size < 0.0f) return;
    _fontSize = size;
    if (_text) _text->setFontSize(size);
}

void QVPfUIEffectToastMessage::SetTextColor(const glm::vec4& color) {
    _textColor = color;
    if (_text) _text->color = color;
}

engine::Routine QVPfUIEffectToastMessage::_CoroutineShow(float delay) {
    StopEffect();
    if (!_text) co_return;
    if (delay > 0.0f) {
        // Alpha 0 hides the label during the delay while leaving its object active.
        _text->setAlpha(0.0f);
        co_await engine::WaitForSeconds{delay};
        if (!_text) co_return;
    }
    // One copy serves the move, the fade and the final wait, so a later change to the field cannot
    // put them out of step. A change made during the delay still counts.
    const float showing = TextShowingTime;
    engine::Transform& label = _text->transform();
    const glm::vec3 p = label.localPosition();
    const float h = static_cast<float>(engine::Screen::of(engine()).height());
    // The motion begins 5% of the screen height above the placed point: 54 units at a height of
    // 1080.
    const glm::vec3 from(p.x, p.y + 0.05f * h, p.z);
    label.setLocalPosition(from);
    engine::TweenManager::of(engine())
        .tweenLocalPosition(label, from + TextMoveOffset, showing)
        .setEase(engine::Ease::OutSine);
    _text->setAlpha(1.0f);
    // With 2.5 s the text stays opaque for 1.5 s, fades for 1.0 s and goes back at 2.6 s.
    engine::tweenAlpha(*_text, 0.0f, 0.4f * showing).setDelay(0.6f * showing);
    co_await engine::WaitForSeconds{showing + 0.1};
    DestroySelf(0.0f, 0.0f);
}

} // namespace game
