/*
 * Declares the tilt component: authored angles, curve and durations, and the state of the swing in
 * progress. Awake and the public start, stop and cleanup calls all pass through _Verify(), so
 * whichever comes first records the original pose.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <glm/vec3.hpp>

namespace game {

// A short tilt of the box while an item is taken out: it swings to the end angle, rests there, and swings
// back on its own.
class QVPfContainerBoxEffect : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfContainerBoxEffect>& fields) {
        using T = QVPfContainerBoxEffect;
        fields.field("_rootEffect", &T::_rootEffect)
            .field("_startAngle", &T::_startAngle)
            .field("_endAngle", &T::_endAngle)
            .field("_curveAngle", &T::_curveAngle)
            .field("_durationAngle", &T::_durationAngle)
            .field("_autoStopDuration", &T::_autoStopDuration);
    }

    void awake() override { _Verify(); }
    void update() override;

    void StartEffect();
    void StopEffect();
    void Cleanup();
    // True through the swing out and the rest, and false as soon as the swing back begins.
    bool IsStarted() const { return _started; }
    // Also true during the swing back, so this one, not IsStarted(), tells whether update() still
    // has work.
    bool IsAnimating() const { return _flagEffect; }

private:
    void _Verify();
    engine::Transform* _Root() const { return _rootEffect.get(); }

    engine::Ref<engine::Transform> _rootEffect;
    glm::vec3 _startAngle{0.0f};
    glm::vec3 _endAngle{0.0f};
    // The default curve is a straight line, giving an even swing. Results outside 0 to 1 are
    // clamped in update(), so a curve cannot overshoot the end angle.
    engine::AnimationCurve _curveAngle = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _durationAngle = 0.25f;
    float _autoStopDuration = 0.25f;

    bool _awakeVerified = false;
    glm::vec3 _originalLocalAngle{0.0f};
    glm::vec3 _originalLocalPos{0.0f};
    bool _started = false;
    bool _flagEffect = false;
    glm::vec3 _targetAngleFrom{0.0f};
    glm::vec3 _targetAngleTo{0.0f};
    glm::vec3 _currentAngle{0.0f};
    float _elapsed = 0.0f;
};

} // namespace game
