/*
 * Holds a path as relative offsets together with the absolute keys derived from them. The base
 * class supplies the timing state and the three hooks overridden here, which tell whether there
 * are offsets, build the keys and advance the move. The start, resume, stop and pause calls switch
 * _started, and only ResetMove rewinds the machine.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/data/FieldList.h"
#include "game/effect/transform/ObstacleMoveBetweenTwoPoint.h"
#include "game/effect/transform/QVOffsetKeyAnimatorBase.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// Moves its object's local position through keys given as offsets, chained from where the object is when
// it wakes.
class ObstacleMoveByOffset : public QVOffsetKeyAnimatorBase {
public:
    using MovingFrameKey = ObstacleMoveBetweenTwoPoint::MovingFrameKey;
    struct MovingFrameKeyOffset {
        // Relative to the end of the key before it; the first is relative to the object's local
        // position.
        glm::vec3 offset{0.0f};
        float duration = 1.0f;
        engine::AnimationCurve pattern = QVDefaultFramePattern();

        static void describe(engine::FieldList<MovingFrameKeyOffset>& fields) {
            fields.field("offset", &MovingFrameKeyOffset::offset)
                .field("duration", &MovingFrameKeyOffset::duration)
                .field("pattern", &MovingFrameKeyOffset::pattern);
        }
    };

    static void describe(engine::FieldList<ObstacleMoveByOffset>& fields) {
        fields.field("_useUnscaledTime", &ObstacleMoveByOffset::_useUnscaledTime)
            .field("_beginAtAwake", &ObstacleMoveByOffset::_beginAtAwake)
            .field("_delayTime", &ObstacleMoveByOffset::_delayTime)
            .field("_initialLocalPositionOffset", &ObstacleMoveByOffset::_initialLocalPositionOffset)
            .field("_frameOffset", &ObstacleMoveByOffset::_frameOffset)
            .field("_isPingPongLoop", &ObstacleMoveByOffset::_isPingPongLoop);
    }

    void StartMove() { _started = true; }
    // Same effect as StartMove, so a stopped move goes on from its current key with either.
    void ResumeMove() { _started = true; }
    void StopMove() { _started = false; }
    void PauseMove() { _started = false; }
    // The next step begins again at the first key.
    void ResetMove() { _machine.Reset(); }

    // These keys do not include _initialLocalPositionOffset, which _Step adds as it reads them.
    const std::vector<MovingFrameKey>& Frames() const { return _frame; }

private:
    bool _HasOffsetKeys() const override { return !_frameOffset.empty(); }
    void _BuildFrameFromOffset() override;
    void _Step(float dt) override;

    glm::vec3 _initialLocalPositionOffset{0.0f};
    std::vector<MovingFrameKeyOffset> _frameOffset;
    // Derived from _frameOffset and matched to it by index.
    std::vector<MovingFrameKey> _frame;
};

} // namespace game
