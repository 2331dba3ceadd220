#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "game/behaviourtree/QVBTRepeatDecoratorBase.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// Until the owner holds the head of its wait line.
class QVBTRepeatUntilFirstWaitLine final : public QVBTRepeatDecoratorBase {
public:
    std::shared_ptr<QVSharedWaitLine> CurrentWaitLine;

    void declareParameters(engine::bt::Parameters& params) override;
    bool canRun() override;
};

} // namespace game
