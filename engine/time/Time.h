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
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    // 0 before the first frame; the first frame is frame 1.
    std::int64_t frameCount = 0;
    int fps = 60;
};

} // namespace engine
