/*
 * Declares the fryer's basket, which overrides the grill base's storage queries and working hooks
 * and keeps its own animation state beside the base's cooking state.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "game/effect/particle/QVPfEffectParticleAutoDestroy.h"
#include "game/map/interactable/Machine/QVPfMachineGrillBase.h"

namespace game {

// A fryer basket: one ingredient type at a time, new items only while idle, and a dip animation with a
// heat effect while it works.
class QVPfMachineFryerFryer : public QVPfMachineGrillBase {
public:
    // Tracks only the animation. It falls back to None once the movement ends, while the base's
    // grill status can stay Working or Complete.
    enum class QVWorkingEffectStatus : int { None = 0, Working = 1, Complete = 2 };
    // Seconds for one movement, in either direction.
    static constexpr float WorkingEffectDuration = 0.5f;

    static void describe(engine::FieldList<QVPfMachineFryerFryer>& fields);

    void Cleanup() override;
    void RemoveAllIngredients() override;
    QVPfCookableObjectBase* PopupCookingIngredient(int grillingPointIndex,
                                                   engine::Transform* parent) override;
    int GetEmptyIndex() const override;
    std::optional<std::vector<int>> GetEmptyIndices() const override;
    int GetEmptyCount() const override;
    bool TryToPushIngredientAt(int grillingPointIndex, QVPfCookableObjectBase* ingredient, bool withEffect,
                               float delay) override;

    QVType GetFryingIngredient() const { return _fryingIngredient; }
    QVWorkingEffectStatus WorkingEffectStatus() const { return _workingEffectStatus; }
    bool HasHeatEffect() const { return _effectHeatDistortion.get() != nullptr; }

protected:
    void _MyAwake() override;
    void _VerifyAwake() override;
    void _KillTween() override;
    void _MyUpdate() override;
    void _OnGrillWorkingBegin() override;
    void _OnGrillWorkingComplete() override;

private:
    // Reads the base's status, so a basket with finished items still inside is not idle until that
    // status returns to None.
    bool _IsIdle() const { return _grillWorkingStatus == QVGrillWorkingStatus::None; }
    void _ReturnHeatEffect();
    void _ApplyPose(float ratio);

    // The transform that moves; the basket's own one is used when none is set.
    engine::Ref<engine::Transform> _workingEffectPivot;
    // The curves are evaluated from 0 to 1. This one is an offset from the resting height, while
    // the rotation curves give the local angles themselves.
    engine::AnimationCurve _workingEffectMovePatternY;
    engine::AnimationCurve _workingEffectRotateX;
    engine::AnimationCurve _workingEffectRotateY;
    engine::AnimationCurve _workingEffectRotateZ;
    engine::Ref<engine::Transform> _posHeatDistortionEffect;
    // Type of the last accepted item, or None once the basket is emptied.
    QVType _fryingIngredient = QVType::None;
    glm::vec3 _workingEffectPivotOriginalLocalPos{0.0f};
    QVWorkingEffectStatus _workingEffectStatus = QVWorkingEffectStatus::None;
    float _workingEffectElapsed = 0.0f;
    engine::Ref<QVPfEffectParticleAutoDestroy> _effectHeatDistortion;
};

} // namespace game
