#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class NavMeshAgent;
}

namespace game {

class QVPfNPCBase;

// Walks the owner to a position with its navigation agent, following the position while it changes, then
// optionally turns smoothly to a rotation given as Euler degrees. Fails only without an agent.
class QVBTMoveToPosition final : public engine::bt::Action {
public:
    std::shared_ptr<engine::bt::SharedVector3> TargetPoition;
    std::shared_ptr<engine::bt::SharedVector3> TargetRotation;
    std::shared_ptr<engine::bt::SharedBool> LookForwardOnArrival = engine::bt::SharedBool::from(true);
    std::shared_ptr<engine::bt::SharedFloat> DampenLookForward = engine::bt::SharedFloat::from(8.0f);
    std::shared_ptr<engine::bt::SharedBool> PlayAnim = engine::bt::SharedBool::from(false);
    std::shared_ptr<QVSharedNPCAnimType> AnimTypeOnStop;
    std::shared_ptr<QVSharedNPCAnimType> AnimTypeOnWalk;
    std::shared_ptr<engine::bt::SharedBool> DisableNavMeshAgentOnArribal = engine::bt::SharedBool::from(true);

    void declareParameters(engine::bt::Parameters& params) override;
    void onWake() override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override { _moveStatus = MoveStatus::Moving; }

private:
    enum class MoveStatus { Moving = 0, LookForward = 1 };

    glm::vec3 Target() const;
    engine::bt::TaskStatus MovingStep();
    engine::bt::TaskStatus Turn();
    engine::bt::TaskStatus Arrive();

    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<QVPfNPCBase> _npc;
    glm::vec3 _currentDesination{0.0f};
    MoveStatus _moveStatus = MoveStatus::Moving;
};

} // namespace game
