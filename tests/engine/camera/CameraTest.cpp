/*
 * Checks how a camera maps points between world, screen pixels and viewport fractions, and which
 * camera counts as the main one. The projection tests use numbers that can be worked out by hand,
 * or go there and back and compare; the main-camera tests change tags, enabled state and lifetime
 * between lookups. Each test gets a new fixture and so a new engine with a 1920 by 1080 screen, so
 * a resized screen or a tagged camera does not carry over.
 */
#include "engine/render/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "tests/support/RunSettings.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    Camera* makeCamera(const char* name, bool orthographic) {
        GameObject* go = engine.createObject(name);
        // Off the origin and turned about two axes, so that a round trip passes through a real
        // translation and rotation, not just the projection.
        go->transform().setPosition({2.0f, 8.0f, -6.0f});
        go->transform().setEulerAngles({40.0f, 25.0f, 0.0f});
        auto* camera = go->addComponent<Camera>();
        camera->orthographic = orthographic;
        return camera;
    }
    static void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }
    Engine engine{testsupport::quietSettings()};
};

} // namespace

TEST_F(CameraTest, ScreenCentreAndCornersOfAPerspectiveCamera) {
    GameObject* go = engine.createObject("cam");
    auto* camera = go->addComponent<Camera>();
    camera->fieldOfView = 90.0f;
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
    // The z of a screen point is the depth in front of the camera in world units, not a value
    // between 0 and 1.
    expectNear(camera->worldToScreenPoint({0.0f, 0.0f, 10.0f}), {960.0f, 540.0f, 10.0f}, 1e-3f);
    // At depth 10 with a 90 degree view the top edge is 10 up; the right edge 10 * aspect across.
    expectNear(camera->worldToScreenPoint({10.0f * 1920.0f / 1080.0f, 10.0f, 10.0f}),
               {1920.0f, 1080.0f, 10.0f}, 1e-2f);
    // The mirror of the top edge: 10 down at depth 10 is viewport y 0, while x stays at the
    // middle, 0.5.
    expectNear(camera->worldToViewportPoint({0.0f, -10.0f, 10.0f}), {0.5f, 0.0f, 10.0f}, 1e-5f);
    EXPECT_LT(camera->worldToScreenPoint({0.0f, 0.0f, -5.0f}).z, 0.0f); // behind the camera

    const Ray ray = camera->screenPointToRay({960.0f, 540.0f, 0.0f});
    expectNear(ray.origin, {0.0f, 0.0f, camera->nearClipPlane}, 1e-5f);
    expectNear(ray.direction, {0.0f, 0.0f, 1.0f}, 1e-5f);
}

TEST_F(CameraTest, ProjectionRoundTrips) {
    Screen::of(engine).setSize(1080, 2340);
    for (bool orthographic : {false, true}) {
        Camera* camera = makeCamera(orthographic ? "ortho" : "persp", orthographic);
        const glm::vec3 points[] = {{0.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 4.0f}, {-5.0f, 2.5f, 12.0f}};
        for (const glm::vec3& p : points) {
            const glm::vec3 screen = camera->worldToScreenPoint(p);
            EXPECT_GT(screen.z, 0.0f);
            expectNear(camera->screenToWorldPoint(screen), p, 1e-3f);
            // The ray through the point's pixel passes through the point.
            const Ray ray = camera->screenPointToRay(screen);
            // The dot product gives the distance along the ray to the place nearest the point;
            // this relies on a direction of unit length.
            const float along = glm::dot(p - ray.origin, ray.direction);
            expectNear(ray.getPoint(along), p, 1e-3f);
        }
        const glm::vec3 pixel{200.0f, 1500.0f, 7.0f};
        expectNear(camera->worldToScreenPoint(camera->screenToWorldPoint(pixel)), pixel, 1e-2f);
        const glm::vec3 vp = camera->worldToViewportPoint(points[1]);
        expectNear(camera->viewportToWorldPoint(vp), points[1], 1e-3f);
    }
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(engine), nullptr);
    auto* untagged = engine.createObject("side")->addComponent<Camera>();
    GameObject* a = engine.createObject("a");
    a->setTag("MainCamera");
    auto* first = a->addComponent<Camera>();
    GameObject* b = engine.createObject("b");
    b->setTag("MainCamera");
    auto* second = b->addComponent<Camera>();
    EXPECT_EQ(Camera::main(engine), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(engine), second);
    // The untagged side camera is still enabled here, yet the answer is null: there is no fallback
    // to a camera without the tag.
    b->setActive(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
    EXPECT_NE(untagged, nullptr);
}

TEST_F(CameraTest, MainCameraSeesDestroyedRetaggedAndReenabledCamerasAtOnce) {
    GameObject* a = engine.createObject("a");
    a->setTag("MainCamera");
    auto* first = a->addComponent<Camera>();
    GameObject* b = engine.createObject("b");
    auto* second = b->addComponent<Camera>();
    // Asked before the tags change, so that an answer remembered from this lookup would show up as
    // wrong in the next.
    EXPECT_EQ(Camera::main(engine), first);
    b->setTag("MainCamera");
    a->setTag("Untagged");
    EXPECT_EQ(Camera::main(engine), second);
    a->setTag("MainCamera");
    EXPECT_EQ(Camera::main(engine), first) << "the earlier camera wins again";
    engine.destroy(a);
    engine.runFrame();
    EXPECT_EQ(Camera::main(engine), second) << "a destroyed main camera is no longer returned";
    // Removes just the component, without waiting for a frame; b keeps its tag, so the camera
    // added to it next is a candidate again.
    engine.destroyImmediate(second);
    EXPECT_EQ(Camera::main(engine), nullptr);
    auto* third = b->addComponent<Camera>();
    third->setEnabled(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
    third->setEnabled(true);
    EXPECT_EQ(Camera::main(engine), third);
}

TEST_F(CameraTest, ScreenSizeRefusesEmptySizes) {
    Screen& screen = Screen::of(engine);
    EXPECT_EQ(screen.width(), 1920);
    EXPECT_EQ(screen.height(), 1080);
    // A zero side makes the call return false and leaves the old width in place.
    EXPECT_FALSE(screen.setSize(0, 100));
    EXPECT_EQ(screen.width(), 1920);
    EXPECT_TRUE(screen.setSize(720, 1280));
    EXPECT_FLOAT_EQ(screen.aspect(), 720.0f / 1280.0f);
}
