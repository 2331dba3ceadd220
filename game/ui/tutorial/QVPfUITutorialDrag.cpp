/*
 * Runs the hand through a cycle of stages: after a first delay it pauses, presses, drags, lets go
 * and cools down, then returns to the pause. _MyUpdate advances one stage at a time and all stages
 * share _elapsed, so each change of stage sets it to zero. _PlaceAt sets the position and _ScaleTo
 * the size, which also serves to hide the hand.
 */
#include "game/ui/tutorial/QVPfUITutorialDrag.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace game {

void QVPfUITutorialDrag::_MyAwake() {
    // Later scales are multiples of this one, so the size given in the scene is kept.
    if (_moveObject) _moveObjectOriginalScale = _moveObject->localScale();
}

void QVPfUITutorialDrag::onDestroy() {
    if (_moveObject) engine::TweenManager::of(engine()).killTweensOf(*_moveObject);
}

void QVPfUITutorialDrag::SetDragTarget(engine::Transform* begin, engine::Transform* end) {
    _dragTargetBegin = engine::Ref<engine::Transform>(begin);
    _dragTargetEnd = engine::Ref<engine::Transform>(end);
}

void QVPfUITutorialDrag::SetDragTarget(const glm::vec3& begin, const glm::vec3& end) {
    // With transforms still set, _PlaceAt would overwrite the fixed points given here.
    _dragTargetBegin = engine::Ref<engine::Transform>();
    _dragTargetEnd = engine::Ref<engine::Transform>();
    _dragTargetPointBegin = begin;
    _dragTargetPointEnd = end;
}

void QVPfUITutorialDrag::_PlaceAt(float f) {
    // Reading the positions on each call lets the hand follow moving targets. If either transform
    // is gone, the last known points stay in use.
    if (_dragTargetBegin && _dragTargetEnd) {
        _dragTargetPointBegin = _dragTargetBegin->position();
        _dragTargetPointEnd = _dragTargetEnd->position();
    }
    if (!_moveObject) return;
    const glm::vec3 point =
        _dragTargetPointBegin + (_dragTargetPointEnd - _dragTargetPointBegin) * std::clamp(f, 0.0f, 1.0f);
    _moveObject->setPosition(_isTargetInWorld ? UIPositionOfWorld(point) : point);
}

void QVPfUITutorialDrag::_ScaleTo(float s, float duration) {
    if (!_moveObject) return;
    auto& tweens = engine::TweenManager::of(engine());
    // Two tweens on the same object would fight over its scale.
    tweens.killTweensOf(*_moveObject);
    if (duration <= 0.0f) {
        _moveObject->setLocalScale(_moveObjectOriginalScale * s);
        return;
    }
    tweens.tweenLocalScale(*_moveObject, _moveObjectOriginalScale * s, duration);
}

void QVPfUITutorialDrag::StartTutorial(float delayTime) {
    QVTutorialBase::StartTutorial(delayTime);
    _PlaceAt(0.0f);
    // Scale zero hides the hand until the initial delay is over.
    _ScaleTo(0.0f, 0.0f);
    _elapsed = 0.0f;
    _currentIteration = 0;
    _tutorialStatus = _QVTutorialStatus::InitialDelay;
}

void QVPfUITutorialDrag::StopTutorial() {
    QVTutorialBase::StopTutorial();
    _dragTargetBegin = engine::Ref<engine::Transform>();
    _dragTargetEnd = engine::Ref<engine::Transform>();
}

void QVPfUITutorialDrag::_EndCycle() {
    _tutorialStatus = _QVTutorialStatus::CoolTime;
    _elapsed = 0.0f;
    // Counts the cycle before its cool time, so the test in CoolTime already includes the drag
    // just finished.
    ++_currentIteration;
}

void QVPfUITutorialDrag::_MyUpdate() {
    using S = _QVTutorialStatus;
    const float dt = engine().time().deltaTime;
    switch (_tutorialStatus) {
    case S::InitialDelay:
        _elapsed += dt;
        _PlaceAt(0.0f);
        if (_elapsed >= _initialDelay) {
            _tutorialStatus = S::DragStart;
            _elapsed = 0.0f;
            _PlaceAt(0.0f);
            _ScaleTo(1.0f, 0.0f);
        }
        break;
    case S::DragStart:
        _elapsed += dt;
        if (_elapsed >= _dragStartPauseTime) {
            _elapsed = 0.0f;
            // Without a click time both touch stages are skipped, here and after the drag.
            if (_clickTime > 0.0f) {
                _tutorialStatus = S::DragBeginTouch;
                _ScaleTo(kPressScale, _clickTime);
            } else {
                _tutorialStatus = S::Drag;
            }
        }
        break;
    case S::DragBeginTouch:
        _elapsed += dt;
        if (_elapsed >= _clickTime) {
            _tutorialStatus = S::Drag;
            _elapsed = 0.0f;
        }
        break;
    case S::Drag:
        _elapsed += dt;
        // Turns time into a fraction of the way: 1.5 seconds of 3 gives 0.5. The test avoids a
        // division by zero.
        _PlaceAt(_duration > 0.0f ? _elapsed / _duration : 0.0f);
        // Leaves the switch, so the code below runs only once the drag time is used up.
        if (_elapsed < _duration) break;
        if (_clickTime > 0.0f) {
            _tutorialStatus = S::DragEndTouch;
            _elapsed = 0.0f;
            _ScaleTo(1.0f, _clickTime);
        } else {
            _EndCycle();
        }
        break;
    case S::DragEndTouch:
        _elapsed += dt;
        if (_elapsed >= _clickTime) _EndCycle();
        break;
    case S::CoolTime:
        // A count of zero or less repeats without end. With 3, the third cycle raises the counter
        // to 3, the test fails and the tutorial stops without a last cool time.
        if (_iterationCount <= 0 || _currentIteration < _iterationCount) {
            _elapsed += dt;
            if (_elapsed >= _coolTime) {
                _elapsed = 0.0f;
                _PlaceAt(0.0f);
                _tutorialStatus = S::DragStart;
                _ScaleTo(1.0f, 0.0f);
            }
        } else {
            StopTutorial();
            // StopTutorial does not change the status, so it is set here to keep this branch from
            // running again.
            _tutorialStatus = S::None;
        }
        break;
    case S::None:
        break;
    }
}

} // namespace game
