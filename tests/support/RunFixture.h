#pragma once

#include "engine/core/Engine.h"
#include "engine/input/InputFeeder.h"
#include "engine/render/Screen.h"
#include "game/registry/GameBoot.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionScreen.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionTaskScreen.h"
#include "tests/support/RunSettings.h"
#include "tests/support/TestFolders.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testsupport {

// A run on a data folder with a save folder of its own; the save folder outlives restarts within a test,
// so a second launch reads what the first wrote.
class RunFixture : public ::testing::Test {
protected:
    void SetUp() override { saves = freshTestFolder("pizzeria_controller_"); }
    void TearDown() override {
        run.reset();
        std::filesystem::remove_all(saves);
    }

    engine::Engine& launch(const std::string& dataPath = "data") {
        run.reset();
        run = std::make_unique<engine::Engine>(savingSettings(11, dataPath, saves));
        failOnLoggedErrors(*run, allowErrors);
        EXPECT_TRUE(game::bootGame(*run));
        return *run;
    }

    // Opens the splash scene and runs the real start-up for five seconds, which ends in the play scene.
    static void startUpToPlayScene(engine::Engine& e) {
        ASSERT_TRUE(e.scenes().openNow("scene_splash"));
        e.runFor(5.0);
        ASSERT_EQ(e.scenes().activeSceneName(), "scene_play");
    }

    // A first-run introduction holds the game until it is tapped away. Taps the screen's middle while one
    // shows, as a player does: a tap while its text types completes the text, the next closes it.
    void tapThroughFirstRunScreens() {
        const engine::Screen& screen = engine::Screen::of(*run);
        const glm::vec2 middle(screen.width() * 0.5f, screen.height() * 0.5f);
        for (int tap = 0; tap < kFirstRunTaps && firstRunScreenShown(); ++tap) {
            engine::InputFeeder::of(*run).tap(run->time().frameCount + 1, middle);
            run->runFrames(20);
        }
        EXPECT_FALSE(firstRunScreenShown()) << "a first-run screen stays after " << kFirstRunTaps << " taps";
        run->runFor(2.0);
    }
    bool firstRunScreenShown() const {
        return run->findFirstObjectOfType<game::QVPfUIInitialIntroductionTaskScreen>() ||
               run->findFirstObjectOfType<game::QVPfUIInitialIntroductionScreen>();
    }

    // Ends the run the way the host does: the quit notification, then the teardown.
    void quit() {
        if (!run) return;
        run->sendQuit();
        run.reset();
    }

    // The frame (1-based) on which a float accumulator of 1/60 s frame deltas first reaches `seconds`.
    static int framesToReach(float seconds) {
        float sum = 0.0f;
        int frames = 0;
        while (sum < seconds) {
            sum += 1.0f / 60.0f;
            ++frames;
        }
        return frames;
    }

    static constexpr int kFirstRunTaps = 10;

    std::filesystem::path saves;
    std::unique_ptr<engine::Engine> run;
    bool allowErrors = false;
};

} // namespace testsupport
