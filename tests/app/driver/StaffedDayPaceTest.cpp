#include "app/StaffedDayPace.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// A day played in sessions: each new session resumes from the memory the last one left and counts its
// served orders from zero again (its list of served orders starts empty), its first look where the last
// session's ended. Cut anywhere, the warm-up included, it judges the kitchen as one watch of the whole day.
TEST(StaffedDayPaceTest, ADayWatchedInSessionsJudgesAsOneWatchedWhole) {
    struct Look {
        float hour;
        int served;
        int waiting;
    };
    const std::vector<Look> day{{9.0f, 0, 2},  {9.5f, 1, 4},   {10.0f, 2, 6},  {10.5f, 3, 8}, {11.0f, 4, 9},
                                {11.5f, 5, 11}, {12.0f, 6, 12}, {12.5f, 7, 13}, {13.0f, 7, 0}, {13.5f, 9, 2}};
    pizzeria::StaffedDayPace whole;
    for (const Look& look : day)
        whole.look(look.hour * kHour, look.served, look.waiting);
    ASSERT_TRUE(whole.secondsPerOrder());

    for (std::size_t every : {1u, 2u, 3u}) {
        SCOPED_TRACE("a new session every " + std::to_string(every) + " looks");
        pizzeria::StaffedDayPace session;
        int servedBefore = 0;
        for (std::size_t i = 0; i < day.size(); ++i) {
            if (i > 0 && i % every == 0) {
                const pizzeria::StaffedDayPace::Memory memory = session.memory();
                session = pizzeria::StaffedDayPace();
                session.resume(memory);
                servedBefore = day[i - 1].served;
                session.look(day[i - 1].hour * kHour, 0, day[i - 1].waiting);
            }
            session.look(day[i].hour * kHour, day[i].served - servedBefore, day[i].waiting);
        }
        ASSERT_TRUE(session.secondsPerOrder());
        EXPECT_FLOAT_EQ(*session.secondsPerOrder(), *whole.secondsPerOrder());
        EXPECT_EQ(session.behindFor(kClosing), whole.behindFor(kClosing));
    }
}
