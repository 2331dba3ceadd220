#pragma once

#include <cstdint>

namespace pizzeria {

// The longest run the host plays, whether --seconds or a replay's last frame asks for it: ten years of
// simulated time, far more than any run, and small enough that seconds x fps frames fit in 64 bits.
constexpr std::int64_t kMaxRunSecondsWhole = std::int64_t{10} * 366 * 24 * 3600;
constexpr double kMaxRunSeconds = static_cast<double>(kMaxRunSecondsWhole);

} // namespace pizzeria
