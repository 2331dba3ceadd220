#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "game/effect/transform/QVFrameMachine.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// Turns its object through keys given as turning speeds (degrees per second per axis), scaled by a speed
// factor that also drives the delay timer. The turns accumulate unwrapped, so a wheel keeps turning one way
// without ping-pong; only the angles written to the transform are brought into [0, 360).
class ObstacleRotationByOffset : public engine::Component {
public:
    struct RotationKeyOffset {
        glm::vec3 rotationAnglePerSecond{0.0f};
        // Above 0 for every key; a key of 0 or less completes at once.
        float duration = 0.0f;
        engine::AnimationCurve pattern = QVDefaultFramePattern();
        // Authored on every key; nothing reads it.
        bool enableTriggerWhenCollision = true;

        // The key's whole turn in degrees per axis.
        glm::vec3 Turn() const { return rotationAnglePerSecond * duration; }

        static void describe(engine::FieldList<RotationKeyOffset>& fields) {
            fields.field("rotationAnglePerSecond", &RotationKeyOffset::rotationAnglePerSecond)
                .field("duration", &RotationKeyOffset::duration)
                .field("pattern", &RotationKeyOffset::pattern)
                .field("enableTriggerWhenCollision", &RotationKeyOffset::enableTriggerWhenCollision);
        }
    };

    static void describe(engine::FieldList<ObstacleRotationByOffset>& fields) {
        fields.field("_autoStart", &ObstacleRotationByOffset::_autoStart)
            .field("_useUnscaledTime", &ObstacleRotationByOffset::_useUnscaledTime)
            .field("_speed", &ObstacleRotationByOffset::_speed)
            .field("_rotationFrameIsPingPongLoop", &ObstacleRotationByOffset::_rotationFrameIsPingPongLoop)
            .field("_rotateOnce", &ObstacleRotationByOffset::_rotateOnce)
            .field("_rotationFrameDelayTime", &ObstacleRotationByOffset::_rotationFrameDelayTime)
            .field("_rotateInWorldSpace", &ObstacleRotationByOffset::_rotateInWorldSpace)
            .field("_rotationFrame", &ObstacleRotationByOffset::_rotationFrame);
    }

    void start() override;
    void update() override;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void StartRotation() { _started = true; }
    void StopRotation() { _started = false; }
    bool IsPlaying() const { return _started; }
    // Back to not begun; the cycle count, the last angle and the delay timer stay.
    void ResetRotation();
    // One cycle of the keys without the speed factor: their durations, doubled with ping-pong.
    float GetDurationForOneTime() const;

    int RotationTimes() const { return _rotationTimes; }
    int CurrentIndex() const { return _rotationFrameCurrentIndex; }
    bool CurrentDirection() const { return _rotationFrameCurrentDirection; }
    const glm::vec3& LastAngle() const { return _rotationFrameLastAngle; }
    const glm::vec3& CurrentStartAngle() const { return _rotationFrameCurrentStartAngle; }
    const glm::vec3& CurrentEndAngle() const { return _rotationFrameCurrentEndAngle; }
    float CurrentElapsed() const { return _rotationFrameCurrentElapsed; }
    std::vector<RotationKeyOffset>& Frames() { return _rotationFrame; }

private:
    void _Step(float dt);
    void _Begin();
    void _NextSegment();
    void _Apply(const glm::vec3& angles);
    glm::vec3 _Turn(int index) const { return _rotationFrame[static_cast<std::size_t>(index)].Turn(); }
    static float _Wrap(float degrees);

    bool _autoStart = false;
    bool _useUnscaledTime = false;
    float _speed = 1.0f;
    bool _rotationFrameIsPingPongLoop = true;
    bool _rotateOnce = false;
    float _rotationFrameDelayTime = 0.0f;
    bool _rotateInWorldSpace = false;
    std::vector<RotationKeyOffset> _rotationFrame;

    glm::vec3 _rotationFrameCurrentStartAngle{0.0f};
    glm::vec3 _rotationFrameCurrentEndAngle{0.0f};
    int _rotationFrameCurrentIndex = -1;
    bool _rotationFrameCurrentDirection = true;
    float _rotationFrameCurrentElapsed = 0.0f;
    glm::vec3 _rotationFrameLastAngle{0.0f};
    float _timerElapsed = 0.0f;
    bool _started = false;
    int _rotationTimes = 0;
};

} // namespace game
