/*
 * Tests the camera helpers of MyHelper: finding and caching the main camera, converting between
 * world, screen and canvas points, and judging mouse positions. The conversions go through the
 * cached camera, so the tests first add a tagged one, or leave it out on purpose to see the
 * fallback values. Expected numbers follow from simple camera poses and a screen of 1920 by 1080.
 */
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/util/MyHelper.h"
#include "tests/support/EngineTest.h"

#include <glm/gtc/epsilon.hpp>

using game::MyHelper;
using Direction = MyHelper::MyDirection;

namespace {

// The tag is what makes the camera eligible for GetCamera; a camera component alone is not enough.
engine::Camera* AddMainCamera(engine::Engine& e, const std::string& name) {
    engine::GameObject* object = e.createObject(name);
    object->setTag(engine::Camera::kMainCameraTag);
    return object->addComponent<engine::Camera>();
}

// Compares all axes in one expectation and prints both vectors in full, with what naming the case.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-3f)))
        << what << ": got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
        << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

using MyHelperCameraTest = testsupport::EngineTest;

} // namespace

TEST_F(MyHelperCameraTest, TheCameraIsCachedUntilResetOrDestroyed) {
    // Finding nothing must not be remembered, since the camera added below has to be found by the
    // next call.
    EXPECT_EQ(MyHelper::GetCamera(), nullptr) << "no camera in the scene";
    EXPECT_EQ(MyHelper::WorldToScreenPoint({1, 2, 3}), glm::vec3(0.0f));

    engine::Camera* first = AddMainCamera(engine(), "First");
    engine().createObject("Untagged")->addComponent<engine::Camera>();
    EXPECT_EQ(MyHelper::GetCamera(), first);
    engine::Camera* second = AddMainCamera(engine(), "Second");
    first->transform().setPosition({0, 0, -1});
    EXPECT_EQ(MyHelper::GetCamera(), first) << "kept while it lives";

    engine().destroyImmediate(&first->gameObject());
    // The untagged camera is older than Second but is passed over.
    EXPECT_EQ(MyHelper::GetCamera(), second) << "a destroyed camera is fetched again";

    engine::Camera* third = AddMainCamera(engine(), "Third");
    engine().destroyImmediate(&second->gameObject());
    // Drops the cached camera explicitly, so the next call has to search again and finds the one
    // that is left.
    MyHelper::ResetCamera();
    EXPECT_EQ(MyHelper::GetCamera(), third);
}

TEST_F(MyHelperCameraTest, AfterASceneChangeTheNewScenesCameraIsFound) {
    engine::SceneManager& scenes = engine().scenes();
    scenes.registerScene("Main", [](engine::Engine& e) { return AddMainCamera(e, "MainCam") != nullptr; });
    scenes.registerScene("Play", [](engine::Engine& e) { return AddMainCamera(e, "PlayCam") != nullptr; });
    ASSERT_TRUE(scenes.openNow("Main"));
    // This call also fills the cache with the first scene's camera; without it the later check
    // would not prove that a stale entry is replaced.
    ASSERT_NE(MyHelper::GetCamera(), nullptr);
    EXPECT_EQ(MyHelper::GetCamera()->gameObject().name(), "MainCam");

    scenes.loadScene("Play");
    // Runs a frame so that the requested scene change has taken place before the camera is asked
    // for.
    engine().runFrame();
    ASSERT_NE(MyHelper::GetCamera(), nullptr);
    EXPECT_EQ(MyHelper::GetCamera()->gameObject().name(), "PlayCam");
}

TEST_F(MyHelperCameraTest, WorldAndScreenPointsRoundTrip) {
    engine::Camera* camera = AddMainCamera(engine(), "Camera");
    camera->transform().setPosition({1, 5, -10});
    camera->transform().setEulerAngles({20, 30, 0});

    const glm::vec3 worldPoints[] = {{0, 0, 0}, {3, -2, 7}, {-4, 1, 12}, {1, 5, 20}};
    for (const glm::vec3& world : worldPoints) {
        const glm::vec3 screen = MyHelper::WorldToScreenPoint(world);
        // Without a second argument to convert by, the UI point is exactly the screen point.
        EXPECT_EQ(MyHelper::WorldToUIPoint(world, nullptr), screen);
        // screen.z holds the depth in front of the camera. It has to be passed back, because x and
        // y alone only describe a ray.
        ExpectNear(MyHelper::GetWorldPositionFromCamera(glm::vec2(screen), screen.z), world, "round trip");
    }

    // The screen's centre lies on the camera's axis.
    const glm::vec3 ahead = camera->transform().position() + camera->transform().forward() * 8.0f;
    // Half of 1920 and 1080, with the 8 units travelled along the axis as depth.
    ExpectNear(MyHelper::WorldToScreenPoint(ahead), {960, 540, 8}, "on the axis");
}

TEST_F(MyHelperCameraTest, WithoutACameraConversionsFallBack) {
    // Two kinds of fallback: conversions that need the camera give zero, while the effect position
    // and UIToWorldPoint hand back their input. A zero direction is not a unit vector, so callers
    // cannot rely on its length.
    EXPECT_EQ(MyHelper::GetWorldPositionFromCamera({10, 10}, 5), glm::vec3(0.0f));
    EXPECT_EQ(MyHelper::GetDirectionFromPositionByCamera({1, 2, 3}, Direction::Forward), glm::vec3(0.0f));
    EXPECT_EQ(MyHelper::GetSmallSuccessEffectPosition({1, 2, 3}), glm::vec3(1, 2, 3));
    EXPECT_EQ(MyHelper::WorldToCanvasPoint({1, 2, 3}, nullptr), glm::vec3(0.0f));
    EXPECT_EQ(MyHelper::UIToWorldPoint(nullptr, {1, 2, 3}), glm::vec3(1, 2, 3));
}

TEST_F(MyHelperCameraTest, DirectionsFromAPositionFollowTheScreen) {
    engine::Camera* camera = AddMainCamera(engine(), "Camera");
    camera->transform().setEulerAngles({0, 90, 0}); // looking along +x, screen right is -z
    const glm::vec3 position(10, 2, 0);

    const struct {
        Direction direction;
        glm::vec3 expected;
    } cases[] = {
        {Direction::Forward, glm::normalize(position)},
        {Direction::Backward, -glm::normalize(position)},
        {Direction::Right, {0, 0, -1}},
        {Direction::Left, {0, 0, 1}},
        {Direction::Top, {0, 1, 0}},
        {Direction::Bottom, {0, -1, 0}},
    };
    for (const auto& c : cases)
        ExpectNear(MyHelper::GetDirectionFromPositionByCamera(position, c.direction), c.expected,
                   std::to_string(static_cast<int>(c.direction)).c_str());
}

TEST_F(MyHelperCameraTest, SmallSuccessEffectsMoveTowardTheCamera) {
    AddMainCamera(engine(), "Camera");
    // The point moves 0.65 units along the line to the camera. For (3, 0, 4) the distance is 5, so
    // the step is 0.65 * (0.6, 0, 0.8) = (0.39, 0, 0.52).
    ExpectNear(MyHelper::GetSmallSuccessEffectPosition({0, 0, 10}), {0, 0, 9.35f}, "straight ahead");
    ExpectNear(MyHelper::GetSmallSuccessEffectPosition({3, 0, 4}), {3 - 0.39f, 0, 4 - 0.52f}, "off axis");
}

TEST_F(MyHelperCameraTest, CanvasPointsScaleTheViewportByTheRectangle) {
    AddMainCamera(engine(), "Camera");
    engine::RectTransform* rect = engine::createUiObject(engine(), "Panel");
    rect->setSizeDelta({400, 200});
    // A point on the axis has viewport position (0.5, 0.5), which times 400 by 200 gives (200,
    // 100). The result is therefore measured from a corner of the rectangle, not from its middle.
    ExpectNear(MyHelper::WorldToCanvasPoint({0, 0, 10}, rect), {200, 100, 0}, "the centre");
}

TEST_F(MyHelperCameraTest, MouseInputIsValidOnTheScreenAndAMarginBeyondIt) {
    // The limits below depend on this size, so the test stops if it cannot be set.
    ASSERT_TRUE(engine::Screen::of(engine()).setSize(1920, 1080));
    const struct {
        glm::vec3 position;
        bool valid;
    } cases[] = {
        {{0, 0, 0}, true},     {{960, 540, 0}, true},     {{-1, 10, 0}, false},  {{10, -0.5f, 0}, false},
        {{2020, 10, 0}, true}, {{2020.5f, 10, 0}, false}, {{10, 1179, 0}, true}, {{10, 1180, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyHelper::IsValidMouseInput(c.position), c.valid) << c.position.x << ", " << c.position.y;
}
