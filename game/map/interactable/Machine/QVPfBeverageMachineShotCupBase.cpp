/*
 * Animates the shot cup with tweens on its pivot and switches its drip effect. Both animation
 * calls return at once with their duration, so the caller does the waiting and starts or stops the
 * pouring itself.
 */
#include "game/map/interactable/Machine/QVPfBeverageMachineShotCupBase.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

float QVPfBeverageMachineShotCupBase::ShowMixAnimation(QVInteractableType::QVType /*ingredientType*/,
                                                       engine::Transform* posTarget, float /*actionSpeed*/) {
    engine::Transform& pivot = _Pivot();
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // Ends a swing still under way, so that two tweens do not pull the pivot in different
    // directions.
    tweens.killTweensOf(pivot);
    // Without a target the cup turns where it stands.
    if (posTarget) {
        auto move = tweens.tweenPosition(pivot, posTarget->position(), DurationMix);
        if (!_curveMove.keys().empty()) move.setEase(_curveMove);
    }
    auto turn = tweens.tweenLocalEulerAngles(pivot, _anglePouring, DurationMix);
    if (!_curveRotate.keys().empty()) turn.setEase(_curveRotate);
    return DurationMix;
}

float QVPfBeverageMachineShotCupBase::ResetToOriginal() {
    engine::Transform& pivot = _Pivot();
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    tweens.killTweensOf(pivot);
    // The reset is local to the parent, while the move to the target used a world position.
    tweens.tweenLocalPosition(pivot, glm::vec3(0.0f), DurationReset);
    tweens.tweenLocalEulerAngles(pivot, _angleBegin, DurationReset);
    return DurationReset;
}

void QVPfBeverageMachineShotCupBase::StartEffectPouring() {
    // A flow already running is left alone rather than started again.
    if (_effectLiquidDrip && !_effectLiquidDrip->IsDripping()) _effectLiquidDrip->StartLiquidFlow();
}

void QVPfBeverageMachineShotCupBase::StopEffectPouring() {
    if (_effectLiquidDrip) _effectLiquidDrip->StopLiquidFlow();
}

} // namespace game
