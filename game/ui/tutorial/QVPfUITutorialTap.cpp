/*
 * Pulses a hand over a target by stepping a small state machine each update: an initial wait, a
 * pulse, a rest, and again. `StartTutorial` resets the machine, the base gates updates until the
 * overlay has really started, and `_MoveToTarget` keeps the hand on its target in every state. The
 * canvas order is recorded before the first change so that `Cleanup` can put it back.
 */
#include "game/ui/tutorial/QVPfUITutorialTap.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace game {

QVPfUITutorialTap::QVPfUITutorialTap() {
    _destroyOnMouseTouch = true;
}

engine::AnimationCurve QVPfUITutorialTap::_DefaultCurve() {
    return engine::AnimationCurve(
        {engine::Keyframe(0.0f, 1.0f), engine::Keyframe(0.5f, 0.8f), engine::Keyframe(1.0f, 1.0f)});
}

// Called from the setters and from the start, so it works whichever comes first. The guard keeps a
// changed sorting order from being recorded as the original.
void QVPfUITutorialTap::_VerifyAwake() {
    if (_awakeVerified) return;
    _awakeVerified = true;
    _canvas = engine::Ref<engine::Canvas>(gameObject().getComponent<engine::Canvas>());
    if (_canvas) _originalSortOrder = _canvas->sortingOrder();
}

void QVPfUITutorialTap::SetTapTarget(engine::Transform* target) {
    _VerifyAwake();
    _tapTarget = engine::Ref<engine::Transform>(target);
}

void QVPfUITutorialTap::SetTapTarget(const glm::vec3& point) {
    _VerifyAwake();
    // The reference is dropped because `_MoveToTarget` would otherwise overwrite the point with
    // the old target's position.
    _tapTarget = engine::Ref<engine::Transform>();
    _tapTargetPoint = point;
}

void QVPfUITutorialTap::SetCanvasSortOrder(int order) {
    _VerifyAwake();
    if (_canvas) _canvas->setSortingOrder(order);
}

void QVPfUITutorialTap::StartTutorial(float delayTime) {
    _VerifyAwake();
    QVTutorialBase::StartTutorial(delayTime);
    _elapsed = 0.0f;
    _currentIteration = 0;
    // Places the hand now, so it isn't first seen at an old position.
    _MoveToTarget();
    // This wait comes on top of `delayTime`, since the base runs no updates before the start: a
    // delay of 1 and the default 0.5 give about 1.5 seconds.
    _tutorialStatus = _QVTutorialStatus::InitialDelay;
}

void QVPfUITutorialTap::_MoveToTarget() {
    // A destroyed target reads as null, so the hand keeps the last point it had.
    if (_tapTarget) _tapTargetPoint = _tapTarget->position();
    if (!_moveObject) return;
    _moveObject->setPosition(_isTargetInWorld ? UIPositionOfWorld(_tapTargetPoint) : _tapTargetPoint);
}

void QVPfUITutorialTap::_MyUpdate() {
    const float dt = engine().time().deltaTime;
    _MoveToTarget();
    switch (_tutorialStatus) {
    case _QVTutorialStatus::InitialDelay:
        _elapsed += dt;
        if (_elapsed >= _initialDelay) {
            _tutorialStatus = _QVTutorialStatus::Tap;
            _elapsed = 0.0f;
        }
        break;
    case _QVTutorialStatus::Tap: {
        _elapsed += dt;
        // Halfway through the default 0.2 seconds t is 0.5 and the default curve gives 0.8. The
        // clamp makes the last frame land on the curve's end.
        const float t = _duration > 0.0f ? std::clamp(_elapsed / _duration, 0.0f, 1.0f) : 0.0f;
        if (_moveObject) _moveObject->setLocalScale(glm::vec3(_curveScale.evaluate(t)));
        if (_elapsed >= _duration) {
            _tutorialStatus = _QVTutorialStatus::CoolTime;
            _elapsed = 0.0f;
            ++_currentIteration;
        }
        break;
    }
    case _QVTutorialStatus::CoolTime:
        // Checked before the rest is counted, so the last pulse is followed by no rest. With the
        // defaults the stop comes after about 0.5 + 3 * 0.2 + 2 * 2.0 = 5.1 seconds.
        if (_iterationCount > 0 && _currentIteration >= _iterationCount) {
            StopTutorial();
            _tutorialStatus = _QVTutorialStatus::None;
            break;
        }
        _elapsed += dt;
        if (_elapsed >= _coolTime) {
            _tutorialStatus = _QVTutorialStatus::Tap;
            _elapsed = 0.0f;
        }
        break;
    case _QVTutorialStatus::None:
        break;
    }
}

void QVPfUITutorialTap::Cleanup() {
    QVTutorialBase::Cleanup();
    _isTargetInWorld = true;
    _onExit = nullptr;
    _tapTarget = engine::Ref<engine::Transform>();
    _tutorialStatus = _QVTutorialStatus::None;
    _elapsed = 0.0f;
    _currentIteration = 0;
    _tapTargetPoint = glm::vec3(0.0f);
    if (_canvas) _canvas->setSortingOrder(_originalSortOrder);
}

} // namespace game
