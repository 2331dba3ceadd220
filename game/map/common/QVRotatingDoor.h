/*
 * Keeps the setup of a pose-changing door beside the state of its running swing. The opened and
 * closed values are offsets that get added to the original pose, while the begin and end values
 * matter only for the swing under way.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/map/common/QVDoorBase.h"

#include <glm/vec3.hpp>

namespace game {

// Turns and/or moves a transform between a closed and an opened pose, both offsets from its pose at wake.
class QVRotatingDoor : public QVDoorBase {
public:
    static void describe(engine::FieldList<QVRotatingDoor>& fields);

    void update() override;

    bool IsAnimating() const { return _flagRotate; }

private:
    void _Verify() override;
    void _Move(bool open, bool withAnimation, Callback onComplete) override;
    void _ApplyPose(const glm::vec3& angle, const glm::vec3& pos);
    void _Finish();
    engine::Transform* _Root() const { return _doorRoot.get(); }

    engine::Ref<engine::Transform> _doorRoot;
    // Deactivates the root's object once opening has finished; the next move activates it again.
    bool _hideAtOpen = false;
    bool _rotateOnOpenClose = true;
    bool _moveOnOpenClose = false;
    glm::vec3 _angleOpened{0.0f};
    glm::vec3 _localPosOpened{0.0f};
    // Maps the elapsed fraction to the blend, both from 0 to 1; the default is a straight line.
    engine::AnimationCurve _curvePatternOpen = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    glm::vec3 _angleClosed{0.0f};
    glm::vec3 _localPosClosed{0.0f};
    engine::AnimationCurve _curvePatternClose = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);

    glm::vec3 _originalLocalPos{0.0f};
    glm::vec3 _originalLocalRot{0.0f};
    bool _flagRotate = false;
    float _elapsed = 0.0f;
    float _duration = 0.5f;
    glm::vec3 _angleBegin{0.0f}, _angleEnd{0.0f}, _posBegin{0.0f}, _posEnd{0.0f};
    // Offset without the original pose, kept up to date during a swing so that the next one can
    // begin here.
    glm::vec3 _currentEulerAngle{0.0f};
    glm::vec3 _currentLocalPos{0.0f};
    bool _awakeVerified = false;
};

} // namespace game
