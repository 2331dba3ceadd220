/*
 * Declares a small cycle player whose state is one flag-like counter and one clock. Stopping only
 * withdraws the permission to repeat, and `update` reads that at the end of the cycle.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <glm/vec3.hpp>

namespace game {

// Bobs a pivot up and down along a curve, once or repeatedly.
class QVFunActionShakeUpDown : public engine::Component {
public:
    static void describe(engine::FieldList<QVFunActionShakeUpDown>& fields) {
        fields.field("_movePivot", &QVFunActionShakeUpDown::_movePivot)
            .field("_duration", &QVFunActionShakeUpDown::_duration)
            .field("_movePattern", &QVFunActionShakeUpDown::_movePattern)
            .field("_autoStart", &QVFunActionShakeUpDown::_autoStart)
            .field("_repeat", &QVFunActionShakeUpDown::_repeat);
    }

    void awake() override;
    void start() override;
    void update() override;

    bool IsAutoStart() const { return _autoStart; }
    void StartAction();
    // The running cycle completes, then the bob stops.
    void StopAction() { _repeat = false; }
    void PauseAction() {}
    void ResumeAction() {}
    bool IsBobbing() const { return _remainedCount > 0; }

private:
    static engine::AnimationCurve _DefaultPattern();

    engine::Ref<engine::Transform> _movePivot;
    // Zero or less makes every update a finished cycle, with the pivot held at the curve's end
    // value.
    float _duration = 0.5f;
    engine::AnimationCurve _movePattern = _DefaultPattern();
    bool _autoStart = false;
    bool _repeat = true;
    // The rest position. Offsets are added to this and not to the current position, so they cannot
    // pile up over the cycles.
    glm::vec3 _originalLocalPos{0.0f};
    // Only ever 0 or 1: at 1 a cycle is running, at 0 the component is idle.
    int _remainedCount = 0;
    float _elapsed = 0.0f;
};

} // namespace game
