#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/datatype/QVInteractableType.h"
#include "game/effect/particle/QVPfEffectLiquidDrip.h"
#include "game/framework/base/ComponentProperty.h"

namespace game {

// The shot cup of a lever-operated drink station: it swings to its pouring pose over a target, pours and
// swings back.
class QVPfBeverageMachineShotCupBase : public ComponentProperty {
public:
    static constexpr float DurationMix = 0.5f;
    static constexpr float DurationReset = 0.2f;

    static void describe(engine::FieldList<QVPfBeverageMachineShotCupBase>& fields) {
        using T = QVPfBeverageMachineShotCupBase;
        fields.field("_pivot", &T::_pivot)
            .field("_angleBegin", &T::_angleBegin)
            .field("_anglePouring", &T::_anglePouring)
            .field("_curveMove", &T::_curveMove)
            .field("_curveRotate", &T::_curveRotate)
            .field("_effectLiquidDrip", &T::_effectLiquidDrip);
    }

    void onDestroy() override { StopEffectPouring(); }

    // Tweens the cup to its pouring place above `posTarget` and its pouring angle; the time it takes.
    float ShowMixAnimation(QVInteractableType::QVType ingredientType, engine::Transform* posTarget,
                           float actionSpeed);
    // Back to the local origin and the begin angle.
    float ResetToOriginal();
    void StartEffectPouring();
    void StopEffectPouring();
    void SetFillAmount(float /*fillAmount*/) {}
    void Cleanup() { StopEffectPouring(); }

private:
    engine::Transform& _Pivot() { return _pivot ? *_pivot : transform(); }

    engine::Ref<engine::Transform> _pivot;
    glm::vec3 _angleBegin{0.0f};
    glm::vec3 _anglePouring{0.0f, 0.0f, 120.0f};
    engine::AnimationCurve _curveMove;
    engine::AnimationCurve _curveRotate;
    engine::Ref<QVPfEffectLiquidDrip> _effectLiquidDrip;
};

} // namespace game
