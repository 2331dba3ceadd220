/*
 * Holds the colour keys, the playback switches and the frame machine of a recolouring component.
 * Keys come from the described fields or from AddFrame, and the start, stop and pause calls only
 * flip _started, which update checks before it advances anything. Progress lives in _machine and
 * the delay count in _timerElapsed, so both outlast a stop.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/MeshRenderer.h"
#include "game/effect/transform/QVFrameMachine.h"

#include <glm/vec4.hpp>
#include <vector>

namespace game {

// Recolours its object's own material instance through from/to colour keys.
class ObstacleColorChange : public engine::Component {
public:
    struct ColorFrameKey {
        glm::vec4 from{0.0f};
        glm::vec4 to{0.0f};
        float duration = 0.0f;
        // Default-constructed, unlike the pattern of the moving keys, which begins as
        // QVDefaultFramePattern().
        engine::AnimationCurve pattern;

        static void describe(engine::FieldList<ColorFrameKey>& fields) {
            fields.field("from", &ColorFrameKey::from)
                .field("to", &ColorFrameKey::to)
                .field("duration", &ColorFrameKey::duration)
                .field("pattern", &ColorFrameKey::pattern);
        }
    };

    static void describe(engine::FieldList<ObstacleColorChange>& fields) {
        fields.field("_startAtAwake", &ObstacleColorChange::_startAtAwake)
            .field("_delayTime", &ObstacleColorChange::_delayTime)
            .field("_isPingPongLoop", &ObstacleColorChange::_isPingPongLoop)
            .field("_frame", &ObstacleColorChange::_frame);
    }

    void awake() override;
    void start() override;
    void update() override;

    void StartColorChange() { _started = true; }
    // Same effect as PauseColorChange: a later start goes on from where the keys and the delay
    // stood.
    void StopColorChange() { _started = false; }
    void PauseColorChange() { _started = false; }
    bool IsStarted() const { return _started; }

    // Empties the list but leaves _started and _machine as they are.
    void ClearFrames() { _frame.clear(); }
    void AddFrame(const ColorFrameKey& frame) { _frame.push_back(frame); }
    // A copy; an all-zero key outside the list.
    ColorFrameKey GetFrame(int index) const;
    int GetFrameCount() const { return static_cast<int>(_frame.size()); }
    bool RemoveFrameKey(int index);

private:
    void _Step(float dt);

    bool _startAtAwake = true;
    float _delayTime = 0.0f;
    bool _isPingPongLoop = true;
    std::vector<ColorFrameKey> _frame;
    QVFrameMachine<glm::vec4> _machine;
    // Grows only while started; start sets it back to zero.
    float _timerElapsed = 0.0f;
    bool _started = false;
    engine::Ref<engine::MeshRenderer> _renederer;
};

} // namespace game
