/*
 * Exercises the store clock through engine frames: how it advances, saves, closes the day, moves
 * on to the next and dims the light. At the usual speed of 60 store seconds per real second, one
 * of the 60 frames in a second adds one store second, and many expected times build on that. Tests
 * set the clock just before the moment of interest with ResetToStartingTime or
 * ResetElapsedSecondsWith and then run frames. Those that need times to stand still leave out
 * startStore.
 */
#include "tests/game/gamemanager/StoreTestSupport.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/archive/ArchiveCityDataDayAndNight.h"

#include <cmath>

namespace {

constexpr float kHour = 3600.0f;
// 75600 seconds, small enough for a float to hold exactly, so the tests can compare with it by
// EXPECT_EQ.
constexpr float kClose = 21 * kHour;

class StoreClockTest : public storetest::StoreRunTest {
protected:
    StoreClockTest() : StoreRunTest("tests/game/gamemanager/fixtures") {}

    // Services, a started manager, and a first frame so the clock has started at the opening hour.
    void startStore() {
        buildServices();
        buildGameManager();
        game::QVGameManager::Instance()->StartGame();
        // This frame already advances the clock by one step, so it reads 28801 on return, not
        // 28800.
        engine().runFrame();
    }

    void countClosings() {
        // The fixture itself is the owner key. The clock keeps one listener, so this call replaces
        // whichever was registered before.
        clock().RegisterEvent_StoreClosing(this, [this] { ++closings; });
    }

    // What the day-and-night file on disk holds.
    float savedSeconds() {
        // A separate archive object reads the file, so the record in memory, which changes with
        // the frames, cannot stand in for what was written.
        game::ArchiveCityDataDayAndNight file;
        file.Load(city().DayAndNight().GetFilePath());
        return file.GetElapsedSeconds();
    }

    int closings = 0;
};

TEST_F(StoreClockTest, StartsAtTheOpeningHourAndRunsAtTheStoreSpeed) {
    startStore();
    EXPECT_FLOAT_EQ(clock().GetCurrentSeconds(), 8 * kHour + 60.0f / 60.0f);
    engine().runFrames(59);
    // Compared with a tolerance because 60 separate float additions may drift; 28800 + 60 steps of
    // 1 is 28860.
    EXPECT_NEAR(clock().GetCurrentSeconds(), 8 * kHour + 60.0f, 1e-2f) << "a store minute per second";
    EXPECT_FLOAT_EQ(city().DayAndNight().GetElapsedSeconds(), clock().GetCurrentSeconds())
        << "the record follows every frame";
}

// A table's clock speed that is not finite or would stop or reverse the clock runs it at the default; one
// past a day per second runs a day per second.
TEST_F(StoreClockTest, AnUnusableClockSpeedRunsTheClockAtTheDefaultAndAHugeOneAtADayPerSecond) {
    startStore();
    const struct {
        float table;
        float perSecond;
    } cases[] = {{std::nanf(""), 60.0f}, {INFINITY, 60.0f}, {-INFINITY, 60.0f}, {-60.0f, 60.0f},
                 {0.0f, 60.0f},          {195.0f, 195.0f}, {1e30f, 24 * kHour}};
    for (const auto& c : cases) {
        game::QVStaticData::Instance()->StoreOption->TimeSpeedForStore = c.table;
        // Starting again from 9:00 keeps the cases independent and clear of closing time: even the
        // largest step, 86400 / 60 = 1440 seconds, ends at 9:24.
        clock().ResetElapsedSecondsWith(9 * kHour);
        engine().runFrame();
        EXPECT_FLOAT_EQ(clock().GetCurrentSeconds(), 9 * kHour + c.perSecond / 60.0f) << c.table;
    }
}

TEST_F(StoreClockTest, TheFileIsWrittenOncePerRealSecond) {
    startStore();
    const float before = savedSeconds();
    engine().runFrames(30);
    EXPECT_EQ(savedSeconds(), before) << "not written every frame";
    // Makes 70 frames since the first reading, more than one real second and less than two, so
    // there is room for one write. The clock has moved on since then, which is why the saved value
    // lies below it.
    engine().runFrames(40);
    const float written = savedSeconds();
    EXPECT_NE(written, before) << "written once a real second had passed";
    EXPECT_LT(written, clock().GetCurrentSeconds()) << "and not again within the next second";
}

TEST_F(StoreClockTest, TheClosingFrameClampsSavesCallsTheListenerOnceAndPauses) {
    startStore();
    countClosings();
    // Half a second before closing, a full step of 1 would end at 75600.5; the exact comparisons
    // below show that the clock stops at 75600 and that this value is saved.
    clock().ResetToStartingTime(kClose - 0.5f);
    engine().runFrame();
    EXPECT_EQ(clock().GetCurrentSeconds(), kClose);
    EXPECT_EQ(savedSeconds(), kClose);
    EXPECT_TRUE(clock().IsTimeStoreClosed());
    EXPECT_TRUE(clock().IsPaused());
    EXPECT_EQ(closings, 1);
    engine().runFrames(5);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(clock().GetCurrentSeconds(), kClose);
}

TEST_F(StoreClockTest, OneListenerAtATimeCalledAtOnceWhenRegisteredAfterClosing) {
    startStore();
    int other = 0;
    clock().RegisterEvent_StoreClosing(&other, [&other] { ++other; });
    countClosings();
    // Unregistering goes by owner: &other no longer owns the slot, so the call leaves the
    // fixture's listener alone.
    clock().UnrgisterEvent_StoreClosing(&other);
    clock().ResetToStartingTime(kClose);
    engine().runFrame();
    EXPECT_EQ(other, 0) << "replaced";
    EXPECT_EQ(closings, 1) << "a stranger's unregistering leaves it in place";

    // The day has closed already and no further closing will come, so a late listener is called
    // during registration.
    clock().RegisterEvent_StoreClosing(&other, [&other] { ++other; });
    EXPECT_EQ(other, 1) << "after closing, called at once";
}

TEST_F(StoreClockTest, RestoringAClockAtClosingSetsTheFlagAndTheNextStepCloses) {
    startStore();
    countClosings();
    clock().Pause();
    // Restoring the time sets the closed flag but does not call the listener; that is left to the
    // next running step. The flag therefore must not be taken as proof that the closing has been
    // announced.
    clock().ResetElapsedSecondsWith(kClose);
    EXPECT_TRUE(clock().IsTimeStoreClosed());
    EXPECT_EQ(closings, 0);
    clock().Resume();
    engine().runFrame();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(clock().IsPaused());
    EXPECT_EQ(clock().GetCurrentSeconds(), kClose);
}

TEST_F(StoreClockTest, NextDayResetsTheClockTheFlagAndTheReport) {
    startStore();
    clock().ResetElapsedSecondsWith(kClose + 60.0f);
    const int day = clock().GetCurrentDay();
    clock().MoveToNextDay(true);
    EXPECT_EQ(clock().GetCurrentDay(), day + 1);
    EXPECT_EQ(city().DayAndNight().GetElapsedSeconds(), 8 * kHour);
    EXPECT_FALSE(clock().IsTimeStoreClosed());
}

TEST_F(StoreClockTest, AClockOutsideTheDayStartsTheDayOverAndTheDayStillCloses) {
    startStore();
    countClosings();
    // Covers values that are not finite, huge finite ones, and near misses on both sides: -1 just
    // before the day and 86401 just past its 86400 seconds. They fall back to the opening hour,
    // 28800, and are not clamped to the nearer end.
    for (const float hostile : {std::nanf(""), INFINITY, -INFINITY, -1e30f, 3e38f, -1.0f, 86401.0f}) {
        clock().Resume();
        clock().ResetElapsedSecondsWith(hostile);
        EXPECT_EQ(clock().GetCurrentSeconds(), 8 * kHour) << hostile;
        EXPECT_FALSE(clock().IsTimeStoreClosed()) << hostile;
    }
    // From the opening hour, the day reaches its closing as any day does.
    clock().ResetElapsedSecondsWith(kClose - 1.0f);
    engine().runFrames(2);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(city().DayAndNight().GetElapsedSeconds(), kClose);
}

TEST_F(StoreClockTest, TheDayStopsAtItsBoundInsteadOfWrapping) {
    startStore();
    city().DayAndNight().SetCurrentDay(game::ArchiveCityDataDayAndNight::MaxDay, false);
    clock().MoveToNextDay(true);
    EXPECT_EQ(clock().GetCurrentDay(), game::ArchiveCityDataDayAndNight::MaxDay);
}

TEST_F(StoreClockTest, WorkingHoursCountOnlyOpeningTimeAcrossDays) {
    buildServices();
    buildGameManager();
    struct Case {
        int today;
        float now;
        int fromDay;
        float fromSecond;
        float expected;
    };
    // A working day runs from 8:00 to 21:00, 13 hours or 46800 seconds. From day 3 at 10:00 to day
    // 5 at 8:00 that makes 39600 for the rest of day 3, 46800 for day 4 and 0 for day 5. A start
    // in the future gives 0, and a negative day or second gives 999999.
    const Case cases[] = {
        {3, 12 * kHour, 3, 10 * kHour, 7200.0f},
        {4, 9 * kHour, 3, 10 * kHour, 39600.0f + 3600.0f},
        {5, 8 * kHour, 3, 10 * kHour, 39600.0f + 46800.0f},
        {3, 12 * kHour, 4, 10 * kHour, 0.0f},
        {3, 12 * kHour, 3, -1.0f, 999999.0f},
        {3, 12 * kHour, -1, 0.0f, 999999.0f},
    };
    for (const Case& c : cases) {
        city().DayAndNight().SetCurrentDay(c.today, false);
        city().DayAndNight().SetElapsedSeconds(c.now, false);
        EXPECT_FLOAT_EQ(clock().ElapsedSecondsForWorkingHour(c.fromDay, c.fromSecond), c.expected)
            << "day " << c.today << " from day " << c.fromDay << " second " << c.fromSecond;
    }
    // A negative day counts as 999999 elapsed seconds above, yet IsTimePassed answers false for
    // it. The second call uses the day 3, noon, left by the last case.
    EXPECT_FALSE(clock().IsTimePassed(-1, 0.0f, 0.0f));
    EXPECT_TRUE(clock().IsTimePassed(3, 0.0f, 1.0f));
}

TEST_F(StoreClockTest, WithoutTablesWorkingHoursAreALongTime) {
    // No service holder exists here, so the test stays away from city() and asks the clock alone.
    buildGameManager();
    EXPECT_EQ(clock().ElapsedSecondsForWorkingHour(1, 0.0f), 999999.0f);
    EXPECT_EQ(clock().GetCurrentDay(), 0);
    EXPECT_EQ(clock().RemainedSecondsToClosingTime(), 0.0f);
}

TEST_F(StoreClockTest, TheLightFadesBetweenTheDarkeningHoursEvenBeforeTheStart) {
    buildServices();
    buildGameManager();
    engine::GameObject* sun = engine().createObject("Directional Light");
    auto* light = sun->addComponent<engine::Light>();
    engine().runFrame();
    // StartGame was not called, so the clock stays at 17:30 through the frame and the factor can
    // be compared exactly.
    clock().ResetToStartingTime(17 * kHour + 1800.0f);
    engine().runFrame();
    EXPECT_FLOAT_EQ(clock().LightFactor(), 0.5f);
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
    const glm::vec4 ambient = engine::RenderSettings::of(engine()).ambientSkyColor();
    EXPECT_NEAR(ambient.x, 0.5585f, 1e-5f);
    EXPECT_NEAR(ambient.z, 0.5585f, 1e-5f);
    EXPECT_FLOAT_EQ(ambient.w, 1.0f);

    clock().Pause();
    clock().ResetToStartingTime(20 * kHour);
    engine().runFrame();
    EXPECT_FLOAT_EQ(light->intensity, 0.5f) << "no fade while paused";

    clock().Resume();
    engine().destroy(sun);
    // Lets the old light disappear, and the clock pass a frame without one, before a new object of
    // the same name is created.
    engine().runFrame();
    auto* next = engine().createObject("Directional Light")->addComponent<engine::Light>();
    engine().runFrame();
    EXPECT_FLOAT_EQ(next->intensity, 0.0f) << "a lost light is looked up again";
}

} // namespace
