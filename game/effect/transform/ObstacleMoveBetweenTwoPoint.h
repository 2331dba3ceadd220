/*
 * Keeps a path as data and the progress along it separately. The keys sit in _frame, progress in
 * _machine and the time counted towards the delay in _timerElapsed, while the start, stop and
 * pause calls touch only _started. The delay and the ping-pong flag are read on each step, so
 * changing them needs no restart.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "game/effect/transform/QVFrameMachine.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// Moves its object's local position through from/to keys, looping forward or back and forth.
class ObstacleMoveBetweenTwoPoint : public engine::Component {
public:
    struct MovingFrameKey {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        float duration = 1.0f;
        engine::AnimationCurve pattern = QVDefaultFramePattern();

        static void describe(engine::FieldList<MovingFrameKey>& fields) {
            fields.field("from", &MovingFrameKey::from)
                .field("to", &MovingFrameKey::to)
                .field("duration", &MovingFrameKey::duration)
                .field("pattern", &MovingFrameKey::pattern);
        }
    };

    static void describe(engine::FieldList<ObstacleMoveBetweenTwoPoint>& fields) {
        fields.field("_startAtAwake", &ObstacleMoveBetweenTwoPoint::_startAtAwake)
            .field("_delayTime", &ObstacleMoveBetweenTwoPoint::_delayTime)
            .field("_initialLocalPositionOffset", &ObstacleMoveBetweenTwoPoint::_initialLocalPositionOffset)
            .field("_frame", &ObstacleMoveBetweenTwoPoint::_frame)
            .field("_isPingPongLoop", &ObstacleMoveBetweenTwoPoint::_isPingPongLoop);
    }

    void awake() override;
    void start() override;
    void update() override;

    // Goes on from the current key and the time already counted; nothing is rewound.
    void StartMove() { _started = true; }
    // Does the same as PauseMove and leaves the object where it is.
    void StopMove() { _started = false; }
    void PauseMove() { _started = false; }
    bool IsStarted() const { return _started; }

    // _machine keeps its key index, so GetPositionInFrame returns 0 until new keys reach that
    // index.
    void ClearFrames() { _frame.clear(); }
    void AddFrame(const MovingFrameKey& frame) { _frame.push_back(frame); }
    // Null outside the list.
    MovingFrameKey* GetFrame(int index);
    int GetFrameCount() const { return static_cast<int>(_frame.size()); }
    bool RemoveFrameKey(int index);
    // How far along the current key the object is, 0..1; 0 before the first step.
    float GetPositionInFrame() const;

    void SetPingPongLoop(bool pingPong) { _isPingPongLoop = pingPong; }
    // Compared with the total time counted, so a value raised above that total holds a running
    // move until the count catches up.
    void SetDelayTime(float seconds) { _delayTime = seconds; }
    const QVFrameMachine<glm::vec3>& Machine() const { return _machine; }

private:
    void _Step(float dt);

    bool _startAtAwake = true;
    float _delayTime = 0.0f;
    // Added to both ends of a key at step time; the stored keys stay unshifted.
    glm::vec3 _initialLocalPositionOffset{0.0f};
    std::vector<MovingFrameKey> _frame;
    bool _isPingPongLoop = true;
    QVFrameMachine<glm::vec3> _machine;
    float _timerElapsed = 0.0f;
    bool _started = false;
};

} // namespace game
