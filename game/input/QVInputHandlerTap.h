/*
 * Forwards the base's tap hook to one assignable callback with the position unchanged; a tap with
 * no callback set does nothing.
 */
#pragma once

#include "game/input/QVInputHandlerBase.h"

#include <functional>

namespace game {

// Raises the base's taps.
class QVInputHandlerTap : public QVInputHandlerBase {
public:
    static void describe(engine::FieldList<QVInputHandlerTap>& fields) {
        fields.inherit<QVInputHandlerBase>();
    }

    std::function<void(const glm::vec3& position)> OnTap;

protected:
    void _OnTap(const glm::vec3& position) override {
        if (OnTap) OnTap(position);
    }
};

} // namespace game
