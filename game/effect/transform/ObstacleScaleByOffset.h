#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "game/effect/transform/QVFrameMachine.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// Scales its object through keys given as offsets, chained from its local scale when it wakes.
class ObstacleScaleByOffset : public engine::Component {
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

    void awake() override;
    void start() override;
    void update() override;

    void StartScale() { _started = true; }
    void ResumeScale() { _started = true; }
    void PauseScale() { _started = false; }
    // Snaps the scale back to the first key's start; the animation begins again from there.
    void ResetScale();
    void StopScale();
    bool IsStarted() const { return _started; }

private:
    void _BuildFrameFromOffset();
    float _DeltaTime() const;
    void _Step(float dt);

    bool _useUnscaledTime = false;
    bool _beginAtAwake = true;
    float _delayTime = 0.0f;
    std::vector<ScaleFrameKeyOffset> _frameOffset;
    bool _isPingPongLoop = true;
    std::vector<ScalingFrameKey> _frame;
    QVFrameMachine<glm::vec3> _machine;
    float _timerElapsed = 0.0f;
    bool _started = false;
};

} // namespace game
