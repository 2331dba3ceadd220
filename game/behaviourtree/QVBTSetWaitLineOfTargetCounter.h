#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// The wait line of the owner customer's target counter (kiosks excluded).
class QVBTSetWaitLineOfTargetCounter final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedWaitLine> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    IQVPfNPCCustomer* _customer = nullptr;
};

} // namespace game
