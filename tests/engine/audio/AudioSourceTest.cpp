/*
 * Plays clips and haptic impacts in small engines and checks the logs they leave behind. The clip
 * registry, the play log and the haptics are looked up from an engine through of(), so a test that
 * needs an empty log or other settings builds its own engine. The tests advance time by running
 * frames. The expected stops imply a step of 1/60 s, since a 0.5 s clip lasts 30 frames.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/platform/Haptics.h"
#include "tests/support/RunSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // Must stay declared before clips, whose initializer looks the registry up in this engine.
    Engine engine{testsupport::quietSettings()};
    AudioClipRegistry& clips = AudioClipRegistry::of(engine);
};

} // namespace

TEST_F(AudioTest, UnloopedClipStopsAfterItsLengthAlsoAtTimeScaleZero) {
    for (float scale : {1.0f, 0.0f}) {
        // A fresh engine for each scale restarts the frame count and the play log, which the
        // checks for one play at frame 1 rely on.
        Engine e(testsupport::quietSettings());
        auto clip = AudioClipRegistry::of(e).add("bell", 0.5f);
        GameObject* go = e.createObject("speaker");
        go->transform().setPosition({1.0f, 2.0f, 3.0f});
        auto* source = go->addComponent<AudioSource>();
        source->clip = clip;
        e.setTimeScale(scale);
        e.runFrame();
        source->play();
        EXPECT_TRUE(source->isPlaying());
        // 29 frames are about 0.483 s, still short of 0.5 s; the next frame reaches the end. The
        // same count must hold at scale 0, so clip length runs on unscaled time.
        e.runFrames(29);
        EXPECT_TRUE(source->isPlaying()) << "scale " << scale;
        e.runFrame();
        EXPECT_FALSE(source->isPlaying()) << "scale " << scale;

        const auto& plays = AudioLog::of(e).plays();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].clip, "bell");
        EXPECT_EQ(plays[0].frame, 1);
        EXPECT_EQ(plays[0].position, glm::vec3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(plays[0].source, "speaker");
    }
}

TEST_F(AudioTest, LoopsOneShotsStopAndDeactivation) {
    auto music = clips.add("music", 1.0f);
    auto pop = clips.add("pop", 0.25f);
    GameObject* go = engine.createObject("radio");
    auto* source = go->addComponent<AudioSource>();
    source->clip = music;
    source->loop = true;
    source->play();
    // 120 frames are 2 s, twice the clip's length, so only looping can keep it playing.
    engine.runFrames(120);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());

    source->playOneShot(pop, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, music); // a one-shot leaves the clip alone
    // 15 frames are 0.25 s, the length of pop. The one-shot ends although loop is still set on the
    // source.
    engine.runFrames(15);
    EXPECT_FALSE(source->isPlaying());

    source->play();
    go->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->play(); // refused while inactive
    const auto& plays = AudioLog::of(engine).plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_TRUE(plays[1].oneShot);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    EXPECT_TRUE(engine.log().contains(LogLevel::Warning, "inactive"));
}

TEST_F(AudioTest, ClipTableFromData) {
    // One bad entry does not spoil the table: the load still succeeds, and the entries with a text
    // or a negative length are left out.
    EXPECT_TRUE(clips.loadText(R"({"door": 1.5, "bad": "x", "neg": -2})", "clips.json"));
    ASSERT_TRUE(clips.find("door"));
    EXPECT_FLOAT_EQ(clips.find("door")->length, 1.5f);
    EXPECT_FALSE(clips.find("bad"));
    EXPECT_FALSE(clips.find("neg"));
    EXPECT_TRUE(engine.log().contains(LogLevel::Warning, "'bad'"));
    EXPECT_FALSE(clips.loadText("[1,2", "broken.json"));
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "broken.json"));

    const auto dir = std::filesystem::temp_directory_path() / "pizzeria_audio_test";
    std::filesystem::create_directories(dir / "audio");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // engine below looks for it.
    std::ofstream(dir / "audio" / "clips.json") << R"({"chime": 0.75})";
    EngineSettings s = testsupport::quietSettings();
    s.dataPath = dir.string();
    Engine e(s);
    auto chime = AudioClipRegistry::of(e).find("chime");
    ASSERT_TRUE(chime);
    EXPECT_FLOAT_EQ(chime->length, 0.75f);
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, HapticImpactsAreRecorded) {
    Haptics& haptics = Haptics::of(engine);
    haptics.light();
    engine.runFrame();
    haptics.heavy();
    haptics.play(HapticImpact::Medium);
    ASSERT_EQ(haptics.records().size(), 3u);
    EXPECT_EQ(haptics.records()[0].impact, HapticImpact::Light);
    EXPECT_EQ(haptics.records()[1].impact, HapticImpact::Heavy);
    EXPECT_EQ(haptics.records()[1].frame, 1);
    EXPECT_EQ(haptics.records()[2].impact, HapticImpact::Medium);
}
