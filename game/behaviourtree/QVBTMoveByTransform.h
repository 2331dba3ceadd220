#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace game {

class QVPfNPCBase;

// Moves the owner's transform in a straight line, without the navigation agent; the step is not clipped
// at the target, so a fast step may pass it and come back.
class QVBTMoveByTransform final : public engine::bt::Action {
public:
    std::shared_ptr<engine::bt::SharedTransform> TargetDestination;
    float MoveSpeed = 3.0f;
    float StopDistance = 0.05f;
    bool LookForwardOnArrival = true;
    bool PlayAnim = true;
    std::shared_ptr<QVSharedNPCAnimType> AnimTypeOnStop =
        QVSharedNPCAnimType::from(QVNPCAnimType::Customer_IdleNormal);
    std::shared_ptr<QVSharedNPCAnimType> AnimTypeOnWalk =
        QVSharedNPCAnimType::from(QVNPCAnimType::Customer_Walk);

    void declareParameters(engine::bt::Parameters& params) override;
    void onWake() override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override { _moveStatus = MoveStatus::Moving; }

private:
    enum class MoveStatus { Moving = 0, FinalMove = 1 };

    void Request(const std::shared_ptr<QVSharedNPCAnimType>& anim);
    engine::bt::TaskStatus MovingStep();
    engine::bt::TaskStatus FinalTurn();

    glm::vec3 _targetDestination{0.0f};
    MoveStatus _moveStatus = MoveStatus::Moving;
    engine::Ref<QVPfNPCBase> _npc;
    double _previousTime = 0.0;
    double _finalMoveStartTime = 0.0;
    float _finalMoveDuration = 0.2f;
    glm::quat _finalMoveStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _finalMoveEndRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace game
