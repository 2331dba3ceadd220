/*
 * Animates an object's scale from authored offsets, which awake turns once into absolute keys. The
 * base class's update then counts out the delay and calls _Step, which moves the frame machine on
 * and sets the scale. The public controls switch the shared started flag or rewind that playback.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/data/FieldList.h"
#include "game/effect/transform/QVOffsetKeyAnimatorBase.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// Scales its object through keys given as offsets, chained from its local scale when it wakes.
class ObstacleScaleByOffset : public QVOffsetKeyAnimatorBase {
public:
    struct ScaleFrameKeyOffset {
        glm::vec3 offset{0.1f};
        float duration = 1.0f;
        engine::AnimationCurve pattern = QVDefaultFramePattern();

        static void describe(engine::FieldList<ScaleFrameKeyOffset>& fields) {
            fields.field("offset", &ScaleFrameKeyOffset::offset)
                .field("duration", &ScaleFrameKeyOffset::duration)
                .field("pattern", &ScaleFrameKeyOffset::pattern);
        }
    };
    // A chained key with absolute ends: from a scale of 1, two offsets of 0.1 give 1 to 1.1, then
    // 1.1 to 1.2.
    struct ScalingFrameKey {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        float duration = 1.0f;
    };

    static void describe(engine::FieldList<ObstacleScaleByOffset>& fields) {
        fields.field("_useUnscaledTime", &ObstacleScaleByOffset::_useUnscaledTime)
            .field("_beginAtAwake", &ObstacleScaleByOffset::_beginAtAwake)
            .field("_delayTime", &ObstacleScaleByOffset::_delayTime)
            .field("_frameOffset", &ObstacleScaleByOffset::_frameOffset)
            .field("_isPingPongLoop", &ObstacleScaleByOffset::_isPingPongLoop);
    }

    void StartScale() { _started = true; }
    void ResumeScale() { _started = true; }
    // The timer and the frame machine keep their state, so starting or resuming goes on from the
    // same point.
    void PauseScale() { _started = false; }
    // Snaps the scale back to the first key's start; the animation begins again from there.
    void ResetScale();
    // Rewinds as ResetScale does, then halts; the next StartScale waits out the delay again.
    void StopScale();

private:
    bool _HasOffsetKeys() const override { return !_frameOffset.empty(); }
    void _BuildFrameFromOffset() override;
    void _Step(float dt) override;

    std::vector<ScaleFrameKeyOffset> _frameOffset;
    std::vector<ScalingFrameKey> _frame;
};

} // namespace game
