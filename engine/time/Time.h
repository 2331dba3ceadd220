#pragma once

#include <cstdint>

namespace engine {

// The frame clock of one run. Each frame advances unscaled time by exactly 1/fps and game time by
// timeScale/fps; every phase of the frame reads the same values.
struct Time {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    // Game (scaled) and unscaled seconds since the run began, in double precision.
    double time = 0.0;
    double unscaledTime = 0.0;
    // The fixed step is a double so fixed time, the step count times the step, stays on the decimal grid.
    double fixedDeltaTime = 0.02;
    double fixedTime = 0.0;
    std::int64_t fixedStepCount = 0;
    // 0 before the first frame; the first frame is frame 1.
    std::int64_t frameCount = 0;
    int fps = 60;
};

} // namespace engine
