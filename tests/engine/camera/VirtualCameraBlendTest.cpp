/*
 * Follows the switch between virtual cameras on one real camera: which is live, how far a blend
 * has come and what is shown meanwhile. The blender sits on the same object as the Camera and
 * drives that object's position and the camera's field of view, so the tests read the result
 * there. Frames run at 60 a second, which turns frame counts into blend weights. Free-look orbits
 * and a cart on a path are checked against positions worked out by hand.
 */
#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraCart.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class VirtualCameraBlendTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* real = engine().createObject("Main Camera");
        real->setTag(Camera::kMainCameraTag);
        camera = real->addComponent<Camera>();
        blender = real->addComponent<CameraBlender>();
    }

    VirtualCamera* makeCamera(const std::string& name, glm::vec3 position, int priority, float fov = 60.0f) {
        GameObject* object = engine().createObject(name);
        object->transform().setPosition(position);
        auto* cam = object->addComponent<VirtualCamera>();
        cam->setPriority(priority);
        cam->lens.fieldOfView = fov;
        return cam;
    }

    Camera* camera = nullptr;
    CameraBlender* blender = nullptr;
};

TEST_F(VirtualCameraBlendTest, LiveCameraByPrioritySequence) {
    // A cut is over in the frame it begins, so isBlending is false and the positions can be
    // compared exactly after every step.
    blender->defaultBlend = BlendDefinition(BlendStyle::Cut, 0.0f);
    VirtualCamera* a = makeCamera("A", {0, 0, 0}, 10);
    VirtualCamera* b = makeCamera("B", {1, 0, 0}, 10);
    VirtualCamera* c = makeCamera("C", {2, 0, 0}, 5);
    struct Step {
        std::function<void()> change;
        VirtualCamera* live;
    };
    const std::vector<Step> steps = {
        {[] {}, b},                         // equal priorities: the later enabled
        {[&] { a->setPriority(10); }, a},   // re-prioritised most recently
        {[&] { c->setPriority(20); }, c},   // highest
        {[&] { c->setEnabled(false); }, a}, // disabled ones do not count
        {[&] {
             // Switching the object off and on makes b the latest enabled at priority 10, so it
             // passes a again.
             b->gameObject().setActive(false);
             b->gameObject().setActive(true);
         },
         b},
        {[&] { c->setEnabled(true); }, c},
        {[&] { engine().destroyImmediate(&c->gameObject()); }, b},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        engine().runFrame();
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(blender->activeVirtualCamera(), steps[i].live);
        EXPECT_FALSE(blender->isBlending());
        EXPECT_EQ(blender->transform().position(), steps[i].live->transform().position());
    }
}

TEST_F(VirtualCameraBlendTest, LinearBlendProgressAtChosenFrames) {
    blender->setDefaultBlend(BlendDefinition(BlendStyle::Linear, 0.5f));
    VirtualCamera* a = makeCamera("A", {0, 0, 0}, 10, 40.0f);
    // The first live camera has nothing to blend from and is shown at once, despite the default
    // blend of half a second.
    engine().runFrame();
    EXPECT_EQ(blender->activeVirtualCamera(), a);
    EXPECT_FALSE(blender->isBlending());

    VirtualCamera* b = makeCamera("B", {30, 0, 0}, 20, 70.0f);
    // 0.5 s at 60 fps: the switch frame (weight 0) and 30 frames more.
    const std::vector<std::pair<int, float>> checks = {{0, 0.0f}, {6, 0.2f}, {15, 0.5f}, {29, 29.0f / 30.0f}};
    int frame = 0;
    for (auto [at, weight] : checks) {
        // The frame counter carries over between checks and the bound is inclusive: the check at 6
        // runs frames 1 to 6 after frame 0, giving 6 / 30 = 0.2, so x is 6 and the field of view
        // 46.
        for (; frame <= at; ++frame)
            engine().runFrame();
        SCOPED_TRACE("frame " + std::to_string(at));
        EXPECT_TRUE(blender->isBlending());
        EXPECT_EQ(blender->activeVirtualCamera(), b);
        EXPECT_NEAR(blender->blendWeight(), weight, 1e-4f);
        EXPECT_NEAR(blender->transform().position().x, 30.0f * weight, 1e-3f);
        EXPECT_NEAR(camera->fieldOfView, 40.0f + 30.0f * weight, 1e-3f);
    }
    // Frame 30 completes the half second, and the values are then B's own.
    engine().runFrame();
    EXPECT_FALSE(blender->isBlending());
    EXPECT_FLOAT_EQ(blender->transform().position().x, 30.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);
}

TEST_F(VirtualCameraBlendTest, SwitchingMidBlendBlendsFromWhatIsShown) {
    blender->defaultBlend = BlendDefinition(BlendStyle::EaseInOut, 1.0f);
    makeCamera("A", {0, 0, 0}, 10);
    engine().runFrame();
    VirtualCamera* b = makeCamera("B", {60, 0, 0}, 20);
    engine().runFrames(31); // half way: eased weight 0.5
    EXPECT_NEAR(blender->transform().position().x, 30.0f, 1e-3f);
    // A is now the highest again. The new blend starts from the shown x of 30, not from B's 60,
    // and its clock starts anew: half way to A's 0 after 0.5 s is 15.
    b->setPriority(0);
    engine().runFrame();
    EXPECT_NEAR(blender->transform().position().x, 30.0f, 1e-3f);
    engine().runFrames(30);
    EXPECT_NEAR(blender->transform().position().x, 15.0f, 1e-3f);
    EXPECT_NEAR(blender->blendElapsed(), 0.5f, 1e-4f);

    // A custom curve shapes the weight as given.
    BlendDefinition custom(BlendStyle::Custom, 1.0f);
    AnimationCurve curve;
    curve.addKey(0.0f, 0.0f);
    curve.addKey(1.0f, 1.0f);
    custom.customCurve = curve;
    EXPECT_NEAR(custom.weightAt(0.25f), curve.evaluate(0.25f), 1e-6f);
}

TEST_F(VirtualCameraBlendTest, FreeLookOrbitsAxesAndNoise) {
    GameObject* target = engine().createObject("Target");
    target->transform().setPosition({0, 1, 0});
    auto* free = engine().createObject("FreeLook")->addComponent<FreeLookCamera>();
    free->follow = Ref<GameObject>(target);
    // Top, middle and bottom rig, as height and radius.
    free->orbits = {Orbit(12, 22), Orbit(6, 38), Orbit(1, 22)};
    free->setYAxisValue(1.0f);
    free->xAxisValue = 90.0f;
    engine().runFrame();
    // At y axis 1 the top orbit applies: height 1 + 12 = 13, and the 22 behind the target, turned
    // by 90 degrees, becomes x = -22.
    CameraState s = free->state();
    EXPECT_NEAR(s.position.x, -22.0f, 1e-3f);
    EXPECT_NEAR(s.position.y, 13.0f, 1e-3f);
    EXPECT_NEAR(s.position.z, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(s.rotation * kForward, glm::normalize(glm::vec3(22, -12, 0))), 1.0f, 1e-4f);
    EXPECT_EQ(blender->activeVirtualCamera(), free);

    // Halfway between the bottom rig at 0 and the middle one at 0.5: height (1 + 6) / 2 = 3.5,
    // radius (22 + 38) / 2 = 30.
    free->setYAxisValue(0.25f);
    EXPECT_EQ(free->currentOrbit(), Orbit(3.5f, 30.0f));
    free->setYAxisValue(7.0f);
    EXPECT_EQ(free->yAxisValue(), 1.0f);

    EXPECT_EQ(free->rigNoise(FreeLookCamera::kTopRig), nullptr);
    free->addRigNoise(FreeLookCamera::kTopRig, CameraNoise{1.0f, 0.25f});
    engine().runFrames(10);
    EXPECT_GT(glm::length(free->state().position - glm::vec3(-22, 13, 0)), 1e-3f);
    // No frame runs before the next check, so state() must follow the changed gain at once.
    free->rigNoise(FreeLookCamera::kTopRig)->amplitudeGain = 0.0f;
    EXPECT_NEAR(glm::length(free->state().position - glm::vec3(-22, 13, 0)), 0.0f, 1e-3f);
}

TEST(CameraCartTest, TravelsAlongThePathAtItsSpeed) {
    Engine e(testsupport::EngineTest::defaultSettings());
    auto path = std::make_shared<BezierPath>(
        std::vector<BezierAnchor>{BezierAnchor({0, 0, 0}, {0, 0, 0}, {0, 0, 1}),
                                  BezierAnchor({0, 0, 10}, {0, 0, -1}, {0, 0, 0})},
        false);
    auto* cart = e.createObject("Cart")->addComponent<CameraCart>();
    cart->path = path;
    cart->setSpeed(6.0f);
    e.runFor(1.0);
    EXPECT_NEAR(cart->position(), 6.0f, 1e-3f);
    EXPECT_NEAR(cart->transform().position().z, cart->position(), 1e-3f);
    // Another 12 would bring the cart to 18, but the path is 10 long and it stops at the end. In
    // Loop mode position 12 wraps instead to 12 - 10 = 2.
    e.runFor(2.0);
    EXPECT_FLOAT_EQ(cart->position(), path->length());
    cart->endOfPath = EndOfPath::Loop;
    cart->setPosition(12.0f);
    EXPECT_NEAR(cart->position(), 2.0f, 1e-3f);
}

} // namespace
