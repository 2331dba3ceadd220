#pragma once

namespace game {

// Game-wide helpers for money and prices.
class AfxGlobal {
public:
    // Money rounded to cents: the amount in cents (single precision) rounded half to even, back in dollars.
    static float RoundMoney(float money);
    // Two prices are the same when their amounts in cents agree.
    static bool IsTwoPriceSame(float a, float b);
};

} // namespace game
