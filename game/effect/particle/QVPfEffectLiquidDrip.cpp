/*
 * Fades a stream of liquid in and out by writing two shader floats to a material copy made in
 * awake. StartLiquidFlow and StopLiquidFlow only set up a transition, which update then carries
 * through _StepTransition, _ApplyTransition and _SetShaderValues until its duration has passed.
 * The pivot is shown as soon as a flow starts and, on a stop, hidden once the ebb is done.
 */
#include "game/effect/particle/QVPfEffectLiquidDrip.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void QVPfEffectLiquidDrip::awake() {
    // With one of the three missing no copy is made, and _SetShaderValues then does nothing.
    if (!_pivot || !_rendererLiquid || !_liquidMaterial) return;
    _matCopied = std::make_shared<engine::Material>(*_liquidMaterial);
    _rendererLiquid->setSharedMaterial(_matCopied);
    _propertyIDLiquidState = engine::Material::propertyToId("_LiquidState");
    _propertyIDFlowAmount = engine::Material::propertyToId("_FlowAmount");
    _dripStatus = _QVEffectStatus::None;
    _SetShaderValues(_liquidBegin, _flowAmountEmpty);
    _ShowPivot(false);
}

void QVPfEffectLiquidDrip::update() {
    _StepTransition(engine().time().deltaTime);
    if (!_useLookingAtFloor || !_verifiedOriginalRotation || !_pivot) return;
    // Keeps the stream hanging down when the tap part tilts about its x axis.
    _pivot->setLocalEulerAngles(glm::vec3(-transform().eulerAngles().x, 0.0f, 0.0f));
}

void QVPfEffectLiquidDrip::StartLiquidFlow() {
    if (_pivot && !_verifiedOriginalRotation) {
        const glm::vec3 forward = transform().forward();
        _originalDirection = glm::vec3(forward.x, 0.0f, forward.z);
        _verifiedOriginalRotation = true;
    }
    _ShowPivot(true);
    // Binds the copy again in case _RevertMaterial has put _matOriginal on the renderer.
    if (_rendererLiquid && _matCopied) _rendererLiquid->setSharedMaterial(_matCopied);
    _dripStatus = _QVEffectStatus::StartFlow;
    _flagDrip = true;
    _elapsed = 0.0f;
}

void QVPfEffectLiquidDrip::StopLiquidFlow() {
    _elapsed = 0.0f;
    _dripStatus = _QVEffectStatus::StopFlow;
    _flagDrip = true;
}

void QVPfEffectLiquidDrip::SetLiquidDripColor(const glm::vec4& col) {
    if (_matCopied) _matCopied->setColor("_LiquidColor", col);
}

void QVPfEffectLiquidDrip::Cleanup() {
    // Status None makes _StepTransition return before it writes, so the empty values set here last
    // until the next start or stop.
    _dripStatus = _QVEffectStatus::None;
    _SetShaderValues(_liquidBegin, _flowAmountEmpty);
    _flagDrip = true;
}

void QVPfEffectLiquidDrip::_RevertMaterial() {
    if (_rendererLiquid) _rendererLiquid->setSharedMaterial(_matOriginal);
}

void QVPfEffectLiquidDrip::_StepTransition(float dt) {
    if (!_flagDrip) return;
    _elapsed += dt;
    // A duration of zero or less gives t = 1, so the transition ends in one step without a
    // division by zero. With 0.2 s and 0.05 s elapsed t is 0.25, which linear curves and the
    // default values turn into a state of 0.125 and a flow of about 0.248 while filling.
    const float t = _durationDrip > 0.0f ? std::clamp(_elapsed / _durationDrip, 0.0f, 1.0f) : 1.0f;
    if (_dripStatus == _QVEffectStatus::None) return;
    const bool starting = _dripStatus == _QVEffectStatus::StartFlow;
    if (starting)
        _ApplyTransition(t, _liquidBegin, _liquidFull, _curveFillFulling, _flowAmountEmpty, _flowAmountFull,
                         _curveFlowAmoutFulling);
    else
        _ApplyTransition(t, _liquidFull, _liquidEnd, _curveFillEmptying, _flowAmountFull, _flowAmountEmpty,
                         _curveFlowAmoutEmptying);
    if (_elapsed < _durationDrip) return;
    _elapsed = 0.0f;
    _flagDrip = false;
    if (!starting) _ShowPivot(false);
}

void QVPfEffectLiquidDrip::_ApplyTransition(float t, float stateFrom, float stateTo,
                                            const engine::AnimationCurve& stateCurve, float flowFrom,
                                            float flowTo, const engine::AnimationCurve& flowCurve) {
    auto eased = [t](const engine::AnimationCurve& curve) {
        // A curve without keys counts as linear, and the clamp keeps an overshooting curve within
        // the from and to values.
        return curve.length() > 0 ? std::clamp(curve.evaluate(t), 0.0f, 1.0f) : t;
    };
    _SetShaderValues(stateFrom + (stateTo - stateFrom) * eased(stateCurve),
                     flowFrom + (flowTo - flowFrom) * eased(flowCurve));
}

void QVPfEffectLiquidDrip::_SetShaderValues(float liquidState, float flowAmount) {
    if (!_matCopied) return;
    _matCopied->setFloat(_propertyIDLiquidState, liquidState);
    _matCopied->setFloat(_propertyIDFlowAmount, flowAmount);
}

void QVPfEffectLiquidDrip::_ShowPivot(bool bShow) {
    if (_pivot) _pivot->gameObject().setActive(bShow);
}

} // namespace game
