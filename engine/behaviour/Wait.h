#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"

#include <memory>

namespace engine::bt {

// Waits `seconds` of game time from its start: Running until then, Success once at least that much
// scaled time has passed (within the engine's 1e-6 s), so at time scale 0 it stands still. Time spent
// paused does not count. Failure when `seconds` is unbound or holds no value.
// Parameter: seconds (SharedFloat, 1).
class Wait final : public Action {
public:
    std::shared_ptr<SharedFloat> seconds = SharedFloat::from(1.0f);

    void declareParameters(Parameters& params) override;
    void onStart() override;
    TaskStatus onTick() override;
    void onPause(bool paused) override;
    void onReset() override;

private:
    double m_startTime = 0.0;
    double m_pausedAt = 0.0;
};

} // namespace engine::bt
