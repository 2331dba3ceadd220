/*
 * Runs a pooled notice through a shared throttle and then a timed pop, hold and rise. StartEffect
 * compares the current time with the last accepted one, kept in the engine's store and so common
 * to the instances; it either gives the item back at once or starts _CoroutineShow. The setters
 * write to the label directly, while the durations and the offset are read as the coroutine
 * reaches them. Cleanup puts the defaults back so that one message's settings do not leak into the
 * next.
 */
#include "game/effect/ui/QVPfUIEffectInformMessage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

void QVPfUIEffectInformMessage::awake() {
    if (_posFrom && _imageFrame && _text) _imageFrame->gameObject().setActive(false);
}

void QVPfUIEffectInformMessage::onDestroy() {
    _KillFrameTweens();
}

void QVPfUIEffectInformMessage::SetMessage(const std::string& message) {
    _message = message;
    if (_text) _text->setText(_message);
}

// Zero and negative values become 0.01, so the hold is short but not skipped.
void QVPfUIEffectInformMessage::SetShowingDuration(float seconds) {
    _showingDuration = std::max(seconds, 0.01f);
}

void QVPfUIEffectInformMessage::SetMoveUpDuration(float seconds) {
    _moveUpDuration = std::max(seconds, 0.01f);
}

void QVPfUIEffectInformMessage::SetFontSize(float size) {
    if (size < 0.0f) return;
    _fontSize = size;
    if (_text) _text->setFontSize(size);
}

void QVPfUIEffectInformMessage::SetTextColor(const glm::vec4& color) {
    _textColor = color;
    _ApplyTextColor();
}

// A dropped message does not move the stored time. With one accepted at 0.0 s, another at 0.4 s is
// dropped and one at 0.6 s is accepted, because it is measured from 0.0 and not from 0.4.
void QVPfUIEffectInformMessage::StartEffect(float /*delay*/) {
    engine::DateTime& last = _LastShowingTime();
    const engine::DateTime now = engine().clock().utcNow();
    if (now.secondsSince(last) < ThrottleSeconds) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    // `last` refers into the shared store, so this assignment is what later messages are measured
    // against.
    last = now;
    startRoutine(_CoroutineShow());
}

void QVPfUIEffectInformMessage::StopEffect() {
    _KillFrameTweens();
}

// These values repeat the member initialisers in the header; change both together.
void QVPfUIEffectInformMessage::Cleanup() {
    _KillFrameTweens();
    SetFontSize(DefaultFontSize);
    _textColor = glm::vec4(1.0f);
    _message.clear();
    _moveUpOffset = 256.0f;
    _showingDuration = 1.0f;
    _moveUpDuration = 1.5f;
    if (_text) _text->color = glm::vec4(1.0f);
    if (_imageFrame) _imageFrame->gameObject().setActive(false);
}

engine::DateTime& QVPfUIEffectInformMessage::_LastShowingTime() {
    ThrottleClock& clock = engine().store<ThrottleClock>();
    // Seeding the clock a year back lets the first message pass the half-second test.
    if (!clock.lastShowingTime) clock.lastShowingTime = engine().clock().utcNow().addDays(-365.0);
    return *clock.lastShowingTime;
}

engine::Routine QVPfUIEffectInformMessage::_CoroutineShow() {
    _KillFrameTweens();
    co_await engine::NextFrame{};
    if (!_imageFrame) co_return;
    engine::Transform& frame = _imageFrame->transform();
    _imageFrame->gameObject().setActive(true);
    if (_posFrom) frame.setPosition(_posFrom->transform().position());
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // The scale must be zero before the tween starts, as the tween grows from the current value;
    // OutBack overshoots 1 a little and settles there by the end of the 0.25 s wait.
    frame.setLocalScale(glm::vec3(0.0f));
    tweens.tweenLocalScale(frame, glm::vec3(1.0f), 0.25f).setEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds{0.25};
    if (_showingDuration > 0.0f) co_await engine::WaitForSeconds{_showingDuration};
    // The target is taken after the hold, from where the frame then stands. With the defaults the
    // item goes back about 0.25 + 1.0 + 1.5 = 2.75 s after the pop begins.
    const glm::vec3 top = frame.localPosition() + glm::vec3(0.0f, _moveUpOffset, 0.0f);
    tweens.tweenLocalPosition(frame, top, _moveUpDuration);
    if (_moveUpDuration > 0.0f) co_await engine::WaitForSeconds{_moveUpDuration};
    DestroySelf(0.0f, 0.0f);
}

// The scale and move tweens both target the frame's transform, so one kill covers both.
void QVPfUIEffectInformMessage::_KillFrameTweens() {
    if (_imageFrame) engine::TweenManager::of(engine()).killTweensOf(_imageFrame->transform());
}

void QVPfUIEffectInformMessage::_ApplyTextColor() {
    if (_text) _text->color = _textColor;
}

} // namespace game
