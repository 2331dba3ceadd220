/*
 * Turns the object's movement between two measurements into a direction and a factor from 0 to 1.
 * Either update or fixedUpdate measures, as _updateMethod selects, and then notifies the listener.
 * GetShakePosition combines the stored pair with the two curves.
 */
#include "game/effect/transform/QVVerticalLineShake.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

void QVVerticalLineShake::awake() {
    _previousPosition = _WorldXY();
}

void QVVerticalLineShake::update() {
    if (_updateMethod == QVUpdateMethod::Update) _Measure(engine().time().deltaTime);
}

void QVVerticalLineShake::fixedUpdate() {
    if (_updateMethod == QVUpdateMethod::FixedUpdate) _Measure(engine().time().fixedDeltaTime);
}

glm::vec2 QVVerticalLineShake::GetShakePosition(float val) const {
    const float v = std::clamp(val, 0.0f, 1.0f);
    const float a = _verticalCurveMin.evaluate(v);
    const float b = _verticalCurveMax.evaluate(v);
    // The factor blends from the min curve to the max curve: with a = 0, b = 1 and a factor of 0.5
    // the point shifts by 0.5.
    return _currentDirection * (a + (b - a) * _currentMoveFactor);
}

void QVVerticalLineShake::_Measure(float dt) {
    const glm::vec2 now = _WorldXY();
    // Pointing backwards: the line trails away from the movement.
    const glm::vec2 d = _previousPosition - now;
    const float distance = glm::length(d);
    // Distance per measurement, not divided by dt: with a maximum of 0.05, a move of 0.025 gives
    // 0.5.
    _currentMoveFactor =
        _maxDeltaDistance > 0.0f ? std::clamp(distance / _maxDeltaDistance, 0.0f, 1.0f) : 1.0f;
    _currentDirection = distance > 1e-5f ? d / distance : glm::vec2(0.0f);
    _previousPosition = now;
    // Called last, so a listener that samples the line sees this step's values.
    if (OnUpdateVerticalLine) OnUpdateVerticalLine(dt);
}

glm::vec2 QVVerticalLineShake::_WorldXY() const {
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

} // namespace game
