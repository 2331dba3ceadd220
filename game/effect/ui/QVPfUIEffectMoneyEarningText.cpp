/*
 * Floats a short text up or down from a canvas point, fades it and returns the item to its pool.
 * StartEffect writes the label, then _CoroutineFloat places and moves the pivot at the end of the
 * frame. StopEffect is the common reset: it hides the pivot and kills the tweens on both the pivot
 * and the text, and the coroutine calls it too before each new run.
 */
#include "game/effect/ui/QVPfUIEffectMoneyEarningText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/util/MyHelper.h"

namespace game {

void QVPfUIEffectMoneyEarningText::awake() {
    if (_pivotMove && _text) StopEffect();
}

void QVPfUIEffectMoneyEarningText::CleanupObjectPool() {
    StopEffect();
    if (_text) _text->setText("");
}

void QVPfUIEffectMoneyEarningText::StartEffect(const std::string& strText, const glm::vec4& textColor,
                                               const glm::vec3& posInUI, bool moveDown) {
    // Without a label nothing starts, so the item is not returned by this call.
    if (!_text) return;
    _text->setText(strText);
    _text->color = textColor;
    startRoutine(_CoroutineFloat(posInUI, moveDown));
}

void QVPfUIEffectMoneyEarningText::StopEffect() {
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    if (_pivotMove) {
        _pivotMove->gameObject().setActive(false);
        tweens.killTweensOf(_pivotMove->transform());
    }
    if (_text) tweens.killTweensOf(*_text);
}

void QVPfUIEffectMoneyEarningText::_SetPositionInWorld(const glm::vec3& posInWorld) {
    if (_pivotMove) _pivotMove->transform().setPosition(MyHelper::WorldToScreenPoint(posInWorld));
}

engine::Routine QVPfUIEffectMoneyEarningText::_CoroutineFloat(glm::vec3 posInUI, bool moveDown) {
    if (!_pivotMove) co_return;
    co_await engine::WaitForEndOfFrame{};
    StopEffect();
    engine::Transform& pivot = _pivotMove->transform();
    // The point is set in world space but the tween works in local space, so the start is read
    // back only after this.
    pivot.setPosition(posInUI);
    _pivotMove->gameObject().setActive(true);
    const glm::vec3 from = pivot.localPosition();
    const engine::Screen& screen = engine::Screen::of(engine());
    // The default ratio (0, -0.05) gives an offset of -54 at a screen height of 1080. A downward
    // move adds it and an upward one subtracts it, giving +54; a positive y ratio would swap the
    // two directions.
    const glm::vec3 offset(_moveOffsetRatio.x * static_cast<float>(screen.width()),
                           _moveOffsetRatio.y * static_cast<float>(screen.height()), 0.0f);
    const glm::vec3 target = moveDown ? from + offset : from - offset;
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    if (_durationMove > 0.0f)
        tweens.tweenLocalPosition(pivot, target, _durationMove).setEase(engine::Ease::OutSine);
    if (_durationFadeOut > 0.0f && _text) {
        _text->setAlpha(1.0f);
        // The fade waits for the move to end. With the defaults the move takes 1.0 s, the fade
        // runs to 1.2 s and the item goes back at 1.3 s.
        engine::tweenAlpha(*_text, 0.0f, _durationFadeOut).setDelay(_durationMove);
    }
    co_await engine::WaitForSeconds{_durationMove + _durationFadeOut + 0.1};
    DestroySelf(0.0f, 0.0f);
}

} // namespace game
