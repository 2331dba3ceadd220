#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// Success unless a held box still holds items.
class QVBTIsContainerBoxEmpty final : public engine::bt::Action {
public:
    std::shared_ptr<QVSharedContainerBox> CurrentHoldingContainerBox;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
};

} // namespace game
