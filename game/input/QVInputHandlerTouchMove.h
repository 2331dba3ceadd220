/*
 * Passes the base's moving steps on to one assignable callback, with the step's time and position.
 */
#pragma once

#include "game/input/QVInputHandlerBase.h"

#include <functional>

namespace game {

// Raises every touched moving step.
class QVInputHandlerTouchMove : public QVInputHandlerBase {
public:
    static void describe(engine::FieldList<QVInputHandlerTouchMove>& fields) {
        fields.inherit<QVInputHandlerBase>();
    }

    std::function<void(float deltaTime, const glm::vec3& position)> OnMoving;

protected:
    void _OnMoving(float deltaTime, bool touched, const glm::vec3& position, float, float) override {
        // Untouched steps stop here, and the two unnamed floats are not passed on.
        if (touched && OnMoving) OnMoving(deltaTime, position);
    }
};

} // namespace game
