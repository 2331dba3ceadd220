/*
 * Checks the helper's screen-point queries against a small known GUI: which elements lie under a
 * point, which of them count after masks, tags or exclusion, and how points convert between
 * screen, canvas and world. The fixture builds a canvas, an event system and three images at fixed
 * places, so the expected pixels can be worked out by hand. The point queries find their event
 * system themselves and share one result list, so a returned list holds good until the next
 * raycast. The later tests resize the screen or add a tagged camera to exercise the conversions.
 */
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "game/framework/util/MyHelper.h"
#include "tests/support/EngineTest.h"

#include <glm/gtc/epsilon.hpp>

#include <string>
#include <vector>

using game::MyHelper;

namespace {

// An overlay canvas filling the 1920 x 1080 screen, with a button left of centre and a backdrop right of
// it, and an event system.
class MyHelperGuiTest : public testsupport::EngineTest {
protected:
    // The base set-up has to run first, and the canvas must exist before the images because
    // MakeImage parents them to it. The order of the images matters too: the badge comes after the
    // backdrop, so it is drawn on top and is reported first by a raycast.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::of(engine()).setSize(1920, 1080);
        eventSystem = engine().createObject("EventSystem")->addComponent<engine::EventSystem>();
        engine::RectTransform* root = engine::createUiObject(engine(), "Canvas");
        canvas = root->gameObject().addComponent<engine::Canvas>();
        root->gameObject().addComponent<engine::CanvasScaler>();
        button = MakeImage("Button", {-400, 0}, {200, 100});
        button->gameObject().addComponent<engine::Button>();
        backdrop = MakeImage("Backdrop", {400, 0}, {400, 400});
        badge = MakeImage("Badge", {400, 0}, {100, 100}); // drawn over the backdrop
    }

    // The centre is an offset from the middle of the canvas in canvas units. At 1920 x 1080 an
    // offset of {-400, 0} puts the centre at pixel 960 - 400 = 560, 540.
    engine::Image* MakeImage(const std::string& name, glm::vec2 centre, glm::vec2 size) {
        engine::RectTransform* rect = engine::createUiObject(engine(), name, &canvas->transform());
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(centre);
        return rect->gameObject().addComponent<engine::Image>();
    }

    // Reduces hits to names, keeping their order, so a comparison also checks which element is in
    // front. A hit without an object becomes "?" and makes the comparison fail instead of
    // dereferencing null.
    static std::vector<std::string> Names(const std::vector<engine::RaycastResult>& hits) {
        std::vector<std::string> names;
        for (const engine::RaycastResult& hit : hits)
            names.push_back(hit.gameObject ? hit.gameObject->name() : "?");
        return names;
    }

    // The button covers x 460 to 660 and y 490 to 590, and this is its centre.
    const glm::vec2 onButton{560, 540};
    const glm::vec2 onBadge{1360, 540};
    // The badge ends at x = 1410 and the backdrop at x = 1560, so x = 1510 touches the backdrop
    // alone.
    const glm::vec2 onBackdropOnly{1360 + 150, 540};
    // The backdrop spans y 340 to 740 and the button stops at y = 590, so y = 900 misses them all.
    const glm::vec2 nowhere{960, 900};

    engine::EventSystem* eventSystem = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Image* button = nullptr;
    engine::Image* backdrop = nullptr;
    engine::Image* badge = nullptr;
};

} // namespace

// Puts the same points through four queries that must agree: the list, the yes/no test, the
// first-hit form and the object form. The last of these returns the front element, or null when
// the list is empty.
TEST_F(MyHelperGuiTest, ATapOverAnElementIsOverTheGuiAndElsewhereNot) {
    const struct {
        glm::vec2 point;
        std::vector<std::string> hits;
    } cases[] = {
        {onButton, {"Button"}},
        {onBadge, {"Badge", "Backdrop"}},
        {onBackdropOnly, {"Backdrop"}},
        {nowhere, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Names(MyHelper::RaycastAllGui(c.point)), c.hits) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(MyHelper::PointOverGui(c.point), !c.hits.empty());
        engine::RaycastResult first;
        EXPECT_EQ(MyHelper::RaycastGui(c.point, first), !c.hits.empty());
        engine::GameObject* object = MyHelper::PointOverGuiRaycastObject(c.point);
        EXPECT_EQ(object ? object->name() : "", c.hits.empty() ? "" : c.hits.front());
    }
}

// The event system's own mask is opened to all layers first, so what drops the badge is the mask
// the helper applies itself. With the badge on layer 8, the default mask leaves the backdrop, 1u
// << 8 leaves the badge, and the full mask brings both back in front-to-back order.
TEST_F(MyHelperGuiTest, OnlyTheUiLayerCountsUnlessAnotherMaskIsGiven) {
    badge->gameObject().setLayer(8);
    eventSystem->raycastLayerMask = engine::Layers::AllLayers;
    EXPECT_EQ(Names(MyHelper::RaycastAllGui(onBadge)), std::vector<std::string>{"Backdrop"});
    EXPECT_EQ(Names(MyHelper::RaycastAllGui(onBadge, 1u << 8)), std::vector<std::string>{"Badge"});
    EXPECT_EQ(Names(MyHelper::RaycastAllGui(onBadge, engine::Layers::AllLayers)),
              (std::vector<std::string>{"Badge", "Backdrop"}));
}

// A caller that needs a result after another query has to copy it: the second call here empties
// the list the first one returned.
TEST_F(MyHelperGuiTest, TheResultListIsSharedAndOverwritten) {
    // Both results are bound by reference, since copies would have different addresses and would
    // hide the sharing.
    const auto& first = MyHelper::RaycastAllGui(onButton);
    const auto& second = MyHelper::RaycastAllGui(nowhere);
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.empty());
}

// The event system is removed at once rather than at the end of a frame, so the next query already
// runs without it. Every form then reports no hit, and the hit passed to RaycastGui stays invalid.
TEST_F(MyHelperGuiTest, WithoutAnEventSystemNothingIsOverTheGui) {
    engine().destroyImmediate(&eventSystem->gameObject());
    EXPECT_TRUE(MyHelper::RaycastAllGui(onButton).empty());
    EXPECT_FALSE(MyHelper::PointOverGui(onButton));
    engine::RaycastResult hit;
    EXPECT_FALSE(MyHelper::RaycastGui(onButton, hit));
    EXPECT_FALSE(hit.isValid());

    // A new event system is picked up.
    engine().createObject("Another")->addComponent<engine::EventSystem>();
    // The helper must look the event system up again here; holding on to the destroyed one would
    // keep this false.
    EXPECT_TRUE(MyHelper::PointOverGui(onButton));
}

// The tag test asks whether something without the tag remains under the point. Over the badge both
// hits carry the tag, so the answer is false, but a single untagged hit is enough to make it true.
TEST_F(MyHelperGuiTest, TaggedElementsAreTransparentToTheExcludeTest) {
    backdrop->gameObject().setTag("PassThrough");
    badge->gameObject().setTag("PassThrough");
    const struct {
        glm::vec2 point;
        std::string tag;
        bool over;
    } cases[] = {
        {onBadge, "PassThrough", false}, // every element under it carries the tag
        {onBackdropOnly, "PassThrough", false},
        {onButton, "PassThrough", true}, // an untagged element
        {onBadge, "", true},             // no tag: the plain test
        {onBadge, "Other", true},
        {nowhere, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyHelper::PointOverGuiExclude(c.point, c.tag), c.over) << c.point.x << " '" << c.tag << "'";

    // Now the front element counts while the backdrop behind it is still passed over.
    badge->gameObject().setTag("Untagged");
    EXPECT_TRUE(MyHelper::PointOverGuiExclude(onBadge, std::string("PassThrough")))
        << "one untagged element under the point";
}

// A target must be among the hits but need not be in front: the backdrop counts at the badge's
// centre although the badge covers it. A null target or an empty set of targets matches nothing,
// whereas a null or empty exclusion removes nothing.
TEST_F(MyHelperGuiTest, TargetAndExcludedObjects) {
    engine::GameObject* badgeObject = &badge->gameObject();
    engine::GameObject* backdropObject = &backdrop->gameObject();
    EXPECT_TRUE(MyHelper::PointOverGui(onBadge, backdropObject));
    EXPECT_FALSE(MyHelper::PointOverGui(onButton, backdropObject));
    // The cast selects the overload, because a bare nullptr would fit both the object and the
    // dictionary pointer.
    EXPECT_FALSE(MyHelper::PointOverGui(onBadge, static_cast<const engine::GameObject*>(nullptr)));

    engine::OrderedDictionary<engine::GameObject*, bool> targets;
    EXPECT_FALSE(MyHelper::PointOverGui(onBadge, &targets)) << "empty";
    EXPECT_FALSE(MyHelper::PointOverGui(onBadge, static_cast<decltype(targets)*>(nullptr)));
    targets[&button->gameObject()] = false;
    EXPECT_FALSE(MyHelper::PointOverGui(onBadge, &targets));
    EXPECT_TRUE(MyHelper::PointOverGui(onButton, &targets)) << "a key counts whatever its value";

    EXPECT_TRUE(
        MyHelper::PointOverGuiExclude(onBackdropOnly, static_cast<const engine::GameObject*>(nullptr)));
    EXPECT_FALSE(MyHelper::PointOverGuiExclude(onBackdropOnly, backdropObject));
    EXPECT_TRUE(MyHelper::PointOverGuiExclude(onBadge, backdropObject)) << "the badge is still hit";

    std::vector<engine::GameObject*> excluded;
    EXPECT_TRUE(MyHelper::PointOverGuiExclude(onBackdropOnly, &excluded)) << "empty: the plain test";
    excluded = {backdropObject};
    EXPECT_FALSE(MyHelper::PointOverGuiExclude(onBackdropOnly, &excluded));
    // Each listed object is tried alone: excluding both hit objects one at a time still finds the other.
    excluded = {badgeObject, backdropObject};
    // This differs from the tag test, where a point covered by tagged elements alone gives false.
    // With the badge left out the backdrop is found, and with the backdrop left out the badge is
    // found, so the answer is true although both hits are listed.
    EXPECT_TRUE(MyHelper::PointOverGuiExclude(onBadge, &excluded));
}

// The lookup accepts an element below the canvas as well as the canvas's own transform. A null
// transform or an object outside a canvas gives null, and the size of a null canvas is zero.
TEST_F(MyHelperGuiTest, CanvasLookupAndSize) {
    EXPECT_EQ(MyHelper::FindCanvasOf(&badge->transform()), canvas);
    EXPECT_EQ(MyHelper::FindCanvasOf(&canvas->transform()), canvas);
    EXPECT_EQ(MyHelper::FindCanvasOf(nullptr), nullptr);
    EXPECT_EQ(MyHelper::FindCanvasOf(&engine().createObject("Loose")->transform()), nullptr);
    EXPECT_EQ(MyHelper::GetCanvasSize(nullptr), glm::vec2(0.0f));
    EXPECT_EQ(MyHelper::GetCanvasSize(canvas), glm::vec2(1920, 1080));
    EXPECT_EQ(MyHelper::GetCanvasSize(engine().createObject("Bare")->addComponent<engine::Canvas>()),
              glm::vec2(0.0f))
        << "a canvas without a rectangle";
}

TEST_F(MyHelperGuiTest, ScreenAndUiPointsScaleByTheCanvas) {
    // Half the reference resolution: the canvas keeps its 1920 x 1080 units at scale 0.5.
    engine::Screen::of(engine()).setSize(960, 540);
    EXPECT_EQ(MyHelper::GetCanvasSize(canvas), glm::vec2(1920, 1080)) << "follows the resize";
    // Screen pixels are divided by the scale: 480 / 0.5 = 960 and 270 / 0.5 = 540. The z value
    // passes through unscaled.
    EXPECT_EQ(MyHelper::ScreenToUIPoint({480, 270, 3}, &badge->transform()), glm::vec3(960, 540, 3));
    EXPECT_EQ(MyHelper::ScreenToUIPoint({480, 270, 3}, &engine().createObject("Loose")->transform()),
              glm::vec3(0.0f))
        << "outside any canvas";

    // A world point of the overlay canvas goes back to the pixel it covers.
    engine::RectTransform* rect = badge->rectTransform();
    const auto corners = rect->worldCorners();
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre of the rectangle.
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const glm::vec2 pixel = engine::screenCenterOf(*rect);
    // The badge sits 400 canvas units right of the middle, which at scale 0.5 is 200 pixels: 480 +
    // 200 = 680.
    EXPECT_EQ(pixel, glm::vec2(480 + 200, 270));
    const glm::vec3 screen = MyHelper::UIToScreenPoint(centre, rect);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(glm::vec2(screen), pixel, 1e-3f)));
    EXPECT_EQ(MyHelper::UIToScreenPoint({5, 6, 7}, nullptr), glm::vec3(5, 6, 7)) << "no canvas: factor 1";
}

TEST_F(MyHelperGuiTest, TheWorldPointBehindAUiElementIsAtTheBaseDepth) {
    engine::GameObject* cameraObject = engine().createObject("Camera");
    // UIToWorldPoint and WorldToScreenPoint are given no camera, so the tag is what marks this one
    // as the main camera.
    cameraObject->setTag(engine::Camera::kMainCameraTag);
    cameraObject->addComponent<engine::Camera>();
    // Of this point, the depth of 15 is what has to come back; its x and y must not affect the
    // resulting pixel.
    const glm::vec3 base(2, 1, 15);

    // Checked by a round trip: the world point is projected back and must land on the badge's
    // centre pixel at depth 15. The tolerance absorbs the rounding of the two projections.
    const glm::vec3 world = MyHelper::UIToWorldPoint(badge->rectTransform(), base);
    const glm::vec3 screen = MyHelper::WorldToScreenPoint(world);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(screen, glm::vec3(onBadge, 15.0f), 1e-2f)))
        << screen.x << ", " << screen.y << ", " << screen.z;
}
