#pragma once

#include "game/datatype/DescriptorElement.h"

namespace game {

// The verdict on one payment at a counter: whether it is right, the message key of a refusal (null when
// right or when the payment type has no message), the money the sale books and the change given beyond
// what was owed.
struct QVPaymentJudgement {
    bool correct = false;
    const char* failureKey = nullptr;
    float received = 0.0f;
    float overpay = 0.0f;
};

// Judges a payment of the bill `totalPrice`. For cash, `cashSubmitted` is what the customer handed over and
// `amount` the change given back; for card, `amount` is the sum keyed in. `playerMoney` is the money before
// booking: an accepted overpaid change may never leave it at or below zero. The player and the hired
// cashier both judge through this.
QVPaymentJudgement JudgePayment(DescriptorElement::QVPaymentType paymentType, float totalPrice,
                                float cashSubmitted, float amount, float playerMoney);

} // namespace game
