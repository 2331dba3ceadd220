/*
 * Opens a scene whose builder fails and checks that the active name changes while it builds and
 * goes back afterwards.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SceneNameTest : public testsupport::EngineTest {};

TEST_F(SceneNameTest, AFailedLoadKeepsTheNameOfTheSceneItReplaced) {
    std::string seenWhileBuilding;
    engine().scenes().registerScene("first", [](Engine&) { return true; });
    engine().scenes().registerScene("broken", [&seenWhileBuilding](Engine& e) {
        seenWhileBuilding = e.scenes().activeSceneName();
        return false;
    });
    ASSERT_TRUE(engine().scenes().openNow("first"));
    EXPECT_FALSE(engine().scenes().openNow("broken"));
    EXPECT_EQ(seenWhileBuilding, "broken") << "objects waking in a scene see its name";
    EXPECT_EQ(engine().scenes().activeSceneName(), "first");

    // The same failure through loadScene, which needs a frame to run before the result can be
    // checked.
    engine().scenes().loadScene("broken");
    engine().runFrame();
    EXPECT_EQ(engine().scenes().activeSceneName(), "first");
}

} // namespace
