/*
 * Holds the settings, the transition state and the entry points of the liquid stream. Outside code
 * calls the flow methods, while the awake, update and onDestroy hooks prepare, advance and release
 * the material copy. The settings give two legs, begin to full and full to end, each with its own
 * pair of curves. The members from _matCopied down are run-time state that describe leaves out.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFieldConverters.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <cstdint>
#include <memory>

namespace game {

// The stream of liquid under a drink machine's tap, a fixed part of the machine: a private copy of the
// liquid material is driven through "_LiquidState" and "_FlowAmount" while the flow builds up and ebbs.
class QVPfEffectLiquidDrip : public QVObjectPoolItemBase {
public:
    // StartFlow covers both the build-up and the steady flow after it, and StopFlow stays set
    // after the ebb has ended.
    enum class _QVEffectStatus : std::int32_t { None = 0, StartFlow = 1, StopFlow = 2 };

    static void describe(engine::FieldList<QVPfEffectLiquidDrip>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &QVPfEffectLiquidDrip::_pivot)
            .field("_liquidBegin", &QVPfEffectLiquidDrip::_liquidBegin)
            .field("_liquidFull", &QVPfEffectLiquidDrip::_liquidFull)
            .field("_liquidEnd", &QVPfEffectLiquidDrip::_liquidEnd)
            .field("_flowAmountEmpty", &QVPfEffectLiquidDrip::_flowAmountEmpty)
            .field("_flowAmountFull", &QVPfEffectLiquidDrip::_flowAmountFull)
            .field("_curveFillFulling", &QVPfEffectLiquidDrip::_curveFillFulling)
            .field("_curveFillEmptying", &QVPfEffectLiquidDrip::_curveFillEmptying)
            .field("_curveFlowAmoutFulling", &QVPfEffectLiquidDrip::_curveFlowAmoutFulling)
            .field("_curveFlowAmoutEmptying", &QVPfEffectLiquidDrip::_curveFlowAmoutEmptying)
            .field("_rendererLiquid", &QVPfEffectLiquidDrip::_rendererLiquid)
            .field("_liquidMaterial", &QVPfEffectLiquidDrip::_liquidMaterial)
            .field("_matOriginal", &QVPfEffectLiquidDrip::_matOriginal)
            .field("_durationDrip", &QVPfEffectLiquidDrip::_durationDrip)
            .field("_useLookingAtFloor", &QVPfEffectLiquidDrip::_useLookingAtFloor);
    }

    void awake() override;
    void update() override;
    void onDestroy() override { _matCopied.reset(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Both arguments are ignored and the base gets zeros, so a caller's delay has no effect here.
    void DestroySelf(float, float) override { QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f); }

    void StartLiquidFlow();
    void StopLiquidFlow();
    // Stays true after the fill has finished and turns false as soon as StopLiquidFlow is called,
    // while the ebb is still running.
    bool IsDripping() const { return _dripStatus == _QVEffectStatus::StartFlow; }
    void SetLiquidDripColor(const glm::vec4& col);
    void Cleanup();
    void _RevertMaterial();

    // Not owning; null before awake has made the copy and after onDestroy has dropped it.
    engine::Material* CopiedMaterial() const { return _matCopied.get(); }

private:
    void _StepTransition(float dt);
    void _ApplyTransition(float t, float stateFrom, float stateTo, const engine::AnimationCurve& stateCurve,
                          float flowFrom, float flowTo, const engine::AnimationCurve& flowCurve);
    void _SetShaderValues(float liquidState, float flowAmount);
    void _ShowPivot(bool bShow);

    engine::Ref<engine::Transform> _pivot;
    // By default the state runs 0 to 0.5 on a start and 0.5 to 1 on a stop, so the ebb goes on to
    // a third value instead of back to the first.
    float _liquidBegin = 0.0f;
    float _liquidFull = 0.5f;
    float _liquidEnd = 1.0f;
    float _flowAmountEmpty = 0.001f;
    float _flowAmountFull = 0.99f;
    // The curves map progress 0..1 to a blend weight, not to a shader value.
    engine::AnimationCurve _curveFillFulling = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _curveFillEmptying = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _curveFlowAmoutFulling = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _curveFlowAmoutEmptying = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::MeshRenderer> _rendererLiquid;
    std::shared_ptr<engine::Material> _liquidMaterial;
    std::shared_ptr<engine::Material> _matOriginal;
    float _durationDrip = 0.2f;
    bool _useLookingAtFloor = true;
    std::shared_ptr<engine::Material> _matCopied;
    _QVEffectStatus _dripStatus = _QVEffectStatus::None;
    // Lets _StepTransition run; cleared when a transition has lasted _durationDrip.
    bool _flagDrip = false;
    float _elapsed = 0.0f;
    // Both IDs are filled in awake before the first shader write.
    int _propertyIDLiquidState = -1;
    int _propertyIDFlowAmount = -1;
    // Set by the first start; update tilts the pivot only after that.
    bool _verifiedOriginalRotation = false;
    glm::vec3 _originalDirection{0.0f};
};

} // namespace game
