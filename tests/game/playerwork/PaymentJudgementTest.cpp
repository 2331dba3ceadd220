/*
 * Runs JudgePayment on single payments from a table and compares the verdict with the values in
 * each row. A row holds both the inputs and the expected result, and one shared test body judges
 * it, so a new case needs only a new row. The verdict and its message key are checked for each
 * row, the booked sums only for accepted ones.
 */
#include "game/map/character/QVPaymentJudgement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::JudgePayment;
using Pay = game::DescriptorElement::QVPaymentType;

struct JudgementCase {
    const char* name;
    Pay type;
    float bill;
    float cash;
    // For cash this is the change handed back, for a card the sum charged: a 7.30 bill paid with
    // 10.00 needs 2.70, by card 7.30.
    float amount;
    float money;
    bool correct;
    const char* key;
    float received;
    // Cash accepted with too much change: 4.00 returned where 2.70 is due gives received 10.00 -
    // 4.00 = 6.00 and overpay 4.00 - 2.70 = 1.30.
    float overpay;
};

class PaymentJudgementTable : public testing::TestWithParam<JudgementCase> {};

TEST_P(PaymentJudgementTable, JudgesAndBooks) {
    const JudgementCase& c = GetParam();
    const game::QVPaymentJudgement verdict = JudgePayment(c.type, c.bill, c.cash, c.amount, c.money);
    EXPECT_EQ(verdict.correct, c.correct);
    // A null failureKey is compared as an empty string, so rows without a message use "".
    EXPECT_EQ(std::string(verdict.failureKey ? verdict.failureKey : ""), std::string(c.key));
    // Refused rows hold zeros as fillers, which are not compared.
    if (c.correct) {
        EXPECT_NEAR(verdict.received, c.received, 1e-4f);
        EXPECT_NEAR(verdict.overpay, c.overpay, 1e-4f);
    }
}

// The row names become test names, so they must be unique and use only characters GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentJudgementTable,
    testing::Values(
        JudgementCase{"ExactChange", Pay::Cash, 7.30f, 10.0f, 2.70f, 100.0f, true, "", 7.30f, 0.0f},
        JudgementCase{"ShortChange", Pay::Cash, 7.30f, 10.0f, 2.60f, 100.0f, false, "TextPaymentNotEnough",
                      0.0f, 0.0f},
        JudgementCase{"OverpaidWithinAllowance", Pay::Cash, 7.30f, 10.0f, 4.00f, 100.0f, true, "", 6.00f,
                      1.30f},
        // Within the allowance (12.19) the sale books a loss of 2.00.
        JudgementCase{"NegativeIncomeWithinAllowance", Pay::Cash, 7.30f, 10.0f, 12.00f, 100.0f, true, "",
                      -2.00f, 9.30f},
        JudgementCase{"BeyondAllowance", Pay::Cash, 7.30f, 10.0f, 12.20f, 100.0f, false, "TextPaymentTooHigh",
                      0.0f, 0.0f},
        JudgementCase{"AllowanceCapAt30", Pay::Cash, 40.0f, 50.0f, 40.01f, 100.0f, false,
                      "TextPaymentTooHigh", 0.0f, 0.0f},
        JudgementCase{"AllowanceCapEdgeAccepted", Pay::Cash, 40.0f, 50.0f, 40.00f, 100.0f, true, "", 10.0f,
                      30.0f},
        JudgementCase{"CashEqualsBill", Pay::Cash, 7.30f, 7.30f, 0.0f, 0.0f, true, "", 7.30f, 0.0f},
        // The money guard: the booked loss would leave the money at zero.
        JudgementCase{"MoneyGuard", Pay::Cash, 7.30f, 10.0f, 12.00f, 2.00f, false, "TextPaymentTooHigh", 0.0f,
                      0.0f},
        JudgementCase{"MoneyGuardJustAbove", Pay::Cash, 7.30f, 10.0f, 12.00f, 2.01f, true, "", -2.00f, 9.30f},
        JudgementCase{"CardExact", Pay::CreditCard, 7.30f, 0.0f, 7.30f, 0.0f, true, "", 7.30f, 0.0f},
        JudgementCase{"CardOffByACent", Pay::CreditCard, 7.30f, 0.0f, 7.31f, 0.0f, false,
                      "TextPaymentIncorrect", 0.0f, 0.0f},
        JudgementCase{"UnknownTypeHasNoMessage", Pay::None, 7.30f, 10.0f, 2.70f, 100.0f, false, "", 0.0f,
                      0.0f}),
    [](const testing::TestParamInfo<JudgementCase>& info) { return std::string(info.param.name); });

} // namespace
