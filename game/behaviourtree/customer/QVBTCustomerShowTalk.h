#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// Says a line in the speech bubble; NoAvailableCounter_Random picks one.
class QVBTCustomerShowTalk final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedCustomerTalkType> CustomerTalkType;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
