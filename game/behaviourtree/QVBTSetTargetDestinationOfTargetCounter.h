#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class IQVPfNPCCustomer;

// A go-out point of the target counter, or the point its line would give a newcomer now.
class QVBTSetTargetDestinationOfTargetCounter final : public engine::bt::Action {
public:
    bool _setDestinationWithCustomerOutPoint = false;
    int _customerGoOutPointIndex = -1;
    std::shared_ptr<engine::bt::SharedTransform> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

private:
    IQVPfNPCCustomer* _customer = nullptr;
};

} // namespace game
