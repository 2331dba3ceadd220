/*
 * Turns the children of a path root into a polyline with running lengths, then moves the hand
 * along it by distance, so speed does not depend on how the points are spaced. Each update first
 * decides whether the tutorial is over, by press or by time, and otherwise maps the elapsed time
 * through a looping curve to a point on the path.
 */
#include "game/ui/tutorial/PfUITutorialMoveJoystick.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"

#include <glm/geometric.hpp>

namespace game {

void PfUITutorialMoveJoystick::_MyAwake() {
    if (!_handRoot || !_pathRoot) return;
    _curvePattern.addKey(0.0f, 0.0f);
    _curvePattern.addKey(1.0f, 1.0f);
    // Looping lets the time passed to evaluate() grow beyond 1: after 2.5 s with a 2 s run it is
    // 1.25, which reads as 0.25 of the next run.
    _curvePattern.setPreWrapMode(engine::WrapMode::Loop);
    _curvePattern.setPostWrapMode(engine::WrapMode::Loop);
    for (int i = 0; i < _pathRoot->childCount(); ++i) {
        const glm::vec3 p = _pathRoot->child(i)->position();
        const glm::vec2 node(p.x, p.y);
        // Must come before the push to _nodes, whose back() is still the previous point here.
        // Points (0,0), (3,4), (3,10) give lengths 0, 5, 11.
        _accumulatedLength.push_back(
            _nodes.empty() ? 0.0f : _accumulatedLength.back() + glm::distance(_nodes.back(), node));
        _nodes.push_back(node);
    }
    _totalLength = _accumulatedLength.empty() ? 0.0f : _accumulatedLength.back();
}

void PfUITutorialMoveJoystick::StartTutorial(float delayTime) {
    QVTutorialBase::StartTutorial(delayTime);
    if (_handRoot) _handRoot->setPosition(glm::vec3(0.0f));
}

glm::vec2 PfUITutorialMoveJoystick::PointAt(float d) const {
    if (_nodes.empty()) return glm::vec2(0.0f);
    if (d <= 0.0f) return _nodes.front();
    if (d >= _totalLength) return _nodes.back();
    for (std::size_t i = 0; i + 1 < _nodes.size(); ++i) {
        const float begin = _accumulatedLength[i];
        const float end = _accumulatedLength[i + 1];
        // A segment between two equal points has begin == end and is always skipped here, so the
        // division below never gets a zero. With the lengths 0, 5, 11, a distance of 8 falls
        // halfway into the second segment and gives (3, 7).
        if (d < begin || d >= end) continue;
        return _nodes[i] + (_nodes[i + 1] - _nodes[i]) * ((d - begin) / (end - begin));
    }
    return _nodes.back();
}

void PfUITutorialMoveJoystick::_MyUpdate() {
    const engine::Input& input = engine::InputSystem::of(engine()).polled();
    bool finished = _destroyOnMouseTouch && input.getMouseButtonDown(0);
    // Time advances only with a positive total duration; otherwise the hand stays at the start of
    // the path.
    if (!finished && _totalDuration > 0.0f) {
        _elapsed += engine().time().deltaTime;
        finished = _elapsed > _totalDuration;
    }
    if (finished) {
        if (OnTutorialFinished) OnTutorialFinished();
        engine().destroy(&gameObject());
        return;
    }
    if (!_handRoot || _nodes.empty()) return;
    const glm::vec2 p = PointAt(_curvePattern.evaluate(_elapsed / _durationOneway) * _totalLength);
    _handRoot->setPosition(glm::vec3(p, 0.0f));
}

} // namespace game
