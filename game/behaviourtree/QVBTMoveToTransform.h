#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class NavMeshAgent;
}

namespace game {

class QVPfNPCBase;

// Walks the owner to a scene point with its navigation agent, then optionally turns to the point's
// facing and slides onto the exact spot. It never fails: without an agent or a destination it keeps
// Running, and a refused destination is asked again every tick. The destination is read at start and
// while not yet accepted, so a point that moves later is not followed.
class QVBTMoveToTransform final : public engine::bt::Action {
public:
    std::shared_ptr<engine::bt::SharedTransform> TargetDestination;
    bool _setTargetHeightWithAgent = true;
    std::shared_ptr<engine::bt::SharedBool> LookForwardOnArrival = engine::bt::SharedBool::from(true);
    bool LookForwardRandomAngle = false;
    glm::vec2 LookForwardRandomAngleRange{0.0f, 0.0f};
    std::shared_ptr<engine::bt::SharedBool> OverrideStopDistance = engine::bt::SharedBool::from(false);
    std::shared_ptr<engine::bt::SharedFloat> StopDistance = engine::bt::SharedFloat::from(0.8f);
    std::shared_ptr<engine::bt::SharedBool> PlaceInExactPosition = engine::bt::SharedBool::from(false);
    bool PlayerInExactPositionIgnoreY = false;
    std::shared_ptr<engine::bt::SharedBool> PlayAnim = engine::bt::SharedBool::from(true);
    std::shared_ptr<QVSharedNPCAnimType> AnimTypeOnStop =
        QVSharedNPCAnimType::from(QVNPCAnimType::Customer_IdleNormal);
    std::shared_ptr<QVSharedNPCAnimType> AnimTypeOnWalk =
        QVSharedNPCAnimType::from(QVNPCAnimType::Customer_Walk);
    std::shared_ptr<engine::bt::SharedBool> DisableNavMeshAgentOnArribal = engine::bt::SharedBool::from(true);

    void declareParameters(engine::bt::Parameters& params) override;
    void onWake() override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override;

private:
    enum class MoveStatus { Moving = 0, FinalMove = 1 };

    bool HasDestination() const;
    float StoppingDistance() const;
    bool TrySetDestination();
    void ReadDestination(bool ownHeight);
    engine::bt::TaskStatus MovingStep();
    void PrepareFinalMove();
    engine::bt::TaskStatus FinalMove();
    engine::bt::TaskStatus Arrive();
    void Request(const std::shared_ptr<QVSharedNPCAnimType>& anim);

    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<QVPfNPCBase> _npc;
    glm::vec3 _targetDestination{0.0f};
    glm::vec3 _currentDesination{0.0f};
    bool _destinationSet = false;
    MoveStatus _moveStatus = MoveStatus::Moving;
    double _finalMoveStartTime = 0.0;
    float _finalMoveDuration = 0.2f;
    glm::quat _finalMoveStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _finalMoveEndRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _finalMoveStartPos{0.0f};
    glm::vec3 _finalMoveEndPos{0.0f};
};

} // namespace game
