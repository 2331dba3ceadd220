#include "app/StaffedDayPace.h"

#include <gtest/gtest.h>

namespace {

constexpr float kHour = 3600.0f;
constexpr float kClosing = 21.0f * kHour;
constexpr int kWarmUp = pizzeria::StaffedDayPace::kWarmUpOrders;

TEST(StaffedDayPaceTest, NoPaceUntilEnoughOrdersWereServedAfterTheFirstOnes) {
    pizzeria::StaffedDayPace pace;
    pace.look(8.0f * kHour, 0, 0);
    pace.look(9.0f * kHour, 0, 4);
    pace.look(10.0f * kHour, kWarmUp, 10);
    pace.look(11.0f * kHour, kWarmUp + 2, 12);
    EXPECT_FALSE(pace.secondsPerOrder());
    EXPECT_FALSE(pace.behindFor(kClosing)) << "no judgement without a pace, however long the queue";
}

// Only the time during which orders waited counts, and only the orders served after the first ones.
TEST(StaffedDayPaceTest, ThePaceIsTheBusyTimeSharedOverTheOrdersServed) {
    pizzeria::StaffedDayPace pace;
    pace.look(8.0f * kHour, 0, 3);
    pace.look(9.0f * kHour, kWarmUp, 3); // the watch starts
    pace.look(10.0f * kHour, kWarmUp, 0);
    pace.look(11.0f * kHour, kWarmUp, 0); // an idle hour
    pace.look(11.5f * kHour, kWarmUp, 2);
    pace.look(12.0f * kHour, kWarmUp + 3, 1);
    ASSERT_TRUE(pace.secondsPerOrder());
    EXPECT_FLOAT_EQ(*pace.secondsPerOrder(), 1.5f * kHour / 3.0f);
}

TEST(StaffedDayPaceTest, BehindWhenTheWaitingOrdersAndOneMoreWouldRunPastClosing) {
    struct Case {
        float now;
        int waiting;
        bool behind;
    };
    // Twenty minutes per order, reckoned as half an hour: from 18:00, five orders and the last hand-over
    // take exactly to 21:00.
    for (const Case c : {Case{18.0f * kHour, 4, false}, Case{18.0f * kHour, 5, true},
                         Case{17.0f * kHour, 7, true}, Case{12.0f * kHour, 16, false}}) {
        pizzeria::StaffedDayPace pace;
        pace.look(c.now - 2.0f * kHour, kWarmUp, 1);
        pace.look(c.now, kWarmUp + 6, c.waiting);
        ASSERT_TRUE(pace.secondsPerOrder());
        ASSERT_FLOAT_EQ(*pace.secondsPerOrder() * pizzeria::StaffedDayPace::kCaution, 0.5f * kHour);
        EXPECT_EQ(pace.behindFor(kClosing), c.behind) << c.now / kHour << " h, " << c.waiting << " waiting";
    }
}

} // namespace
