#pragma once

#include "engine/core/Engine.h"
#include "game/framework/objectpool/QVObjectPoolItemType.h"
#include "tests/support/PlaySceneFixture.h"
#include "tests/support/ScreenLayoutCheck.h"

namespace uilayouttest {

// The shipped game after the real start-up, with the first-run screens tapped through: a test opens a
// screen in its opened state, with the content a player would see, and checks it with
// `EXPECT_TRUE(usable(root))` (or with a check that states the screen's exceptions).
class ScreenLayoutTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        tapThroughFirstRunScreens();
    }

    ::testing::AssertionResult usable(engine::GameObject* root,
                                      const testsupport::ScreenLayoutCheck& check = testsupport::ScreenLayoutCheck()) {
        return testsupport::screenIsUsable(*run, root, check);
    }

    // A pooled screen, taken from the pool the way its openers take it; null when the pool has none.
    engine::GameObject* popScreen(game::QVObjectPoolItemType type) const;
};

} // namespace uilayouttest
