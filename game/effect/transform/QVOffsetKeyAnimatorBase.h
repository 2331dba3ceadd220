#pragma once

#include "engine/core/Component.h"
#include "game/effect/transform/QVFrameMachine.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// What the animators keyed by offsets share: they start at wake unless told otherwise, wait out a delay,
// run in scaled or unscaled time while the game plays, and chain their keys from the value at wake.
class QVOffsetKeyAnimatorBase : public engine::Component {
public:
    void awake() override;
    void start() override;
    void update() override;

    bool IsStarted() const { return _started; }

protected:
    virtual bool _HasOffsetKeys() const = 0;
    virtual void _BuildFrameFromOffset() = 0;
    // Applies the value of the current segment after `dt` more seconds (nothing during the delay).
    virtual void _Step(float dt) = 0;

    float _DeltaTime() const;

    // Keys that each run from where the one before ended, by its offset, beginning at `start`.
    template <class Key, class OffsetKey>
    static std::vector<Key> _ChainOffsets(glm::vec3 start, const std::vector<OffsetKey>& offsets) {
        std::vector<Key> keys;
        for (const OffsetKey& offsetKey : offsets) {
            Key key;
            key.from = start;
            key.to = start + offsetKey.offset;
            key.duration = offsetKey.duration;
            keys.push_back(key);
            start = key.to;
        }
        return keys;
    }

    bool _useUnscaledTime = false;
    bool _beginAtAwake = true;
    float _delayTime = 0.0f;
    bool _isPingPongLoop = true;
    QVFrameMachine<glm::vec3> _machine;
    float _timerElapsed = 0.0f;
    bool _started = false;
};

} // namespace game
