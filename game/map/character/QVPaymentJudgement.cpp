/*
 * Decides whether a cash or card payment is right and packs the answer into a verdict.
 * JudgePayment picks the rule by payment type, and both rules build their result through Refused
 * or Accepted. Nothing is booked here and no state is kept.
 */
#include "game/map/character/QVPaymentJudgement.h"

#include "game/config/AfxNumberBalancing.h"
#include "game/framework/util/AfxGlobal.h"

namespace game {

namespace {

// The verdict stores the key pointer itself, so the text must outlive it; the string literals
// passed here do. The received sum is filled in even for a refusal.
QVPaymentJudgement Refused(const char* key, float received) {
    QVPaymentJudgement verdict;
    verdict.failureKey = key;
    verdict.received = received;
    return verdict;
}

QVPaymentJudgement Accepted(float received, float overpay) {
    QVPaymentJudgement verdict;
    verdict.correct = true;
    verdict.received = received;
    verdict.overpay = overpay;
    return verdict;
}

// Change within the allowance is accepted even when it exceeds what was owed: the sale then books less than
// the bill, possibly a negative income, which the money guard alone bounds.
QVPaymentJudgement JudgeCash(float total, float cash, float change, float playerMoney) {
    const float received = AfxGlobal::RoundMoney(cash - change);
    // Bill 7.50 paid with 10.00 owes 2.50. Giving 2.00 is refused, 2.50 books 7.50, and 3.00, if
    // allowed, books 7.00 with an overpay of 0.50.
    const float owed = AfxGlobal::RoundMoney(AfxGlobal::RoundMoney(cash - total));
    const float given = AfxGlobal::RoundMoney(change);
    if (given < owed) return Refused("TextPaymentNotEnough", received);
    // Exact comparison works because both sums went through the same rounding.
    if (given == owed) return Accepted(received, 0.0f);
    const bool beyondAllowance = given > AfxNumberBalancing::AllowableMaxChangeInCashPayment(total, cash);
    // With 10.00 submitted and 15.00 given back, received is -5.00, so a player holding 5.00 or
    // less is refused.
    if (beyondAllowance || received + playerMoney <= 0.0f) return Refused("TextPaymentTooHigh", received);
    return Accepted(received, given - owed);
}

QVPaymentJudgement JudgeCard(float total, float keyed) {
    const float received = AfxGlobal::RoundMoney(keyed);
    if (AfxGlobal::IsTwoPriceSame(received, total)) return Accepted(received, 0.0f);
    return Refused("TextPaymentIncorrect", received);
}

} // namespace

QVPaymentJudgement JudgePayment(DescriptorElement::QVPaymentType paymentType, float totalPrice,
                                float cashSubmitted, float amount, float playerMoney) {
    switch (paymentType) {
    case DescriptorElement::QVPaymentType::Cash:
        return JudgeCash(totalPrice, cashSubmitted, amount, playerMoney);
    case DescriptorElement::QVPaymentType::CreditCard:
        return JudgeCard(totalPrice, amount);
    default:
        // An unknown type is refused with a null key, so callers must not assume that every
        // refusal has a message.
        return Refused(nullptr, 0.0f);
    }
}

} // namespace game
