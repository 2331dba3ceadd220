/*
 * Opens and switches scenes read from documents and checks which objects exist and in what order
 * they wake. openNow builds the scene within the call, while loadScene only asks for a switch that
 * runs at the end of the frame. The recorders' events show the order, and SceneDocuments holds the
 * scene's roots and the last error.
 */
#include "tests/engine/data/DataTest.h"

using namespace engine;
using namespace datatest;

namespace {
using SceneTest = DataTest;
using Strings = std::vector<std::string>;
} // namespace

TEST_F(SceneTest, ADocumentIsWholeBeforeTheFirstWakeAndWakesInDocumentOrder) {
    ASSERT_TRUE(engine.scenes().openNow("Main"));
    // Every recorder a find-by-type can see (the hidden root is inactive) exists before the first wake,
    // including those of later roots.
    EXPECT_EQ(events(),
              (Strings{"managers.awake(sees 4)", "managers.enable", "audio.awake(sees 4)", "audio.enable",
                       "world.awake(sees 4)", "world.enable", "cargo.awake(sees 4)", "cargo.enable"}));
    events().clear();
    engine.runFrame();
    // Start comes in the first frame after loading, in the same order as the wakes.
    EXPECT_EQ(events(), (Strings{"managers.start", "audio.start", "world.start", "cargo.start"}));

    EXPECT_EQ(engine.scenes().activeSceneName(), "Main");
    auto& scenes = SceneDocuments::of(engine);
    EXPECT_EQ(scenes.activeSceneName(), "Main");
    ASSERT_EQ(scenes.activeSceneRoots().size(), 3u);
    EXPECT_EQ(scenes.activeSceneRoots()[2]->name(), "Hidden");
    EXPECT_EQ(engine.findFirstObjectOfType<Recorder>()->label, "managers") << "the first in the document";
}

// Managers is marked to survive, and its children stay with it, even Late, which was added at run
// time. The new stage sees four recorders: managers, audio, late and itself, so World and its
// cargo are gone before it wakes.
TEST_F(SceneTest, ASwitchKeepsSurvivingRootsWithTheirChildrenAndRemovesTheRest) {
    ASSERT_TRUE(engine.scenes().openNow("Main"));
    GameObject* managers = engine.find("Managers");
    engine.dontDestroyOnLoad(managers);
    GameObject* late = engine.createObject("Late", &managers->transform());
    late->addComponent<Recorder>()->label = "late";
    Ref<GameObject> world(engine.find("World"));
    engine.runFrame();
    events().clear();

    engine.scenes().loadScene("Second");
    EXPECT_TRUE(world) << "a load applies at the end of the frame";
    engine.runFrame();

    EXPECT_EQ(events(), (Strings{"world.disable", "world.destroy", "cargo.disable", "cargo.destroy",
                                 "stage.awake(sees 4)", "stage.enable"}));
    EXPECT_FALSE(world);
    EXPECT_EQ(engine.find("Managers/Audio")->transform().parent(), &managers->transform());
    EXPECT_NE(engine.find("Managers/Late"), nullptr);
    EXPECT_EQ(engine.find("Hidden"), nullptr);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Second");
    // Managers no longer belongs to the scene's roots, but the engine still counts it, hence one
    // root here and two below.
    ASSERT_EQ(SceneDocuments::of(engine).activeSceneRoots().size(), 1u);
    EXPECT_EQ(engine.roots().size(), 2u);
}

TEST_F(SceneTest, ABrokenSceneLeavesNothingOfItselfAndReportsWhy) {
    // Only tells that the document exists. Its faults show when the scene is built, and that
    // happens before any wake, so no event is recorded.
    ASSERT_TRUE(engine.scenes().hasScene("Broken"));
    engine.scenes().loadScene("Broken");
    engine.runFrame();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(engine.objectCount(), 0u);
    const auto& error = SceneDocuments::of(engine).lastError();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->document, "scenes/Broken.json");
    EXPECT_EQ(error->objectPath, "Bad");
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "unknown component 'NoSuchThing'"));
}

TEST_F(SceneTest, ScenesWithoutADocumentAreNotFound) {
    ASSERT_TRUE(engine.scenes().openNow("Second"));
    EXPECT_FALSE(engine.scenes().hasScene("Nope"));
    EXPECT_FALSE(engine.scenes().hasScene("../scenes/Second"));
    // The failed load must leave the current scene alone: Stage is still there a frame later.
    engine.scenes().loadScene("Nope");
    engine.runFrame();
    EXPECT_EQ(engine.scenes().activeSceneName(), "Second");
    EXPECT_NE(engine.find("Stage"), nullptr);
}
