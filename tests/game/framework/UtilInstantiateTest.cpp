/*
 * Checks that an object template is found by its path, copied and placed under a parent, and that
 * a path without a template yields null. The fixture runs an engine on a folder of test data and
 * registers the engine's components before a template is read. It also turns each logged error
 * into a test failure, so the null results have to come back quietly.
 */
#include "game/framework/util/UtilInstantiate.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFolders.h"

using game::UtilInstantiate;

namespace {

// Derives from the plain test base and owns its engine, since the settings must point at the
// fixtures folder when the engine is constructed.
class UtilInstantiateTest : public ::testing::Test {
protected:
    UtilInstantiateTest()
        : engine(testsupport::EngineTest::settingsOn(
              testsupport::sourceFolder("tests/game/framework/fixtures"))) {
        engine::registerEngineComponents(engine::ComponentRegistry::of(engine));
        // ADD_FAILURE does not stop the test, so the checks after a logged error still run.
        engine.log().setErrorHook([](const std::string& text) { ADD_FAILURE() << "logged error: " << text; });
    }

    engine::Engine engine;
};

} // namespace

TEST_F(UtilInstantiateTest, ATemplateIsCopiedUnderTheParent) {
    engine::GameObject* parent = engine.createObject("Shelf");
    parent->transform().setPosition({10, 0, 0});
    engine::GameObject* sign = UtilInstantiate::_CreateObject("Shop/Sign", &parent->transform());
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->name(), "Sign(Clone)");
    EXPECT_EQ(sign->transform().parent(), &parent->transform());
    // The parent at x = 10 is neither turned nor scaled, so the template's own offset of (1, 2, 0)
    // is simply added. The copy therefore keeps its local position under the new parent.
    EXPECT_EQ(sign->transform().position(), glm::vec3(11, 2, 0));
    EXPECT_NE(sign->transform().find("Board"), nullptr);
}

TEST_F(UtilInstantiateTest, PathsWithoutATemplateGiveNothing) {
    EXPECT_EQ(UtilInstantiate::_CreateObject("Shop/Missing", nullptr), nullptr);
    EXPECT_EQ(UtilInstantiate::_CreateObject("Shop/Notes", nullptr), nullptr) << "text, not a template";
    EXPECT_EQ(UtilInstantiate::_PathOf(UtilInstantiate::IntantiateType::PfTest), "Prefabs/");
    // The typed form builds its path from the type's folder, and "Prefabs/" alone names a folder
    // and not a template.
    EXPECT_EQ(
        UtilInstantiate::_CreateObject<engine::BoxCollider>(UtilInstantiate::IntantiateType::PfTest, nullptr),
        nullptr)
        << "the type's folder names no template";
    // A failed attempt must not leave a half-built object in the scene.
    EXPECT_TRUE(engine.roots().empty());
}
