/*
 * Passes the base handler's moving and end steps straight on to two callbacks, keeping no state
 * between them.
 */
#pragma once

#include "game/input/QVInputHandlerBase.h"

#include <functional>

namespace game {

// Raises a hold on every moving step and a release at the move's end.
class QVInputHandlerHoldRelease : public QVInputHandlerBase {
public:
    static void describe(engine::FieldList<QVInputHandlerHoldRelease>& fields) {
        fields.inherit<QVInputHandlerBase>()
            .field("_maxSwipeRatio", &QVInputHandlerHoldRelease::_maxSwipeRatio)
            .field("_accumulatePosFromPrevious", &QVInputHandlerHoldRelease::_accumulatePosFromPrevious);
    }

    std::function<void(float deltaTime, bool touched)> OnHold;
    std::function<void()> OnRelease;

protected:
    // The base also calls this on press, release and idle frames with touched false, so a listener
    // has to check that flag to know the pointer is down.
    void _OnMoving(float deltaTime, bool touched, const glm::vec3&, float, float) override {
        if (OnHold) OnHold(deltaTime, touched);
    }
    void _OnMoveEnd(const glm::vec3&) override {
        if (OnRelease) OnRelease();
    }

private:
    float _maxSwipeRatio = 0.5f;
    bool _accumulatePosFromPrevious = true;
};

} // namespace game
