/*
 * Pops a count into view, bobs it, fades it and gives the item back to the pool. StartEffect
 * stores the count and blanks the label, and _CoroutinePop writes the text once the delay is over.
 * The bob loops without end, so it relies on StopEffect, reached from Cleanup and onDestroy, to
 * finish it.
 */
#include "game/effect/ui/QVPfUIEffectTextCount.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>

namespace game {

void QVPfUIEffectTextCount::StartEffect(int count, float delay) {
    _count = std::max(count, 0);
    if (_text) _text->setText("");
    startRoutine(_CoroutinePop(delay));
}

void QVPfUIEffectTextCount::StopEffect() {
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    if (_pivot) {
        tweens.killTweensOf(_pivot->transform());
        // A kill in the middle of the pop would leave the pivot partly scaled, so full size is put
        // back.
        _pivot->transform().setLocalScale(glm::vec3(1.0f));
    }
    if (_text) {
        tweens.killTweensOf(*_text);
        _text->setText("");
    }
}

void QVPfUIEffectTextCount::Cleanup() {
    StopEffect();
    if (_pivot) _pivot->transform().setLocalScale(glm::vec3(1.0f));
    // The fade leaves the text at alpha 0 and _CoroutinePop does not raise it, so without this the
    // next count would be invisible.
    if (_text) _text->setAlpha(1.0f);
}

void QVPfUIEffectTextCount::SetPositionInWorld(const glm::vec3& posInWorld) {
    if (_pivot) _pivot->transform().setPosition(MyHelper::WorldToScreenPoint(posInWorld));
}

void QVPfUIEffectTextCount::SetPositionInScreen(const glm::vec3& posInScreen) {
    if (!_pivot) return;
    // The point is converted relative to this item's transform and stored as an anchored position,
    // unlike the world variant, which sets the pivot's world position.
    const glm::vec3 ui = MyHelper::ScreenToUIPoint(posInScreen, &transform());
    _pivot->setAnchoredPosition(glm::vec2(ui.x, ui.y));
}

void QVPfUIEffectTextCount::SetPositionInUI(const glm::vec3& posInUI) {
    if (_pivot) _pivot->transform().setLocalPosition(posInUI);
}

engine::Routine QVPfUIEffectTextCount::_CoroutinePop(float delay) {
    // StopEffect also clears the label, so it has to come before the text is written.
    StopEffect();
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    if (_text) _text->setText(engine::formatText(engine::DecimalMode::Locale, "+{0}", {_count}));
    if (!_pivot) co_return;
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    engine::Transform& pivot = _pivot->transform();
    // The start is read after the delay, so a placement made while waiting still counts.
    const glm::vec3 from = pivot.localPosition();
    tweens.killTweensOf(pivot);
    tweens.tweenLocalPosition(pivot, from + _moveOffset, 0.25f).setEase(engine::Ease::OutSine);
    pivot.setLocalScale(glm::vec3(0.0f));
    tweens.tweenLocalScale(pivot, glm::vec3(1.0f), 0.25f);
    co_await engine::WaitForSeconds{0.26};
    if (!_pivot) co_return;
    // The pop's move must be gone before the bob starts, or two tweens could drive the same
    // position.
    tweens.killTweensOf(pivot);
    // Yoyo with -1 loops goes 32 units down and back up, half a second each way, until killed.
    tweens.tweenLocalPosition(pivot, pivot.localPosition() - glm::vec3(0.0f, 32.0f, 0.0f), 0.5f)
        .setEase(engine::Ease::InOutSine)
        .setLoops(-1, engine::LoopType::Yoyo);
    co_await engine::WaitForSeconds{1.1};
    if (_text) engine::tweenAlpha(*_text, 0.0f, 0.5f);
    // After the delay the stages add up to 0.26 + 1.1 + 0.6 = 1.96 s; the 0.5 s fade ends within
    // the last one.
    co_await engine::WaitForSeconds{0.6};
    DestroySelf(0.0f, 0.0f);
}

} // namespace game
