#include "game/framework/util/AfxGlobal.h"

#include <cmath>

namespace game {

float AfxGlobal::RoundMoney(float money) {
    const float cents = money * 100.0f;
    // nearbyint follows the default rounding mode, which rounds ties to the even integer.
    return std::nearbyint(cents) / 100.0f;
}

bool AfxGlobal::IsTwoPriceSame(float a, float b) {
    return std::fabs(RoundMoney(a) - RoundMoney(b)) < 0.0001f;
}

} // namespace game
