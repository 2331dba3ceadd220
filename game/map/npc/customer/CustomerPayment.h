#pragma once

namespace game {

// How a walking customer pays: the card chance the checkout tutorials force, and the cash it hands over.
namespace CustomerPayment {

inline constexpr float DefaultCardProbability = 0.5f;
inline constexpr float ExactCashProbability = 0.05f;
// The pick-up animation by the height of the item: low below, high above, the middle one in between.
inline constexpr float PickUpLowBelow = 0.8f;
inline constexpr float PickUpHighAbove = 1.2f;

// a = times the cash-checkout tutorial was shown, b = the card one. Until both were shown three times the
// method shown less often is forced (card p = 1, cash p = 0); equal counts force nothing (false).
bool ForcedCardProbability(int cashTutorialShown, int cardTutorialShown, float& probability);

struct Tips {
    float onCounter = 0.0f;
    float onTable = 0.0f;
};
// The counter and table tips for a total, raised by the decorations' extra fraction f (not rounded again).
Tips TipsFor(float totalPrice, float additionalFraction);

// Exactly the total now and then, else one amount of the total's band, rounded to cents.
float OfferedCash(float totalPrice);
// The band's amounts: the smallest of 200, 300, ... that covers a total above 100.
int CashBandAmountCount(float totalPrice);
float CashBandAmountAt(float totalPrice, int index);

} // namespace CustomerPayment
} // namespace game
