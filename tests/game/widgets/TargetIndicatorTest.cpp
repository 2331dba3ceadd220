/*
 * Tests the indicator that marks a target on screen or points to it from the edge of the screen.
 * The fixture sets up the screen, the main camera and the prefab; each test then moves the target,
 * runs frames and reads which of marker and arrow is active and where the arrow stands. Arrow
 * positions are in canvas units measured from the centre, so pixel distances are multiplied by
 * perPixel before comparing.
 */
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/ui/targetindicator/QVPfUITargetIndicator.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include <cmath>

using game::QVPfUITargetIndicator;

namespace {

// A 1000 x 500 screen, the main camera at the origin looking along +z, and the shipped indicator.
class TargetIndicatorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // Comes first, because the lines below need the engine it creates.
        EngineTest::SetUp();
        engine::Screen::of(engine()).setSize(1000, 500);
        engine::GameObject* camera = engine().createObject("Camera");
        camera->setTag(engine::Camera::kMainCameraTag);
        camera->addComponent<engine::Camera>();
        target = &engine().createObject("Target")->transform();
        engine::GameObject* root =
            engine::Resources::of(engine()).instantiate("Prefabs/UI/QVPfUITargetIndicator");
        // On failure this leaves SetUp before the null root is used.
        ASSERT_NE(root, nullptr);
        indicator = root->getComponent<QVPfUITargetIndicator>();
        marker = &root->transform().find("Marker")->gameObject();
        arrow = root->transform().find("Arrow")->gameObject().getComponent<engine::RectTransform>();
        indicator->SetTarget(target);
        // A frame has to run before the scale is read, so that the canvas scaler has applied the
        // screen size.
        engine().runFrame();
        // Canvas units per screen pixel, from the canvas scaler.
        perPixel = 1.0f / root->transform().lossyScale().x;
    }

    float ArrowDegrees() const {
        // Takes the local x axis as the direction in which the arrow points. The result lies
        // between -180 and 180, with 0 to the right and 90 upwards.
        const glm::vec3 right = arrow->transform().rotation() * glm::vec3(1, 0, 0);
        return glm::degrees(std::atan2(right.y, right.x));
    }

    engine::Transform* target = nullptr;
    QVPfUITargetIndicator* indicator = nullptr;
    engine::GameObject* marker = nullptr;
    engine::RectTransform* arrow = nullptr;
    float perPixel = 1.0f;
};

} // namespace

TEST_F(TargetIndicatorTest, ATargetOnScreenGetsTheMarkerAndNoArrow) {
    target->setPosition({0, 0, 10});
    engine().runFrame();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(arrow->gameObject().activeSelf());
}

TEST_F(TargetIndicatorTest, AnOffScreenTargetTurnsTheArrowAtTheEdgeWhichGlidesThere) {
    // Ten times as far to the side as ahead, about 84 degrees off the viewing axis.
    target->setPosition({100, 0, 10});
    // Taken before the frame, because the glide starts from here.
    const float before = arrow->anchoredPosition().x;
    engine().runFrame();
    EXPECT_FALSE(marker->activeSelf());
    ASSERT_TRUE(arrow->gameObject().activeSelf());
    // The edge point (1000 - 32, 250) is 468 pixels right of the canvas centre; one frame covers 1 -
    // e^(-8/60).
    EXPECT_NEAR(arrow->anchoredPosition().x,
                before + (468.0f * perPixel - before) * (1.0f - std::exp(-8.0f / 60.0f)), 0.01f);
    // e^(-8 * 120 / 60) = e^(-16) of the way is left, far below the tolerance of 0.01.
    engine().runFrames(120);
    EXPECT_NEAR(arrow->anchoredPosition().x, 468.0f * perPixel, 0.01f);
    EXPECT_NEAR(arrow->anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_NEAR(ArrowDegrees(), 0.0f, 0.01f) << "pointing right";
}

TEST_F(TargetIndicatorTest, ATargetBehindTheCameraClampsToTheLowerLeftCorner) {
    // Slightly right of and above the axis but behind the camera; the arrow is nevertheless
    // expected at the lower left, 468 pixels left of the centre and 218 below it.
    target->setPosition({0.1f, 0.1f, -10});
    engine().runFrames(120);
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    EXPECT_NEAR(arrow->anchoredPosition().x, (32.0f - 500.0f) * perPixel, 0.01f);
    EXPECT_NEAR(arrow->anchoredPosition().y, (32.0f - 250.0f) * perPixel, 0.01f);
    // Angles between -180 and -90 point left and down.
    EXPECT_LT(ArrowDegrees(), -90.0f) << "towards the lower left";
}
