/*
 * Declares a pointer overlay that other code can drive through the `IQVPfUITutorialTap` interface,
 * while its lifetime comes from `QVTutorialBase`. Several overrides exist to join the two parents,
 * passing interface calls on to the base. The target is either a followed transform or a fixed
 * point, and one flag tells whether it lies in the world or already in the UI.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/ui/Canvas.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/ui/tutorial/QVTutorialBase.h"

namespace game {

// A hand that pulses on a target (pool 58003): a wait, then a number of pulses with a rest between them,
// after which it stops, hidden but alive until its opener removes it.
class QVPfUITutorialTap : public QVTutorialBase, public IQVPfUITutorialTap {
public:
    // Runs from `InitialDelay` to `Tap`, then alternates with `CoolTime`; `None` means no pulses
    // are due.
    enum class _QVTutorialStatus : int { None = 0, InitialDelay = 1, Tap = 2, CoolTime = 3 };

    static void describe(engine::FieldList<QVPfUITutorialTap>& fields) {
        using T = QVPfUITutorialTap;
        fields.inherit<QVTutorialBase>()
            .field("_moveObject", &T::_moveObject)
            .field("_initialDelay", &T::_initialDelay)
            .field("_duration", &T::_duration)
            .field("_curveScale", &T::_curveScale)
            .field("_coolTime", &T::_coolTime)
            .field("_iterationCount", &T::_iterationCount)
            .field("_isTargetInWorld", &T::_isTargetInWorld);
    }

    QVPfUITutorialTap();

    void SetTapTarget(engine::Transform* target) override;
    // Not part of the interface, so it needs the concrete type.
    void SetTapTarget(const glm::vec3& point);
    void SetCanvasSortOrder(int order) override;
    void StartTutorial(float delayTime) override;
    // Both parents declare this method, and the explicit call picks the base's version instead of
    // calling itself.
    void SetDestroyOnMouseTouch(bool destroy) override { QVTutorialBase::SetDestroyOnMouseTouch(destroy); }
    // The pointer is removed at once, without the shrink.
    void DestroySelf() override { QVTutorialBase::DestroySelf(0.0f, 0.0f); }
    using QVTutorialBase::DestroySelf;
    void Cleanup() override;

    bool IsTargetInWorld() const { return _isTargetInWorld; }
    void SetIsTargetInWorld(bool value) override { _isTargetInWorld = value; }
    _QVTutorialStatus Status() const { return _tutorialStatus; }
    int CurrentIteration() const { return _currentIteration; }

protected:
    void _MyUpdate() override;

private:
    static engine::AnimationCurve _DefaultCurve();
    void _VerifyAwake();
    void _MoveToTarget();

    engine::Ref<engine::Transform> _moveObject;
    float _initialDelay = 0.5f;
    float _duration = 0.2f;
    engine::AnimationCurve _curveScale = _DefaultCurve();
    float _coolTime = 2.0f;
    // Zero or less repeats the pulses without end.
    int _iterationCount = 3;
    // When true the target is projected to the screen each time the hand is placed; when false it
    // is used as it is.
    bool _isTargetInWorld = true;
    engine::Ref<engine::Transform> _tapTarget;
    bool _awakeVerified = false;
    engine::Ref<engine::Canvas> _canvas;
    int _originalSortOrder = 299;
    std::function<void(QVPfUITutorialTap*)> _onExit;
    // Holds the fixed point, or the last position read from `_tapTarget`.
    glm::vec3 _tapTargetPoint{0.0f};
    _QVTutorialStatus _tutorialStatus = _QVTutorialStatus::None;
    float _elapsed = 0.0f;
    int _currentIteration = 0;
};

} // namespace game
