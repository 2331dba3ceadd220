#pragma once

#include <cstdint>

namespace game {

// Where the player stands in a checkout at the counter it occupies.
enum class QVPlayerCheckoutStatus : std::int32_t {
    None = 0,
    Checkout_WaitCustomer = 1,
    Checkout_WaitPayFromCustomer = 2,
    Checkout_WaitPaymentComplete = 3,
};

} // namespace game
