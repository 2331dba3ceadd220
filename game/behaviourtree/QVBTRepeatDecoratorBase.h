#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// The repeat-until decorators of the customer and staff trees. Each runs its child again while its goal
// is not reached, counting the runs and keeping the child's last result, both cleared when it ends. What
// it answers once its goal is reached is the runtime's rule: Success when the child never ran, else the
// child's last result.
class QVBTRepeatDecoratorBase : public engine::bt::Decorator {
public:
    void onWake() override { executionCount = 0; }
    void onChildFinished(engine::bt::TaskStatus childResult) override {
        ++executionCount;
        executionStatus = childResult;
    }
    void onEnd() override {
        executionCount = 0;
        executionStatus = engine::bt::TaskStatus::Inactive;
    }

    int executionCount = 0;
    engine::bt::TaskStatus executionStatus = engine::bt::TaskStatus::Inactive;
};

} // namespace game
