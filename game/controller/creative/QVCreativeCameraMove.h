#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

namespace game {

// Staging: moves the main camera from one mark to another along a curve, once, when `_move` is set.
class QVCreativeCameraMove : public engine::Component {
public:
    static void describe(engine::FieldList<QVCreativeCameraMove>& fields) {
        using T = QVCreativeCameraMove;
        fields.field("_cameraMoveFrom", &T::_cameraMoveFrom)
            .field("_cameraMoveTo", &T::_cameraMoveTo)
            .field("_movePattern", &T::_movePattern)
            .field("_applyMove", &T::_applyMove)
            .field("_applyRotation", &T::_applyRotation)
            .field("_moveDuration", &T::_moveDuration)
            .field("_move", &T::_move);
    }

    void update() override;
    // The camera never moves at a duration of 0 or less: the elapsed time already reaches it.
    void _UpdateForMove(float deltaTime);
    void SetMove(bool move) { _move = move; }

private:
    engine::Ref<engine::Transform> _cameraMoveFrom;
    engine::Ref<engine::Transform> _cameraMoveTo;
    engine::AnimationCurve _movePattern = engine::AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool _applyMove = true;
    bool _applyRotation = true;
    float _moveDuration = 2.0f;
    bool _move = false;
    float _elapsed = 0.0f;
};

} // namespace game
