/*
 * Runs the two hireable advertising characters, the investor and the PR staff member, through
 * their states by stepping frames and moving the store clock. Each test opens the clock, creates a
 * character through the NPC manager, waits until it stands at its ready point, and then changes
 * one thing: a hire, an open dialog or the closing time. What follows is read from the character's
 * status, label, dialog and activity.
 */
#include "game/map/gamemanager/QVGameManagerNPC.h"
#include "game/map/npc/staff/QVPfNPCADBase.h"
#include "game/map/npc/staff/QVPfNPCADPRStaff.h"
#include "tests/game/staff/StaffTestSupport.h"

namespace {

using namespace stafftest;
using ADStatus = game::QVPfNPCADBase::_ADSTAFFStatus;

class ADCharacterTest : public StaffTest {
protected:
    game::QVGameManagerNPC& npc() { return *game::QVGameManager::Instance()->NPC(); }
    game::QVPfNPCADBase* investor() {
        return dynamic_cast<game::QVPfNPCADBase*>(
            npc().CreateInvestor(point({6.0f, 0.0f, 0.0f}), point({2.0f, 0.0f, 0.0f})));
    }
    game::QVPfNPCADPRStaff* promoter() {
        return dynamic_cast<game::QVPfNPCADPRStaff*>(
            npc().CreatePRStaff(point({-6.0f, 0.0f, 0.0f}), point({-2.0f, 0.0f, 0.0f})));
    }
    // Frames until it waits at its ready point as a job seeker.
    int untilReady(game::QVPfNPCADBase* character) {
        // Gives up after 1200 frames, 20 seconds at 60 frames a second. A time-out comes back as a
        // negative count, so callers assert that the result is above 0.
        return framesUntil([&] { return character->ADStaffStatus() == ADStatus::Common_WaitInReadyStatus; },
                           60 * 20);
    }
    bool parked(game::QVPfNPCADBase* character) { return !character->gameObject().activeInHierarchy(); }
    void openClock() {
        // Ten minutes past opening: an opening hour of 8 would give 8 * 3600 + 600 = 29400
        // seconds, or 08:10.
        clock().ResetElapsedSecondsWith(
            static_cast<float>(game::QVStaticData::Instance()->StoreOption->OpeningHour * 3600 + 600));
    }
};

TEST_F(ADCharacterTest, AnInvestorHiredWithNoWorkingTimeTurnsAroundAtOnceWithoutItsLabel) {
    openClock();
    game::QVPfNPCADBase* character = investor();
    ASSERT_NE(character, nullptr);
    ASSERT_GT(untilReady(character), 0);
    EXPECT_EQ(character->HiringStatus(), QVHiringStatus::JobSeeking);
    EXPECT_TRUE(character->RemainedTimeLabel()->gameObject().activeSelf()) << "three store hours to go";
    // The working time of 0 is over as soon as it begins. No frame runs between this call and the
    // checks below, so SetHired itself must turn the character around and hide the label.
    character->SetHired(1, 0.0f, 0.0f);
    EXPECT_EQ(character->ADStaffStatus(), ADStatus::Common_GoBackToHome);
    EXPECT_FALSE(character->RemainedTimeLabel()->gameObject().activeSelf());
    EXPECT_FALSE(character->CanInteractWithPlayer());
    ASSERT_GT(framesUntil([&] { return parked(character); }, 60 * 20), 0) << "home, back in the pool";
}

TEST_F(ADCharacterTest, APromoterWithOneWaypointWalksToItWaitsTwoToFiveSecondsAndWalksThereAgain) {
    openClock();
    game::QVPfNPCADPRStaff* character = promoter();
    ASSERT_NE(character, nullptr);
    ASSERT_GT(untilReady(character), 0);
    engine::Transform* waypoint = point({-2.0f, 0.0f, 4.0f});
    character->SetWaypoints({waypoint});
    // Starts the hire at the current day and second with 3600 seconds of work, so that it does not
    // end at once as the investor's does above.
    character->SetHired(city().DayAndNight().GetCurrentDay(), clock().GetCurrentSeconds(), 3600.0f);
    EXPECT_TRUE(character->IsPicketShown());
    EXPECT_FALSE(character->IsTalkDialogShowing());
    ASSERT_GT(
        framesUntil([&] { return character->ADStaffStatus() == ADStatus::PRStaff_Working_WaitInWaypoint; },
                    60 * 20),
        0);
    // Read on entering the waiting state and then used as the expected length of that same wait.
    const float wait = character->CurrentWaitInWaypoint();
    EXPECT_GE(wait, 2.0f);
    EXPECT_LE(wait, 5.0f);
    // The limit of 6 seconds lies above the longest wait of 5, so a correct wait cannot time out.
    const int frames = framesUntil(
        [&] { return character->ADStaffStatus() == ADStatus::PRStaff_Working_MoveToNextWaypoint; }, 60 * 6);
    // Two frames of tolerance: a wait of 3.5 seconds is 210 frames, and 208 to 212 would pass.
    EXPECT_NEAR(frames / 60.0f, wait, 2.0f / 60.0f);
    EXPECT_EQ(character->CurrentWaypointIndex(), 0) << "the loop of one";
}

TEST_F(ADCharacterTest, ReadyTimeCountsStoreOpeningSecondsAndWaitsForAnOpenHireDialog) {
    openClock();
    game::QVPfNPCADBase* character = investor();
    ASSERT_NE(character, nullptr);
    ASSERT_GT(untilReady(character), 0);
    const int day = character->ReadyStartDay();
    ASSERT_GE(day, 1);
    character->SetStaffTalkingWithPlayer(true);
    // 10800 seconds are the three store hours a character stays ready; the extra second puts the
    // clock past the limit.
    clock().ResetElapsedSecondsWith(clock().GetCurrentSeconds() + 10800.0f + 1.0f);
    // Half a second gives the character some thirty frames in which it could wrongly leave. Once
    // the dialog is closed, a single frame has to be enough.
    runSeconds(0.5);
    EXPECT_EQ(character->ADStaffStatus(), ADStatus::Common_WaitInReadyStatus) << "the dialog is open";
    character->SetStaffTalkingWithPlayer(false);
    engine().runFrame();
    EXPECT_EQ(character->ADStaffStatus(), ADStatus::Common_GoBackToHome);
}

TEST_F(ADCharacterTest, AtClosingAWaitingCharacterLeaves) {
    openClock();
    game::QVPfNPCADPRStaff* character = promoter();
    ASSERT_NE(character, nullptr);
    ASSERT_GT(untilReady(character), 0);
    // Ten seconds past closing. The character has not been hired, so the closing time alone must
    // send it home within one frame.
    clock().ResetElapsedSecondsWith(
        static_cast<float>(game::QVStaticData::Instance()->StoreOption->ClosingHour * 3600 + 10));
    engine().runFrame();
    EXPECT_EQ(character->ADStaffStatus(), ADStatus::Common_GoBackToHome);
}

} // namespace
