#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "game/behaviourtree/QVBTRepeatDecoratorBase.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// While the held box still has stock that some machine takes.
class QVBTRepeatUntilPlacingAllStocks final : public QVBTRepeatDecoratorBase {
public:
    std::shared_ptr<QVSharedContainerBox> HoldingContainerBox;

    void declareParameters(engine::bt::Parameters& params) override;
    bool canRun() override;
};

} // namespace game
