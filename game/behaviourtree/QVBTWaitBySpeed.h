#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"

#include <memory>

namespace game {

// Waits a fixed or random time, with the whole elapsed time scaled by TimeSpeed as it stands on each
// tick (2 halves the real wait). Time spent paused does not count.
class QVBTWaitBySpeed final : public engine::bt::Action {
public:
    std::shared_ptr<engine::bt::SharedFloat> waitTime = engine::bt::SharedFloat::from(1.0f);
    std::shared_ptr<engine::bt::SharedBool> randomWait = engine::bt::SharedBool::from(false);
    std::shared_ptr<engine::bt::SharedFloat> randomWaitMin = engine::bt::SharedFloat::from(1.0f);
    std::shared_ptr<engine::bt::SharedFloat> randomWaitMax = engine::bt::SharedFloat::from(1.0f);
    std::shared_ptr<engine::bt::SharedFloat> TimeSpeed = engine::bt::SharedFloat::from(1.0f);

    void declareParameters(engine::bt::Parameters& params) override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;
    void onPause(bool paused) override;
    // Restores the wait's own parameters; TimeSpeed keeps its variable.
    void onReset() override;

    double startTime = 0.0;
    double pauseTime = 0.0;
    double elapsedTime = 0.0;
    float waitDuration = 0.0f;
};

} // namespace game
