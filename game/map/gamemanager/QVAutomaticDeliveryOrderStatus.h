#pragma once

#include <cstdint>

namespace game {

// Where the delivery service's automatic orders stand: off, waiting out the delay after the service
// opened, or booking an order at each period.
enum class _QVAutomaticDeliveryOrderStatus : std::int32_t {
    None = 0,
    InitialDelay = 1,
    AutoOrder = 2,
};

} // namespace game
