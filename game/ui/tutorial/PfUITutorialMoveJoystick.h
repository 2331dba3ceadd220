#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/data/EngineFieldConverters.h"
#include "game/ui/tutorial/QVTutorialBase.h"

#include <glm/vec2.hpp>
#include <vector>

namespace game {

// A hand that shows how to push the on-screen joystick by running along a path of points, several runs
// in a row; placed by scene data only.
class PfUITutorialMoveJoystick : public QVTutorialBase {
public:
    static void describe(engine::FieldList<PfUITutorialMoveJoystick>& fields) {
        using T = PfUITutorialMoveJoystick;
        fields.inherit<QVTutorialBase>()
            .field("_handRoot", &T::_handRoot)
            .field("_pathRoot", &T::_pathRoot)
            .field("_durationOneway", &T::_durationOneway)
            .field("_totalDuration", &T::_totalDuration)
            .field("_curvePattern", &T::_curvePattern);
    }

    PfUITutorialMoveJoystick() { _destroyOnMouseTouch = true; }

    float DurationOneway() const { return _durationOneway; }
    void SetDurationOneway(float value) {
        if (value > 0.0f) _durationOneway = value;
    }
    float TotalDuration() const { return _totalDuration; }
    void SetTotalDuration(float value) {
        if (value > 0.0f) _totalDuration = value;
    }
    std::function<void()> OnTutorialFinished;

    void StartTutorial(float delayTime) override;
    // The path point at distance d along the nodes.
    glm::vec2 PointAt(float d) const;
    float TotalLength() const { return _totalLength; }

protected:
    void _MyAwake() override;
    void _MyUpdate() override;

private:
    engine::Ref<engine::Transform> _handRoot;
    engine::Ref<engine::Transform> _pathRoot;
    float _durationOneway = 2.0f;
    float _totalDuration = 6.0f;
    engine::AnimationCurve _curvePattern;
    std::vector<glm::vec2> _nodes;
    std::vector<float> _accumulatedLength;
    float _totalLength = 0.0f;
    float _elapsed = 0.0f;
};

} // namespace game
