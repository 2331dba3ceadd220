#pragma once

#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "tests/support/RunFixture.h"

#include <gtest/gtest.h>

namespace testsupport {

// The shipped play scene after the real start-up on a fresh save, with its gameplay task; the run ends
// the way the host ends it. A fixture that extends the set-up calls `PlaySceneFixture::SetUp()` under
// ASSERT_NO_FATAL_FAILURE.
class PlaySceneFixture : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(startPlayScene());
    }
    void TearDown() override {
        quit();
        RunFixture::TearDown();
    }

    // A launch on the save folder (the next run, when one is on) through the real start-up to the play
    // scene and its gameplay task.
    void startPlayScene() {
        task = nullptr;
        ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(launch()));
        task = run->findFirstObjectOfType<game::QVTaskMyGameMain>();
        ASSERT_NE(task, nullptr);
    }

    // The next launch as a returning player's: the phone's tutorial marked seen, so its HUD button shows
    // from the start, the play scene started again and the first-run screens tapped away.
    void restartAsReturningPlayer() {
        game::Managers::Instance()->Archive()->Tutorial().AddTutorialShowCountForTutorialID(
            game::QVTutorialID::MenuButton_OrderApp, 1, true);
        quit();
        ASSERT_NO_FATAL_FAILURE(startPlayScene());
        tapThroughFirstRunScreens();
    }

    game::QVTaskMyGameMain* task = nullptr;
};

} // namespace testsupport
