#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// Finds the trash can nearest to the owner among the outdoor and the indoor cans.
class QVBTStaffFindNearestTrashCan final : public engine::bt::Condition {
public:
    std::shared_ptr<engine::bt::SharedBool> IncludeOutdoorTrashCan = engine::bt::SharedBool::from(true);
    std::shared_ptr<engine::bt::SharedBool> IncludeIndoorTrashCan = engine::bt::SharedBool::from(true);
    std::shared_ptr<QVSharedTrashCanBase> StoreTrashCan;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
