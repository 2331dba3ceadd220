/*
 * Checks the behaviour shared by all staff on a test subclass assembled in code: hiring status and
 * its visuals, tappability, the temporary hire label, arrival, pauses and action speed. Each test
 * makes a staff member, changes it through its public setters or sends it to a point, and steps
 * the engine to watch the result. Durations are checked as frame counts at 60 fps, so 0.2 s is 12
 * frames and 0.25 s is 15.
 */
#include "game/framework/util/AfxGlobal.h"
#include "game/staticdata/QVStaticData.h"
#include "tests/game/staff/StaffTestSupport.h"

#include <glm/gtx/norm.hpp>

namespace {

using namespace stafftest;

using StaffBaseTest = StaffTest;

// The second JobSeeking call repeats the current status and must leave the count at 1. The first
// call counts, which also shows that new staff do not start out as JobSeeking.
TEST_F(StaffBaseTest, TheHiringHookAndItsVisualsRunOnlyOnAChange) {
    TestStaff* staff = makeStaff(QVStaffType::Busser1);
    staff->SetHiringStatus(QVHiringStatus::JobSeeking);
    staff->SetHiringStatus(QVHiringStatus::JobSeeking);
    EXPECT_EQ(staff->hiringHooks, 1);
    EXPECT_TRUE(staff->JobSeekingSign()->gameObject().activeSelf());
    staff->SetHiringStatus(QVHiringStatus::HiredPermanantly);
    EXPECT_EQ(staff->hiringHooks, 2);
    EXPECT_FALSE(staff->JobSeekingSign()->gameObject().activeSelf());
}

TEST_F(StaffBaseTest, HiredCashiersAndChefsStayTappableClerksAndBussersDoNot) {
    struct Case {
        QVStaffType type;
        QVHiringStatus status;
        bool tappable;
    };
    // Tappability depends on type and status together: a job seeker is tappable even as a clerk or
    // busser, while the hired rows are tappable for cashiers and chefs alone, a terminated hire
    // included.
    const Case cases[] = {
        {QVStaffType::Cashier1, QVHiringStatus::HiredPermanantly, true},
        {QVStaffType::Chef2, QVHiringStatus::HiredTemporary, true},
        {QVStaffType::Chef1, QVHiringStatus::HiredTerminated, true},
        {QVStaffType::StockClerk1, QVHiringStatus::HiredPermanantly, false},
        {QVStaffType::Busser1, QVHiringStatus::HiredTemporary, false},
        {QVStaffType::Busser1, QVHiringStatus::HiredTerminated, false},
        {QVStaffType::StockClerk2, QVHiringStatus::JobSeeking, true},
        {QVStaffType::Busser2, QVHiringStatus::JobSeeking, true},
    };
    for (const Case& c : cases) {
        TestStaff* staff = makeStaff(c.type);
        staff->SetHiringStatus(c.status);
        EXPECT_EQ(staff->IsStaffInteractable(), c.tappable)
            << static_cast<int>(c.type) << " in " << static_cast<int>(c.status);
    }
}

TEST_F(StaffBaseTest, TheTemporaryHireLabelCountsDownToZeroAndAPermanentHireHasNone) {
    // The city data gets the hires first, because the duration and start second used further down
    // are read from it. The status on each staff object is a separate step.
    city().Staff().HireStaffTemporarily(QVStaffType::Busser1, true, false);
    city().Staff().HireStaffPermanantly(QVStaffType::Busser2, false);
    TestStaff* temporary = makeStaff(QVStaffType::Busser1);
    TestStaff* permanent = makeStaff(QVStaffType::Busser2);
    temporary->SetHiringStatus(QVHiringStatus::HiredTemporary);
    permanent->SetHiringStatus(QVHiringStatus::HiredPermanantly);
    ASSERT_TRUE(temporary->RemainedTimeLabel()->gameObject().activeSelf());
    EXPECT_FALSE(permanent->RemainedTimeLabel()->gameObject().activeSelf());

    // Past the hire's duration the label reads zero until the registry ends the hire.
    const float duration = city().Staff().GetTemporarilyStaffHiredDuration(QVStaffType::Busser1);
    // With a duration of zero the label could read zero from the start and the check below would
    // prove nothing.
    ASSERT_GT(duration, 0.0f);
    // Lands one minute after the hire's end. A start at 30000 with a duration of 3600 gives 33660,
    // so the time left would be -60 and the label has to stop at zero.
    clock().ResetToStartingTime(city().Staff().GetHiredStartSeconds(QVStaffType::Busser1) + duration + 60.0f);
    // This is 63 frames, a little over one second, which gives the label time to refresh.
    runSeconds(1.05);
    auto* label = static_cast<TestLabel*>(temporary->RemainedTimeLabel());
    EXPECT_EQ(label->text(), game::AfxGlobal::TimeToStringHourMin(0.0));
}

TEST_F(StaffBaseTest, ArrivalTurnsInAFifthOfASecondAndSnapsOnlyWithOverrideZero) {
    struct Case {
        float overrideStopping;
        bool endsOnPoint;
    };
    for (const Case c : {Case{0.0f, true}, Case{-1.0f, false}}) {
        // A new staff member for each row starts with no arrivals and no time used up by an
        // earlier move.
        TestStaff* staff = makeStaff(QVStaffType::Busser1, glm::vec3(0.0f));
        engine::Transform* target = point(glm::vec3(3.0f, 0.0f, 2.0f), 90.0f);
        staff->MoveStaffTo(target, true, nullptr, c.overrideStopping);
        // The wait ends on the frame that enters the turn, so the count below covers the turn
        // without the walk.
        ASSERT_GT(framesUntil([&] { return staff->MoveStatus() == MoveStatus::RotateToward; }, 600), 0);
        const glm::vec3 stoppedAt = staff->transform().position();
        EXPECT_EQ(framesUntil([&] { return staff->arrivals == 1; }, 60), 12) << "0.2 s at 60 fps";
        const glm::vec3 at = staff->transform().position();
        // Height is left out, so a vertical offset of the agent does not count as a miss.
        const float off = glm::distance(glm::vec2(at.x, at.z), glm::vec2(3.0f, 2.0f));
        if (c.endsOnPoint)
            EXPECT_LT(off, 1e-4f);
        else
            EXPECT_LT(glm::distance2(at, stoppedAt), 1e-8f) << "keeps where the agent stopped";
        EXPECT_LT(glm::length(glm::eulerAngles(staff->transform().rotation()) -
                              glm::eulerAngles(target->rotation())),
                  1e-3f);
    }
}

TEST_F(StaffBaseTest, APauseAfterAnEarlierPauseEndsAtOnceBecauseTheTimerIsShared) {
    TestStaff* staff = makeStaff(QVStaffType::Busser1);
    staff->MoveStaffTo(point(glm::vec3(2.0f, 0.0f, 0.0f)), false);
    ASSERT_GT(framesUntil([&] { return staff->MoveStatus() == MoveStatus::Wait; }, 600), 0);
    // The first pause runs its full 0.25 * 60 = 15 frames. The elapsed time is still there at the
    // second stop, so that pause is over after a single frame.
    EXPECT_EQ(framesUntil([&] { return staff->arrivals == 1; }, 60), 15) << "0.25 s";
    staff->MoveStaffTo(point(glm::vec3(4.0f, 0.0f, 0.0f)), false);
    ASSERT_GT(framesUntil([&] { return staff->MoveStatus() == MoveStatus::Wait; }, 600), 0);
    EXPECT_EQ(framesUntil([&] { return staff->arrivals == 2; }, 60), 1);
}

TEST_F(StaffBaseTest, AnActionSpeedOfZeroActsAsOneHundredth) {
    TestStaff* staff = makeStaff(QVStaffType::Busser1);
    staff->SetActionSpeed(0.0f);
    EXPECT_FLOAT_EQ(staff->ActionSpeed(), 0.01f);
    const float base = game::QVStaticData::Instance()->StaffInfo->GetStaffBaseMoveSpeed(QVStaffType::Busser1);
    // The agent's speed is the action speed times the type's base speed: a base of 2 gives 0.01 *
    // 2 = 0.02. The floor therefore keeps staff moving, however slowly.
    EXPECT_FLOAT_EQ(staff->NavAgent()->speed, 0.01f * base);
    // Negative input meets the same floor as zero.
    staff->SetActionSpeed(-3.0f);
    EXPECT_FLOAT_EQ(staff->ActionSpeed(), 0.01f);
}

} // namespace
