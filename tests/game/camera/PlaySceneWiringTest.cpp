/*
 * Starts the real game up to the play scene and checks that the touch dispatcher and the camera
 * controllers are there and connected.
 */
#include "engine/camera/CameraBlender.h"
#include "engine/camera/FreeLookCamera.h"
#include "game/camera/ControllerCameraChanger.h"
#include "game/camera/ControllerCameraManager.h"
#include "game/controller/ControllerGame.h"
#include "game/input/QVPfGlobalTouchHandler.h"
#include "tests/support/RunFixture.h"

using testsupport::RunFixture;

namespace {

using PlaySceneWiringTest = RunFixture;

} // namespace

TEST_F(PlaySceneWiringTest, TheShippedPlaySceneCarriesTheDispatcherAndTheCameraControllers) {
    engine::Engine& e = launch();
    // The start-up helper has assertions of its own. Without this wrapper a failure in it would
    // not stop the test here.
    ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(e));

    auto* dispatcher = game::QVPfGlobalTouchHandler::Instance();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_TRUE(dispatcher->IsSubscribed());
    // The dispatcher must outlive a change of scene.
    EXPECT_TRUE(e.survivesSceneLoad(dispatcher->gameObject()));

    engine::GameObject* controllerObject = e.find("Controller");
    ASSERT_NE(controllerObject, nullptr);
    auto* controller = controllerObject->getComponent<game::ControllerGame>();
    ASSERT_NE(controller, nullptr);
    // The controller hands out a more general type, so the cast also proves which class the scene
    // holds.
    auto* changer = dynamic_cast<game::ControllerCameraChanger*>(controller->MyCameraChanger());
    auto* manager = dynamic_cast<game::ControllerCameraManager*>(controller->MyCameraManager());
    ASSERT_NE(changer, nullptr);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(changer->CamCharacterPlay(), nullptr);
    EXPECT_TRUE(changer->CamCharacterPlay()->gameObject().activeSelf());
    // Read through the manager, which shows that it has picked up the blender's settings.
    EXPECT_EQ(manager->DefaultBlendDefinition().style, engine::BlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(manager->DefaultBlendDefinition().time, 0.5f);
    quit();
}
