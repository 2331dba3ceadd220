#pragma once

#include "engine/core/Engine.h"
#include "engine/input/InputFeeder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "game/framework/objectpool/QVObjectPoolItemType.h"
#include "tests/support/PlaySceneFixture.h"
#include "tests/support/ScreenLayoutCheck.h"

#include <string>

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

    // A finger's tap at the centre of an object's rectangle, then time for what it opens to settle.
    void tap(const engine::GameObject& object, double settle = 1.0) {
        const auto* rect = object.getComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << object.name();
        engine::InputFeeder::of(*run).tap(run->time().frameCount + 1, engine::screenCenterOf(*rect));
        run->runFor(settle);
    }

    // An object by its path from a scene root whose name is the path's first part, active or not.
    engine::GameObject* find(const std::string& path) const;
    // A pooled screen, taken from the pool the way its openers take it; null when the pool has none.
    engine::GameObject* popScreen(game::QVObjectPoolItemType type) const;
};

} // namespace uilayouttest
