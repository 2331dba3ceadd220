/*
 * Tests sound and vibration playback, both timed by game time, so the tests move the engine's
 * clock or change its time scale to reach an exact moment. The audio tests watch a pool of
 * one-shot sources and the log of played clips. The haptics tests count recorded pulses and read
 * each pulse's timer and period. In both, the player's options are looked up when something is
 * played, so switching one off takes effect at once.
 */
#include "tests/game/managers/ManagersTestSupport.h"

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioLog.h"
#include "engine/platform/Haptics.h"

namespace managerstest {
namespace {

class AudioTest : public ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        engine::GameObject* holder = buildHolder(true, false);
        engine::GameObject* sources = engine().createObject("SoundSources", &holder->transform());
        audio = holder->getComponent<game::AudioManager>();
        auto& clips = engine::AudioClipRegistry::of(engine());
        // The clips and the parent object for the sources are assigned before the build is
        // finished, so the manager has them when it starts.
        audio->_sfxPlaceStock = clips.add("place", 0.5f);
        audio->_sfxUpgraded = clips.add("upgraded", 0.5f);
        audio->_soundSouceObject = engine::Ref<engine::GameObject>(sources);
        engine().finishBuild(*holder);
    }
    game::AudioManager* audio = nullptr;
};

TEST_F(AudioTest, OneShotSourcesAreReusedAndThePoolGrowsWhenAllAreBusy) {
    ASSERT_EQ(audio->status(), game::ManagerStatus::Started);
    ASSERT_EQ(audio->OneShotPool().size(), 10u);
    // Ten sources are made in advance. The eleventh play finds them all busy and adds one, which
    // then stays in the pool.
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(audio->PlaySound(audio->_sfxPlaceStock, glm::vec3(0.0f)));
    ASSERT_EQ(audio->OneShotPool().size(), 11u);
    engine::AudioSource* grown = audio->OneShotPool().back().get();
    EXPECT_EQ(grown->gameObject().name(), "Sound Effect");
    EXPECT_EQ(grown->transform().parent(), &audio->transform());
    // Freed after one clip length of game time, not before; at time scale 0 they stay busy.
    engine().setTimeScale(0.0f);
    engine().runFor(1.0);
    EXPECT_TRUE(audio->OneShotPool().front()->gameObject().activeSelf());
    engine().setTimeScale(1.0f);
    // The clip lasts 0.5 s, so 0.05 s is left for the frame that frees the sources.
    engine().runFor(0.55);
    for (const auto& source : audio->OneShotPool())
        EXPECT_FALSE(source->gameObject().activeSelf());
    audio->PlaySfxUpgraded();
    EXPECT_EQ(audio->OneShotPool().size(), 11u);
}

TEST_F(AudioTest, SoundOptionIsReadAtEveryPlay) {
    archive().Option().SetSfx(false);
    EXPECT_FALSE(audio->PlaySound(audio->_sfxPlaceStock, glm::vec3(0.0f)));
    audio->PlayLoopSfxWheelSpin();
    EXPECT_FALSE(audio->WheelSpinSource()->isPlaying());
    archive().Option().SetSfx(true);
    EXPECT_TRUE(audio->PlaySound(audio->_sfxPlaceStock, glm::vec3(0.0f)));
}

TEST_F(AudioTest, StarRatingIndexIsClampedAndSharedClipsAreTheSame) {
    auto& clips = engine::AudioClipRegistry::of(engine());
    audio->_sfxStarRating = {clips.add("star1", 0.2f), clips.add("star2", 0.2f), clips.add("star3", 0.2f)};
    auto& log = engine::AudioLog::of(engine());
    log.clear();
    // Out-of-range indices go to the nearest end of the three clips: -1 becomes 0 and plays
    // "star1", 7 becomes 2 and plays "star3".
    audio->PlaySfxStarRating(-1);
    audio->PlaySfxStarRating(7);
    audio->PlaySfxTapPrepTray();
    audio->PlaySfxStoreOpen();
    ASSERT_EQ(log.plays().size(), 4u);
    EXPECT_EQ(log.plays()[0].clip, "star1");
    EXPECT_EQ(log.plays()[1].clip, "star3");
    EXPECT_EQ(log.plays()[2].clip, "place");
    EXPECT_EQ(log.plays()[3].clip, "upgraded");
}

class HapticsTest : public ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        buildHolder();
        haptic = game::Managers::Instance()->Haptic();
    }
    // Counts pulses since the test began, so the expected values add up and are not per step.
    std::size_t pulses() { return engine::Haptics::of(engine()).records().size(); }

    game::HapticManager* haptic = nullptr;
};

TEST_F(HapticsTest, PeriodicPulseFiresOnlyWhenTheTimerIsPastThePeriod) {
    haptic->HapticsStartLight(0.5f);
    // Frames of 0.25 s of game time: 60 fps at time scale 15.
    engine().setTimeScale(15.0f);
    engine().runFrame();
    engine().runFrame();
    EXPECT_EQ(pulses(), 0u); // timer exactly 0.5: not past the period
    engine().runFrame();
    EXPECT_EQ(pulses(), 1u);
    // The period is subtracted when the pulse fires, not reset to zero: 0.75 - 0.5 leaves 0.25, so
    // the overshoot counts towards the next pulse.
    EXPECT_NEAR(haptic->ElapsedOf(engine::HapticImpact::Light), 0.25f, 1e-5);
}

// Starting a running pulse again is ignored, so 0.5 stays and 0.2 is lost. Stopping the light
// pulse alone puts its period back to 0.3, while stopping all ends the pulses but keeps their
// periods.
TEST_F(HapticsTest, RunningPulseKeepsItsPeriodAndStopsResetAsTheyShould) {
    haptic->HapticsStartMedium(0.5f);
    haptic->HapticsStartMedium(0.2f);
    EXPECT_FLOAT_EQ(haptic->PeriodOf(engine::HapticImpact::Medium), 0.5f);
    haptic->HapticsStartLight(0.1f);
    haptic->HapticLightStop();
    EXPECT_FLOAT_EQ(haptic->PeriodOf(engine::HapticImpact::Light), 0.3f);
    haptic->HapticStopAll();
    EXPECT_FALSE(haptic->IsRunning(engine::HapticImpact::Medium));
    EXPECT_FLOAT_EQ(haptic->PeriodOf(engine::HapticImpact::Medium), 0.5f);
}

// A second call does not postpone the stop of the first. That stop is due at 1.0 s, so at 1.01 s
// the pulse is off, although the second call, made at 0.5 s, asked for more.
TEST_F(HapticsTest, TimedPulseStopsAtTheFirstScheduledStop) {
    haptic->HapticsLightFor(1.0f, 0.5f);
    engine().runFor(0.5);
    haptic->HapticsLightFor(1.0f, 0.5f);
    engine().runFor(0.51);
    EXPECT_FALSE(haptic->IsRunning(engine::HapticImpact::Light));
}

TEST_F(HapticsTest, ShortPulsesAreRateLimitedAndVibrationOptionSilencesAll) {
    engine().runFor(1.0);
    haptic->PlayShort();
    engine().runFor(0.05);
    haptic->PlayShort();
    EXPECT_EQ(pulses(), 1u);
    // Now 0.13 s after the first pulse, which is far enough apart; the attempt at 0.05 s was
    // dropped, not delayed.
    engine().runFor(0.08);
    haptic->PlayShort();
    EXPECT_EQ(pulses(), 2u);
    archive().Option().SetVibration(false);
    haptic->HapticsHeavyImpact();
    haptic->HapticLightImpact();
    EXPECT_EQ(pulses(), 2u);
}

} // namespace
} // namespace managerstest
