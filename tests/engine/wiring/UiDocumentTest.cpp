/*
 * Loads a whole screen from one JSON text, with UI, cameras, a path and references between
 * objects, and compares the live components with it. The fixture registers what the text names but
 * the engine does not supply, a sprite and a test-only component. The same text serves the copy
 * test, so a change to its numbers affects both. Smaller documents cover navigation settings and
 * errors deep inside nested values.
 */
#include "engine/behaviour/BehaviorTree.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraCart.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Documents.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/Resources.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/path/BezierPathComponent.h"
#include "engine/render/SpriteAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/wiring/DocumentTestSupport.h"

using namespace engine;

namespace {

// Holds the field kind no engine component uses yet.
class Pointer : public Component {
public:
    // A reference straight to a transform; the document still names an object, and loading picks
    // the transform from it.
    Ref<Transform> target;

    // Without this entry a document could not set the target, as undescribed names are refused.
    static void describe(FieldList<Pointer>& fields) { fields.field("target", &Pointer::target); }
};

// A canvas with a panel laid out in a column, a button, a slider with its fill, a cart on a path and a
// free-look camera under a blender.
constexpr const char* kScreen = R"({"objects": [
    {"name": "Canvas", "layer": "UI", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"renderMode": 2, "sortingOrder": 7, "overrideSorting": true,
                                      "planeDistance": 50, "worldCamera": {"ref": "Eye"}}},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}}],
     "children": [
        {"name": "Panel", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 1],
                                                 "sizeDelta": [300, 200], "anchoredPosition": [10, 20]}},
            {"type": "Image", "fields": {"sprite": "Coin", "color": [1, 0, 0, 0.5], "raycastTarget": false,
                                         "type": 3, "fillMethod": 0, "fillAmount": 2}},
            {"type": "VerticalLayoutGroup", "fields": {
                "padding": {"left": 4, "top": 8}, "spacing": 6, "childAlignment": 4,
                "childForceExpandHeight": false}}],
         "children": [
            {"name": "Button", "components": [
                {"type": "RectTransform"},
                {"type": "Image"},
                {"type": "Button", "fields": {"interactable": false, "targetGraphic": {"ref": "Canvas/Panel/Button"}}}],
             "children": [
                {"name": "Label", "components": [
                    {"type": "RectTransform"},
                    {"type": "Text", "fields": {"text": "Play", "fontSize": 24, "richText": false, "alignment": 4}}]}]},
            {"name": "Slider", "components": [
                {"type": "RectTransform"},
                {"type": "Slider", "fields": {"minValue": 2, "maxValue": 12, "value": 4.6, "wholeNumbers": true,
                                              "direction": 2, "fillRect": {"ref": "Canvas/Panel/Slider/Fill"}}}],
             "children": [
                {"name": "Fill", "components": [
                    {"type": "RectTransform"}, {"type": "RawImage", "fields": {"uvRect": [0, 0.5, 1, 0.5]}}]}]}]}]},
    {"name": "Eye", "components": [
        {"type": "Camera"},
        {"type": "CameraBlender", "fields": {"defaultBlend": {"style": 3, "time": 0.5,
            "customCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}}}]},
    {"name": "Chef"},
    {"name": "Orbit", "components": [
        {"type": "FreeLookCamera", "fields": {"priority": 30, "follow": {"ref": "Chef"},
            "lookAt": {"ref": "Chef"}, "followOffset": [0, 2, -4], "lens": {"fieldOfView": 35},
            "orbits": [{"height": 5, "radius": 2}, {"height": 3, "radius": 4}, {"height": 1, "radius": 2}],
            "xAxisValue": 90, "yAxisValue": 3}}]},
    {"name": "Track", "position": [0, 0, 5], "components": [
        {"type": "BezierPathComponent", "fields": {"anchors": [
            {"position": [0, 0, 0], "outHandle": [1, 0, 0]},
            {"position": [4, 0, 0], "inHandle": [-1, 0, 0]}], "minSpacing": 0.05}}]},
    {"name": "Dolly", "components": [
        {"type": "CameraCart", "fields": {"path": {"ref": "Track"}, "position": 2, "alignToPath": false}}]},
    {"name": "Pointer", "components": [{"type": "Pointer", "fields": {"target": {"ref": "Chef"}}}]}
]})";

// Adds to the document fixture the two things that the screen text looks up by name, so they have
// to exist before a test calls load.
class UiDocumentTest : public wiringtest::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ComponentRegistry::of(engine()).add<Pointer>("Pointer");
        // The sprite covers a part of the texture, and it is the sprite's own name, Coin, that
        // documents use, not the texture's name.
        auto texture = std::make_shared<Texture2D>(64, 64, "Icons");
        SpriteAssets::of(engine()).add(std::make_shared<const Sprite>(
            texture, Rect(0, 0, 32, 32), glm::vec2(0.5f), 100.0f, glm::vec4(0.0f), "Coin"));
    }
};

TEST_F(UiDocumentTest, AScreenLoadsWithItsFields) {
    const DocumentResult result = load(kScreen);
    // Fatal, because the checks below dereference components without testing them for null.
    ASSERT_TRUE(result.ok()) << result.error->text();

    auto* canvas = on<Canvas>("Canvas");
    // Enum fields are numbers in the document; render mode 2 is WorldSpace.
    EXPECT_EQ(canvas->renderMode, RenderMode::WorldSpace);
    EXPECT_EQ(canvas->sortingOrder(), 7);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_FLOAT_EQ(canvas->planeDistance, 50.0f);
    // Eye stands after Canvas in the document, so references have to be resolved once the objects
    // of the document exist, not while they are read.
    EXPECT_EQ(canvas->worldCamera.get(), on<Camera>("Eye"));
    EXPECT_EQ(on<CanvasScaler>("Canvas")->referenceResolution, glm::vec2(1080, 1920));

    auto* panel = on<RectTransform>("Canvas/Panel");
    EXPECT_EQ(panel->pivot(), glm::vec2(0, 1));
    EXPECT_EQ(panel->sizeDelta(), glm::vec2(300, 200));
    // Applied after the pivot and size in the document, and still where the document put it.
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(10, 20));
    // Type 3 is Filled and fill method 0 is Horizontal.
    auto* image = on<Image>("Canvas/Panel");
    EXPECT_EQ(image->sprite, SpriteAssets::of(engine()).find("Coin"));
    EXPECT_EQ(image->color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Horizontal);
    // The document asks for 2, and the amount ends at the upper limit of 1.
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f) << "through the setter, which clamps";
    auto* column = on<VerticalLayoutGroup>("Canvas/Panel");
    EXPECT_FLOAT_EQ(column->padding.left, 4.0f);
    EXPECT_FLOAT_EQ(column->padding.top, 8.0f);
    // The padding object names only left and top; the sides it leaves out stay at 0.
    EXPECT_FLOAT_EQ(column->padding.right, 0.0f);
    EXPECT_FLOAT_EQ(column->spacing, 6.0f);
    EXPECT_EQ(column->childAlignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(column->childForceExpandHeight);

    auto* button = on<Button>("Canvas/Panel/Button");
    EXPECT_FALSE(button->interactable());
    // The reference names the button's own object, and the component that fits the field, its
    // image, is taken from there.
    EXPECT_EQ(button->targetGraphic.get(), on<Image>("Canvas/Panel/Button"));
    auto* label = on<Text>("Canvas/Panel/Button/Label");
    EXPECT_EQ(label->text(), "Play");
    EXPECT_FLOAT_EQ(label->fontSize(), 24.0f);
    EXPECT_FALSE(label->richText);

    auto* slider = on<Slider>("Canvas/Panel/Slider");
    EXPECT_FLOAT_EQ(slider->minValue(), 2.0f);
    EXPECT_FLOAT_EQ(slider->maxValue(), 12.0f);
    // The document says 4.6, which wholeNumbers turns into 5.
    EXPECT_FLOAT_EQ(slider->value(), 5.0f) << "whole numbers round the value";
    EXPECT_EQ(slider->direction, Slider::Direction::BottomToTop);
    // The slider has already moved its fill: (5 - 2) / (12 - 2) = 0.3. Direction 2 runs from
    // bottom to top, so the share appears in the y anchor.
    EXPECT_FLOAT_EQ(on<RectTransform>("Canvas/Panel/Slider/Fill")->anchorMax().y, 0.3f);
    EXPECT_EQ(on<RawImage>("Canvas/Panel/Slider/Fill")->uvRect, Rect(0, 0.5f, 1, 0.5f));

    auto* blender = on<CameraBlender>("Eye");
    EXPECT_EQ(blender->defaultBlend.style, BlendStyle::Custom);
    EXPECT_FLOAT_EQ(blender->defaultBlend.time, 0.5f);
    // The curve is optional, so its presence is a fatal check before it is evaluated.
    ASSERT_TRUE(blender->defaultBlend.customCurve.has_value());
    EXPECT_FLOAT_EQ(blender->defaultBlend.customCurve->evaluate(1.0f), 1.0f);

    auto* orbit = on<FreeLookCamera>("Orbit");
    EXPECT_EQ(orbit->priority(), 30);
    // Here the same form of reference yields the object itself, where the canvas got a camera
    // component.
    EXPECT_EQ(orbit->follow.get(), engine().find("Chef"));
    EXPECT_EQ(orbit->followOffset, glm::vec3(0, 2, -4));
    EXPECT_FLOAT_EQ(orbit->lens.fieldOfView, 35.0f);
    // The lens object in the document sets the field of view alone.
    EXPECT_FLOAT_EQ(orbit->lens.farClipPlane, 1000.0f) << "fields left out keep their defaults";
    // The second entry has height 3 and radius 4, in that order; the list must hold exactly three
    // orbits.
    EXPECT_EQ(orbit->orbits[1], Orbit(3, 4));
    EXPECT_FLOAT_EQ(orbit->xAxisValue, 90.0f);
    // The document gives 3, and the vertical axis is held to at most 1, while the horizontal 90
    // above is kept as it is.
    EXPECT_FLOAT_EQ(orbit->yAxisValue(), 1.0f);

    EXPECT_EQ(on<Pointer>("Pointer")->target.get(), &engine().find("Chef")->transform());

    // The cart stands on the path, in the path object's space, once it starts.
    auto* track = on<BezierPathComponent>("Track");
    EXPECT_FLOAT_EQ(track->minSpacing(), 0.05f);
    // Anchors and handles all lie on the x axis, so the curve is a straight line from 0 to 4 and
    // its length is 4.
    EXPECT_NEAR(track->length(), 4.0f, 1e-3f);
    // The cart is placed when it starts, so a frame has to run before its position means anything.
    engine().runFrame();
    const glm::vec3 dolly = engine().find("Dolly")->transform().position();
    // Two units along the straight path give x = 2. The z of 5 comes from the Track object's own
    // position, as the path points have z = 0.
    EXPECT_NEAR(dolly.x, 2.0f, 1e-3f);
    EXPECT_NEAR(dolly.z, 5.0f, 1e-3f);
}

TEST_F(UiDocumentTest, ACopyKeepsItsRectanglesValuesAndInnerReferences) {
    ASSERT_TRUE(load(kScreen).ok());
    // Copies the panel alone, under the same canvas, so the copy and the original live side by
    // side and a reference to the wrong one can be noticed.
    GameObject* copy = Resources::of(engine()).instantiate(*engine().find("Canvas/Panel"),
                                                           &engine().find("Canvas")->transform());
    ASSERT_NE(copy, nullptr);
    auto* rect = copy->getComponent<RectTransform>();
    // Position and size must hold after the copy is attached to its parent, not just when it is
    // made.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(10, 20));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(300, 200));
    // Searches below the copy, so the original slider cannot be picked up by mistake.
    auto* slider = copy->transform().find("Slider")->gameObject().getComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    // References to objects inside the copied part must lead to the copy's own objects; otherwise
    // the new slider would move the fill of the original.
    EXPECT_EQ(slider->fillRect.get(),
              copy->transform().find("Slider/Fill")->gameObject().getComponent<RectTransform>());
}

TEST_F(UiDocumentTest, NavigationAndTreeSettingsLoad) {
    // The surface settings are a nested object of which two fields are given; the agent and the
    // tree take flat fields.
    ASSERT_TRUE(load(R"({"objects": [
        {"name": "Store", "components": [{"type": "NavMeshSurface", "fields": {"settings": {"agentRadius": 0.3, "tileSize": 32}}}]},
        {"name": "Cook", "components": [
            {"type": "NavMeshAgent", "fields": {"speed": 2, "radius": 0.25, "stoppingDistance": 0.1, "avoidancePriority": 10}},
            {"type": "BehaviorTree", "fields": {"treePath": "trees/Cook.json"}}]}]})")
                    .ok());
    auto* surface = on<NavMeshSurface>("Store");
    EXPECT_FLOAT_EQ(surface->settings.agentRadius, 0.3f);
    EXPECT_EQ(surface->settings.tileSize, 32);
    auto* agent = on<NavMeshAgent>("Cook");
    EXPECT_FLOAT_EQ(agent->speed, 2.0f);
    EXPECT_FLOAT_EQ(agent->radius, 0.25f);
    EXPECT_EQ(agent->avoidancePriority, 10);
    // Only the path text is compared; nothing here runs a frame or relies on the tree being read.
    EXPECT_EQ(on<bt::BehaviorTree>("Cook")->treePath, "trees/Cook.json");
}

TEST_F(UiDocumentTest, BadValuesOfTheNewKindsAreErrorsNamingTheField) {
    // The document errors provoked below also reach the log, so it has to be allowed before the
    // first load.
    allowLoggedErrors();
    // The expected field is a full path: nested objects add a dotted name and list elements an
    // index, as in anchors[0].position. The two reference cases differ in kind. Nowhere names no
    // object at all, while Bad is the object being loaded, which exists but has no path component.
    // The rectangle is likewise tried with too few numbers and with an object in place of a list.
    const wiringtest::BadFieldCase cases[] = {
        {"Pointer", R"({"target": {"ref": "Nowhere"}})", "Pointer.target", "Nowhere"},
        {"RawImage", R"({"uvRect": [0, 0, 1]})", "RawImage.uvRect", "expected 4 numbers"},
        {"RawImage", R"({"uvRect": {"x": 0}})", "RawImage.uvRect", "wrong value kind"},
        {"CameraBlender", R"({"defaultBlend": {"customCurve": {"keys": 1}}})",
         "CameraBlender.defaultBlend.customCurve", "not an animation curve"},
        {"FreeLookCamera", R"({"orbits": [{"height": 1}, {"height": 2}]})", "FreeLookCamera.orbits",
         "expected 3 values, got 2"},
        {"FreeLookCamera", R"({"lens": {"zoom": 2}})", "FreeLookCamera.lens.zoom", "unknown field"},
        {"BezierPathComponent", R"({"anchors": [{"position": [0, 0]}]})",
         "BezierPathComponent.anchors[0].position", "expected 3 numbers"},
        {"CameraCart", R"({"path": {"ref": "Bad"}})", "CameraCart.path", "no component that fits"},
    };
    // Checks the reported object, the field and the message, and also that the failed document
    // left no object named Bad, so the name can be used again by the next case.
    expectEachFailsNamingTheField(cases);
}

} // namespace
