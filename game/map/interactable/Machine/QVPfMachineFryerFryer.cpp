/*
 * Adds frying basket behaviour to the grill base: the type of food it holds, and a pose animation
 * with a heat effect. The base calls _OnGrillWorkingBegin and _OnGrillWorkingComplete, which set
 * the animation state, and _MyUpdate plays it by feeding a ratio to _ApplyPose. That state is
 * separate from the base's _grillWorkingStatus, which decides whether the basket offers free
 * points. The pivot's resting position has to be captured in _VerifyAwake before a pose is
 * applied.
 */
#include "game/map/interactable/Machine/QVPfMachineFryerFryer.h"

#include "engine/core/Engine.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"

#include <algorithm>

namespace game {

void QVPfMachineFryerFryer::describe(engine::FieldList<QVPfMachineFryerFryer>& fields) {
    using T = QVPfMachineFryerFryer;
    fields.inherit<QVPfMachineGrillBase>()
        .field("_workingEffectPivot", &T::_workingEffectPivot)
        .field("_workingEffectMovePatternY", &T::_workingEffectMovePatternY)
        .field("_workingEffectRotateX", &T::_workingEffectRotateX)
        .field("_workingEffectRotateY", &T::_workingEffectRotateY)
        .field("_workingEffectRotateZ", &T::_workingEffectRotateZ)
        .field("_posHeatDistortionEffect", &T::_posHeatDistortionEffect);
}

void QVPfMachineFryerFryer::_MyAwake() {
    QVPfMachineGrillBase::_MyAwake();
    _VerifyAwake();
}

void QVPfMachineFryerFryer::_VerifyAwake() {
    // The resting position is read once. Reading it again in mid-animation would take a shifted
    // position as the rest, and _ApplyPose would add its offset on top.
    if (_IsVerifyAwaked()) return;
    QVPfMachineGrillBase::_VerifyAwake();
    if (!_workingEffectPivot) _workingEffectPivot = &transform();
    _workingEffectPivotOriginalLocalPos = _workingEffectPivot->localPosition();
}

void QVPfMachineFryerFryer::_KillTween() {
    QVPfMachineGrillBase::_KillTween();
}

void QVPfMachineFryerFryer::Cleanup() {
    // The base calls the virtual RemoveAllIngredients, so the override here also clears
    // _fryingIngredient.
    QVPfMachineGrillBase::Cleanup();
    _ReturnHeatEffect();
    _workingEffectStatus = QVWorkingEffectStatus::None;
    _workingEffectElapsed = 0.0f;
    _ApplyPose(0.0f);
}

void QVPfMachineFryerFryer::RemoveAllIngredients() {
    QVPfMachineGrillBase::RemoveAllIngredients();
    _fryingIngredient = QVType::None;
}

QVPfCookableObjectBase* QVPfMachineFryerFryer::PopupCookingIngredient(int grillingPointIndex,
                                                                      engine::Transform* parent) {
    QVPfCookableObjectBase* item = QVPfMachineGrillBase::PopupCookingIngredient(grillingPointIndex, parent);
    // The type is kept while other items remain, so it changes to None only when the last one
    // leaves.
    if (item && IsEmpty()) _fryingIngredient = QVType::None;
    return item;
}

// A basket offers its points only while it is idle.
int QVPfMachineFryerFryer::GetEmptyIndex() const {
    return _IsIdle() ? QVPfMachineGrillBase::GetEmptyIndex() : -1;
}
std::optional<std::vector<int>> QVPfMachineFryerFryer::GetEmptyIndices() const {
    return _IsIdle() ? QVPfMachineGrillBase::GetEmptyIndices() : std::nullopt;
}
int QVPfMachineFryerFryer::GetEmptyCount() const {
    return _IsIdle() ? QVPfMachineGrillBase::GetEmptyCount() : 0;
}

bool QVPfMachineFryerFryer::TryToPushIngredientAt(int grillingPointIndex, QVPfCookableObjectBase* ingredient,
                                                  bool withEffect, float delay) {
    if (!QVPfMachineGrillBase::TryToPushIngredientAt(grillingPointIndex, ingredient, withEffect, delay))
        return false;
    // Set only after the base accepted the item, so a refused push leaves the type as it was.
    _fryingIngredient = ingredient->InteractableType();
    return true;
}

void QVPfMachineFryerFryer::_OnGrillWorkingBegin() {
    _workingEffectStatus = QVWorkingEffectStatus::Working;
    _workingEffectElapsed = 0.0f;
    _ReturnHeatEffect();
    // The animation state is already set, so without a heat position or pool the basket still
    // moves, just without the effect.
    if (!_posHeatDistortionEffect || !Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return;
    auto* effect = Managers::Instance()->ObjectPool()->PopupObject<QVPfEffectParticleAutoDestroy>(
        QVObjectPoolItemType::QVPfEffectHeatDistortion, &transform());
    if (!effect) return;
    effect->transform().setPosition(_posHeatDistortionEffect->position());
    effect->StartEffect();
    _effectHeatDistortion = effect;
}

void QVPfMachineFryerFryer::_OnGrillWorkingComplete() {
    _workingEffectStatus = QVWorkingEffectStatus::Complete;
    _workingEffectElapsed = 0.0f;
    _ReturnHeatEffect();
}

void QVPfMachineFryerFryer::_MyUpdate() {
    if (_workingEffectStatus == QVWorkingEffectStatus::None) return;
    _workingEffectElapsed += engine().time().deltaTime;
    const float r = std::clamp(_workingEffectElapsed / WorkingEffectDuration, 0.0f, 1.0f);
    // Working plays the curves forwards and Complete plays them backwards. At 0.125 s of 0.5 s, r
    // is 0.25, so the pose ratio is 0.25 when working and 0.75 when complete.
    _ApplyPose(_workingEffectStatus == QVWorkingEffectStatus::Working ? r : 1.0f - r);
    if (_workingEffectElapsed >= WorkingEffectDuration) {
        // With None the next update returns early and the last pose stays: ratio 1 after Working,
        // ratio 0 after Complete.
        _workingEffectStatus = QVWorkingEffectStatus::None;
        _workingEffectElapsed = 0.0f;
    }
}

void QVPfMachineFryerFryer::_ApplyPose(float ratio) {
    if (!_workingEffectPivot) return;
    glm::vec3 position = _workingEffectPivotOriginalLocalPos;
    // The offset is added to the stored rest, not to the current position, so it does not build up
    // from frame to frame.
    position.y += _workingEffectMovePatternY.evaluate(ratio);
    _workingEffectPivot->setLocalPosition(position);
    _workingEffectPivot->setLocalEulerAngles(glm::vec3(_workingEffectRotateX.evaluate(ratio),
                                                       _workingEffectRotateY.evaluate(ratio),
                                                       _workingEffectRotateZ.evaluate(ratio)));
}

void QVPfMachineFryerFryer::_ReturnHeatEffect() {
    if (_effectHeatDistortion) _effectHeatDistortion->DestroySelf(0.0f, 0.0f);
    // Clearing the reference makes a second call do nothing, so the hooks and Cleanup can call
    // this without checking.
    _effectHeatDistortion = nullptr;
}

} // namespace game
