/*
 * Tests the camera manager's priorities and blends, the changer's switching and look-at moves, and
 * the presets that drive a free-look camera. The fixture creates bare cameras and, through
 * Changer(), a changer with its cameras and look-at transforms already connected. Time moves only
 * when a test runs frames, at 60 frames a second, so the checks before and after a frame separate
 * what happens inside a call from what waits for an update. No test draws anything: they read
 * priorities, active flags, lens values and positions.
 */
#include "engine/render/Camera.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Engine.h"
#include "game/camera/ControllerCameraChanger.h"
#include "game/camera/ControllerCameraManager.h"
#include "game/camera/QVCMHandlerFreeLook.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using engine::FreeLookCamera;

// Gives tests a way to fill the changer's reference fields from code, which only a derived class
// can reach.
class WiredChanger : public game::ControllerCameraChanger {
public:
    void Wire(FreeLookCamera* start, FreeLookCamera* play, FreeLookCamera* custom, engine::Transform* parent,
              engine::Transform* object) {
        _camLevelStart = engine::Ref<FreeLookCamera>(start);
        _camCharacterPlay = engine::Ref<FreeLookCamera>(play);
        _camCharacterCustom = engine::Ref<FreeLookCamera>(custom);
        _virtualCameraLookAtParent = engine::Ref<engine::Transform>(parent);
        _virtualCameraLookAtObject = engine::Ref<engine::Transform>(object);
    }
};

class CameraTest : public testsupport::EngineTest {
protected:
    FreeLookCamera* Cam(const std::string& name) {
        return engine().createObject(name)->addComponent<FreeLookCamera>();
    }
    WiredChanger* Changer() {
        start = Cam("Start");
        play = Cam("Play");
        custom = Cam("Custom");
        parent = &engine().createObject("LookAtParent")->transform();
        lookAt = &engine().createObject("LookAtObject", parent)->transform();
        engine::GameObject* o = engine().createObject("Controller");
        // The object is inactive while the changer is added and wired, so that it wakes only at
        // setActive(true), with its cameras known. Added to an active object, it could wake before
        // Wire has run.
        o->setActive(false);
        auto* changer = o->addComponent<WiredChanger>();
        changer->Wire(start, play, custom, parent, lookAt);
        o->setActive(true);
        return changer;
    }
    // The order is start, play, custom, so {false, true, false} means that only the play camera is
    // on.
    std::vector<bool> Active() const {
        return {start->gameObject().activeSelf(), play->gameObject().activeSelf(),
                custom->gameObject().activeSelf()};
    }

    FreeLookCamera *start = nullptr, *play = nullptr, *custom = nullptr;
    engine::Transform* parent = nullptr;
    engine::Transform* lookAt = nullptr;
};

} // namespace

TEST_F(CameraTest, ManagerRanksTheNewCameraAboveTheOld) {
    engine::GameObject* main = engine().createObject("Main Camera");
    main->setTag(engine::Camera::kMainCameraTag);
    main->addComponent<engine::Camera>();
    auto* blender = main->addComponent<engine::CameraBlender>();
    // This is the default that the manager must bring back after an override.
    blender->defaultBlend = engine::BlendDefinition(engine::BlendStyle::EaseInOut, 0.5f);
    auto* manager = engine().createObject("Controller")->addComponent<game::ControllerCameraManager>();
    FreeLookCamera* a = Cam("A");
    FreeLookCamera* b = Cam("B");
    const auto noOverride = [&](engine::Component* cam) {
        manager->ActivateNewCamera(cam, false, engine::BlendStyle::Linear, 1.0f);
    };
    // a, b and a again: the camera chosen last ends at 20 and the one it replaced drops to 10,
    // even though a had already been ranked once.
    noOverride(a);
    noOverride(b);
    noOverride(a);
    EXPECT_EQ(a->priority(), 20);
    EXPECT_EQ(b->priority(), 10);

    // An override writes its style into the blender's own default. The next call without an
    // override has to undo that, which the checks below show.
    manager->ActivateNewCamera(b, true, engine::BlendStyle::Cut, 0.0f);
    EXPECT_EQ(blender->defaultBlend.style, engine::BlendStyle::Cut);
    noOverride(a);
    EXPECT_EQ(blender->defaultBlend.style, engine::BlendStyle::EaseInOut) << "the saved default returns";
    EXPECT_FLOAT_EQ(blender->defaultBlend.time, 0.5f);

    // Passing null lowers the current camera to 10 without putting another in its place.
    noOverride(nullptr);
    EXPECT_EQ(a->priority(), 10);
    EXPECT_EQ(manager->CurrentActiveCamera(), a) << "the old camera stays recorded";
}

TEST_F(CameraTest, ChangerWakesOnThePlayCameraAndForgetsIt) {
    auto* changer = Changer();
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    changer->SetActiveCameraAllOff(); // nothing is recorded: nothing happens
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    changer->SetActiveCameraLevelStart();
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
    changer->SetActiveCameraPlay();
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));

    auto* preset = engine().createObject("Preset")->addComponent<game::QVCMHandlerFreeLook>();
    // The custom camera takes the preset's field of view only because this flag is set before the
    // switch.
    preset->SetOverrideFieldOfView(true);
    preset->SetFieldOfView(25.0f);
    changer->SetActiveCameraCustom(preset);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
    EXPECT_FLOAT_EQ(custom->lens.fieldOfView, 25.0f);
}

TEST_F(CameraTest, TimedLookAtMovesCallBackAtTheirEnd) {
    auto* changer = Changer();
    int done = 0;
    changer->SetLookAtObjectPosition({1, 0, 0}, 0.005f, [&done] { ++done; });
    // Even a very short move does not finish inside the call. Its callback waits for a frame.
    EXPECT_EQ(done, 0);
    engine().runFrame(); // 1/60 s passes 0.01 s
    EXPECT_EQ(done, 1);
    EXPECT_EQ(parent->position(), glm::vec3(1, 0, 0));

    // A duration of zero does finish inside the call: the count rises and the parent has moved
    // with no frame run.
    changer->SetLookAtObjectPosition({2, 0, 0}, 0.0f, [&done] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(parent->position(), glm::vec3(2, 0, 0));

    engine::Transform* target = &engine().createObject("Target")->transform();
    target->setPosition({5, 0, 0});
    changer->BeginFollowing(target, glm::vec3(0.0f), false, 4.0f);
    // While a target is followed the requested position is dropped, yet the callback still runs,
    // so a caller waiting for it is not left hanging.
    changer->SetLookAtObjectPosition({9, 0, 0}, 1.0f, [&done] { ++done; });
    EXPECT_EQ(done, 3) << "called at once while following";
    engine().runFrame();
    // Following closes a share of the gap each frame. With rate 4 and 1/60 s the share is about
    // 0.0645, so x goes from 2 towards 5 and reaches about 2.19, not towards the refused 9.
    const float f = 1.0f - std::exp(-4.0f / 60.0f);
    EXPECT_NEAR(parent->position().x, 2.0f + 3.0f * f, 1e-4f);
}

TEST_F(CameraTest, PresetAppliedAtOnceChangesOnlyTheFlaggedValues) {
    FreeLookCamera* cam = Cam("Cam");
    engine::Transform* target = &engine().createObject("LookAt")->transform();
    target->setLocalEulerAngles({10, 20, 0});
    cam->lookAt = engine::Ref<engine::GameObject>(&target->gameObject());
    const float fov = cam->lens.fieldOfView;
    auto* preset = engine().createObject("Preset")->addComponent<game::QVCMHandlerFreeLook>();
    // With true the preset applies inside the call, so no frame is run. The look-at rotation is
    // reset by default, while the field of view stays because its flag was not set.
    preset->BeginMoveCamera(cam, true);
    EXPECT_NEAR(glm::length(target->localEulerAngles()), 0.0f, 1e-3f);
    EXPECT_EQ(cam->lens.fieldOfView, fov);
    preset->SetYAxisValue(1.7f);
    // The Y axis value is limited on being set: 1.7 becomes 1.
    EXPECT_EQ(preset->YAxisValue(), 1.0f);
}

TEST_F(CameraTest, PresetMoves) {
    FreeLookCamera* cam = Cam("Cam");
    cam->lens.fieldOfView = 60.0f;
    auto* preset = engine().createObject("Preset")->addComponent<game::QVCMHandlerFreeLook>();
    // This camera has no look-at object, so that part of the preset is switched off.
    preset->SetOverrideLookAtObjectRotation(false);
    preset->SetOverrideFieldOfView(true);
    preset->SetFieldOfView(30.0f);
    preset->SetOverrideXAxisValue(true);
    preset->SetXAxisValue(90.0f);

    // Linear over 0.75 s = 45 frames, with the X axis left to the turning.
    preset->BeginCameraRotation();
    preset->BeginMoveCamera(cam, false);
    // 0.75 s at 60 frames a second is 45 frames: still moving after 44, finished after one more.
    engine().runFrames(44);
    EXPECT_TRUE(preset->IsMoving());
    engine().runFrame();
    EXPECT_FALSE(preset->IsMoving());
    EXPECT_FLOAT_EQ(cam->lens.fieldOfView, 30.0f);
    // The turning owns the X axis during the move. At 30 degrees a second it reaches 22.5, not the
    // preset's 90.
    EXPECT_NEAR(cam->xAxisValue, 30.0f * 0.75f, 1e-3f);
    // With the turning stopped, the next move may set the X axis, which is why it reaches 90
    // below.
    preset->StopCamereaRotation();

    // Dampened: the field of view is already there, so everything snaps on the first frame.
    preset->BeginMoveCameraByDampen(cam, 5.0f);
    engine().runFrame();
    EXPECT_FALSE(preset->IsMoving());
    EXPECT_FLOAT_EQ(cam->xAxisValue, 90.0f);
}
