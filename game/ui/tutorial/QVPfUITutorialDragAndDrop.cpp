/*
 * Moves a hand between two parts in a loop of timed stages: a delay, the move, a short rest at the
 * end and a hidden break before the next move. Each update adds to the timer and may enter the
 * next stage. Every way of ending goes through StopTutorial, which resets the state before it
 * reports the stop.
 */
#include "game/ui/tutorial/QVPfUITutorialDragAndDrop.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

#include "game/ui/tutorial/QVTutorialBase.h"
#include <algorithm>

namespace game {

void QVPfUITutorialDragAndDrop::StartTutorial(engine::Transform* from, engine::Transform* to,
                                              float delayTime) {
    // A running tutorial ignores a new start; it has to be stopped first.
    if (_stage != QVDragAndDropStage::None) return;
    partFrom = engine::Ref<engine::Transform>(from);
    partTo = engine::Ref<engine::Transform>(to);
    _delayTime = delayTime;
    _EnterStage(QVDragAndDropStage::Delay);
}

void QVPfUITutorialDragAndDrop::StopTutorial() {
    if (_stage == QVDragAndDropStage::None) return;
    _ShowHand(false);
    _stage = QVDragAndDropStage::None;
    partFrom = partTo = engine::Ref<engine::Transform>();
    _elapsed = _delayTime = 0.0f;
    if (_onTutorialStop) {
        // Calling a copy lets the callback replace or clear the stored one while it runs. The
        // stage is already None, so it may also start the tutorial again.
        auto onStop = _onTutorialStop;
        onStop();
    }
}

void QVPfUITutorialDragAndDrop::SetPositionInWorld(const glm::vec3& position) {
    if (_pivotMove) _pivotMove->setPosition(QVTutorialBase::UIPositionOfWorld(position));
}

void QVPfUITutorialDragAndDrop::CleanupObjectPool() {
    // Stopping comes first so that a running tutorial still reports its end before the callback is
    // dropped.
    StopTutorial();
    _onTutorialStop = nullptr;
}

void QVPfUITutorialDragAndDrop::DestroySelf(float, float) {
    engine().destroy(&gameObject());
}

bool QVPfUITutorialDragAndDrop::_PartsAlive() const {
    return partFrom && partTo;
}

void QVPfUITutorialDragAndDrop::_ShowHand(bool bShow) {
    if (_pivotMove && _pivotMove->gameObject().activeSelf() != bShow)
        _pivotMove->gameObject().setActive(bShow);
}

void QVPfUITutorialDragAndDrop::_EnterStage(QVDragAndDropStage stage) {
    _stage = stage;
    // Time beyond the end of a stage is dropped, not carried into the next.
    _elapsed = 0.0f;
}

void QVPfUITutorialDragAndDrop::update() {
    using S = QVDragAndDropStage;
    // Relies on the numeric order of the stages: a press counts from Move onwards, but not during
    // Delay.
    if (_autoDestroyOnTouch && _stage >= S::Move &&
        engine::InputSystem::of(engine()).polled().getMouseButton(0))
        StopTutorial();
    if (_stage == S::None) return;
    // Must come before the switch, which reads both positions without a test.
    if (!_PartsAlive()) {
        StopTutorial();
        return;
    }
    _elapsed += engine().time().deltaTime;
    switch (_stage) {
    case S::Delay:
        if (_elapsed < _delayTime) break;
        SetPositionInWorld(partFrom->position());
        _ShowHand(true);
        _EnterStage(S::Move);
        break;
    case S::Move: {
        // Fraction of the way, at most 1: 0.25 seconds of 1 gives 0.25. A duration of zero jumps
        // straight to the end.
        const float t = _moveDuration > 0.0f ? std::min(_elapsed / _moveDuration, 1.0f) : 1.0f;
        const glm::vec3 from = partFrom->position();
        SetPositionInWorld(from + (partTo->position() - from) * t);
        if (t >= 1.0f) _EnterStage(S::FinalStage);
        break;
    }
    case S::FinalStage:
        if (_elapsed < kFinalStageTime) break;
        _ShowHand(false);
        _EnterStage(S::BreakTimeForNext);
        break;
    case S::BreakTimeForNext:
        if (_elapsed < _breakTimeForNextIteration) break;
        SetPositionInWorld(partFrom->position());
        _ShowHand(true);
        _EnterStage(S::Move);
        break;
    case S::None:
        break;
    }
}

} // namespace game
