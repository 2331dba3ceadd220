/*
 * Declares an action that adds a shared integer onto another one, which is both input and output.
 */
#pragma once

#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

// storeResult += addingValue.
class QVBTSetIntAdd final : public engine::bt::Action {
public:
    // Starts null like storeResult; the tick fails until both are set.
    std::shared_ptr<engine::bt::SharedInt> addingValue;
    std::shared_ptr<engine::bt::SharedInt> storeResult;

    void declareParameters(engine::bt::Parameters& params) override;
    engine::bt::TaskStatus onTick() override;
    void onReset() override;
};

} // namespace game
