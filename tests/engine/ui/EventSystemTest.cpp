/*
 * Drives canvases built by the UI fixture with raycasts, fed touches and direct calls, and checks
 * which object is hit and which callbacks fire. Touches are queued for a coming frame and take
 * effect only while the engine runs frames, so each gesture is followed by runFrames before its
 * results are read. Positions given to makeImage are offsets from the parent's centre, which is
 * why most tests aim at (960, 540), the middle of the screen.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class EventSystemTest : public uitest::UiTest {
protected:
    // Through one kept list, as per-touch callers do: each query replaces the last one's hits.
    std::vector<std::string> hitNames(glm::vec2 screen) {
        // The hits stay in m_kept after the call, so a test can look at the full results as well
        // as at the returned names.
        EventSystem::current(engine())->raycastAll(screen, m_kept);
        std::vector<std::string> names;
        for (const RaycastResult& r : m_kept) {
            names.push_back(r.gameObject->name());
        }
        return names;
    }

    std::vector<RaycastResult> m_kept;
};

TEST_F(EventSystemTest, HitsComeTopmostFirstBySortOrderThenHierarchy) {
    Canvas* low = makeCanvas("Low", 0);
    Canvas* high = makeCanvas("High", 5);
    makeImage("LowBack", low->transform(), {0, 0}, {400, 400});
    Image* lowFront = makeImage("LowFront", low->transform(), {0, 0}, {200, 200});
    makeImage("HighPanel", high->transform(), {0, 0}, {100, 100});
    // Spans x from 550 to 650 right of the centre, so the centre ray must miss it even though its
    // canvas is on top.
    makeImage("Elsewhere", high->transform(), {600, 0}, {100, 100});
    lowFront->gameObject().setTag("TagAcceptInputOnGUI");

    const glm::vec2 centre(960, 540);
    EXPECT_EQ(hitNames(centre), (std::vector<std::string>{"HighPanel", "LowFront", "LowBack"}));

    const auto hits = EventSystem::current(engine())->raycastAll(centre);
    ASSERT_EQ(hits.size(), m_kept.size());
    // The second query finds the same three hits, so the list needs no more room and its storage
    // must not move.
    const RaycastResult* keptStorage = m_kept.data();
    hitNames(centre);
    EXPECT_EQ(m_kept.data(), keptStorage) << "a kept list is filled in place";
    EXPECT_EQ(hits[1].tag(), "TagAcceptInputOnGUI");
    EXPECT_EQ(hits[1].layer(), Layers::UI);

    // Restoring a lower order puts the canvas underneath again.
    high->setSortingOrder(-1);
    EXPECT_EQ(hitNames(centre), (std::vector<std::string>{"LowFront", "LowBack", "HighPanel"}));
    // LowBack is 400 wide and ends 200 right of the centre; one pixel further nothing is left to
    // hit.
    EXPECT_EQ(hitNames({960 + 200 + 1, 540}), std::vector<std::string>{});
}

TEST_F(EventSystemTest, RaycastsSkipOtherLayersNonTargetsMasksAndOpenGroups) {
    Canvas* canvas = makeCanvas("Canvas", 0);
    Image* onDefault = makeImage("OnDefault", canvas->transform(), {0, 0}, {100, 100});
    onDefault->gameObject().setLayer(Layers::Default);
    Image* notTarget = makeImage("NotTarget", canvas->transform(), {0, 0}, {100, 100});
    notTarget->raycastTarget = false;
    Image* group = makeImage("Group", canvas->transform(), {0, 0}, {100, 100});
    // The setting covers the group's own image as well as the children below it, so neither Group
    // nor InGroup appears among the hits.
    group->gameObject().addComponent<CanvasGroup>()->blocksRaycasts = false;
    makeImage("InGroup", group->transform(), {0, 0}, {100, 100});
    Image* mask = makeImage("Mask", canvas->transform(), {0, 0}, {100, 100});
    mask->gameObject().addComponent<Mask>();
    makeImage("Clipped", mask->transform(), {0, 0}, {400, 400});

    EXPECT_EQ(hitNames({960, 540}), (std::vector<std::string>{"Clipped", "Mask"}));
    // Clipped reaches 200 from the centre, but its mask ends at 50. A point at 150 is inside the
    // image's own rectangle and still gives no hit.
    EXPECT_EQ(hitNames({960 + 150, 540}), std::vector<std::string>{});
}

TEST_F(EventSystemTest, ScalerFitsTheCanvasToTheReferenceWidth) {
    ASSERT_TRUE(Screen::of(engine()).setSize(960, 540));
    Canvas* canvas = makeCanvas("Canvas", 0);
    // The 960 pixel wide screen over the 1920 unit reference gives 0.5, and 540 / 0.5 gives the
    // canvas height of 1080. An offset of 200 units therefore lands 100 pixels right of the screen
    // centre at 480.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->canvasSize(), glm::vec2(1920, 1080));
    Image* image = makeImage("Image", canvas->transform(), {200, 0}, {100, 100});
    EXPECT_EQ(screenCenterOf(*image->rectTransform()), glm::vec2(480 + 100, 270));
}

TEST_F(EventSystemTest, TapOnAButtonClicksItOnceUnlessAPanelBlocksIt) {
    Canvas* canvas = makeCanvas("Canvas", 0);
    Image* image = makeImage("Button", canvas->transform(), {100, 50}, {200, 80});
    auto* button = image->gameObject().addComponent<Button>();
    // Counted apart, because removeAllListeners below must drop one kind of listener and keep the
    // other.
    int persistent = 0, runtime = 0;
    button->onClick.addPersistentListener([&] { ++persistent; });
    button->onClick.addListener(*button, [&] { ++runtime; });
    const glm::vec2 centre = screenCenterOf(*image->rectTransform());
    EXPECT_EQ(centre, glm::vec2(1060, 590));

    // The tap is booked for the next frame; the three frames run after it leave room for both the
    // press and the release.
    feeder().tap(nextFrame(), centre);
    engine().runFrames(3);
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(runtime, 1);

    // Removing all run-time listeners keeps the template's.
    button->onClick.removeAllListeners();
    button->click();
    EXPECT_EQ(persistent, 2);
    EXPECT_EQ(runtime, 1);

    Canvas* popup = makeCanvas("Popup", 10);
    // As large as the canvas and in a higher sorting order, so it takes the tap although it has no
    // click handler of its own. The count staying at 2 shows that the tap does not fall through to
    // the button.
    makeImage("Blocker", popup->transform(), {0, 0}, {1920, 1080});
    feeder().tap(nextFrame(), centre);
    engine().runFrames(3);
    EXPECT_EQ(persistent, 2);

    // Not interactable: a tap does nothing, and neither does a click from code.
    popup->gameObject().setActive(false);
    // The popup is hidden first, so only the interactable flag can explain the missing click.
    button->setInteractable(false);
    feeder().tap(nextFrame(), centre);
    engine().runFrames(3);
    button->click();
    EXPECT_EQ(persistent, 2);
}

TEST_F(EventSystemTest, ReleasingOffTheButtonOrDraggingAwayGivesNoClick) {
    Canvas* canvas = makeCanvas("Canvas", 0);
    Image* image = makeImage("Button", canvas->transform(), {0, 0}, {200, 80});
    auto* button = image->gameObject().addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    const std::int64_t f = nextFrame();
    // The button covers x from 860 to 1060. The press lands in its middle and the release at 1260
    // is well outside, so the press must end without a click and without leaving the button
    // pressed.
    feeder().press(f, {960, 540});
    feeder().release(f + 1, {960 + 300, 540});
    engine().runFrames(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(EventSystemTest, SliderRaisesItsCallbackOnlyOnChange) {
    Canvas* canvas = makeCanvas("Canvas", 0);
    Image* image = makeImage("Slider", canvas->transform(), {0, 0}, {400, 40});
    auto* slider = image->gameObject().addComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });

    // Five calls give two reports: 0.25 once, its repeat not at all, 2.0 clamped to 1.0, and then
    // silence, because the unnotified 0.5 is already stored when setValue(0.5) arrives.
    slider->setValue(0.25f);
    slider->setValue(0.25f);
    slider->setValue(2.0f);
    slider->setValueWithoutNotify(0.5f);
    slider->setValue(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));

    slider->setMaxValue(10.0f);
    slider->setWholeNumbers(true);
    // Cleared after the range and rounding change, so that only the next two calls count. Both 3.4
    // and 3.2 round to 3, so the second is no change.
    seen.clear();
    slider->setValue(3.4f);
    slider->setValue(3.2f);
    EXPECT_EQ(seen, (std::vector<float>{3.0f}));
}

TEST_F(EventSystemTest, ToggleFlipsOnTapAndReportsChangesOnly) {
    Canvas* canvas = makeCanvas("Canvas", 0);
    Image* image = makeImage("Toggle", canvas->transform(), {0, 0}, {80, 80});
    Image* check = makeImage("Check", image->transform(), {0, 0}, {60, 60});
    auto* toggle = image->gameObject().addComponent<Toggle>();
    toggle->graphic = Ref<Graphic>(check);
    std::vector<bool> seen;
    toggle->onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    // The toggle starts off, so the tap reports true. Setting true again is silent, and setting
    // false reports once more and disables the check graphic.
    feeder().tap(nextFrame(), {960, 540});
    engine().runFrames(3);
    toggle->setIsOn(true);
    toggle->setIsOn(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check->enabled());
}

TEST_F(EventSystemTest, TextKeepsMarkupAndMeasuresTheVisibleCharacters) {
    Canvas* canvas = makeCanvas("Canvas", 0);
    auto* text = createUiObject(engine(), "Text", &canvas->transform())->gameObject().addComponent<Text>();
    text->setFontSize(20);
    text->setText("<#ff0000>12</color>34\nab");
    EXPECT_EQ(text->text(), "<#ff0000>12</color>34\nab");
    EXPECT_EQ(text->preferredSize(), glm::vec2(4 * 10, 2 * 25));
    // The preferred size is worked out on request, while the rendered size stays zero until a mesh
    // has been built.
    EXPECT_EQ(text->renderedSize(), glm::vec2(0));
    text->forceMeshUpdate();
    EXPECT_EQ(text->renderedSize(), glm::vec2(40, 50));
    text->richText = false;
    // With markup off the tags count as characters: 9 + 2 + 8 + 2 on the first line makes 21.
    EXPECT_EQ(text->preferredWidth(), 21 * 10);
    EXPECT_EQ(Text::stripRichText("a<b>b</b><unknown>"), "ab<unknown>");
}

// The small screen of a panel with a button and a slider, driven only by fed touches.
TEST_F(EventSystemTest, PanelWithButtonAndSliderDrivenByTouches) {
    Canvas* canvas = makeCanvas("Canvas", 0);
    Image* panel = makeImage("Panel", canvas->transform(), {0, 0}, {800, 600});
    Image* buttonImage = makeImage("Ok", panel->transform(), {0, -200}, {300, 100});
    auto* ok = buttonImage->gameObject().addComponent<Button>();
    Image* sliderImage = makeImage("Volume", panel->transform(), {0, 100}, {500, 40});
    auto* volume = sliderImage->gameObject().addComponent<Slider>();
    RectTransform* fill = createUiObject(engine(), "Fill", &sliderImage->transform());
    volume->fillRect = Ref<RectTransform>(fill);

    int clicks = 0;
    std::vector<float> values;
    ok->onClick.addListener([&] { ++clicks; });
    volume->onValueChanged.addListener([&](float v) { values.push_back(v); });

    // The slider is 500 wide, so its left end is 250 left of its centre; an x offset from here
    // divided by 500 is the value expected at that point.
    const glm::vec2 sliderLeft = screenCenterOf(*sliderImage->rectTransform()) - glm::vec2(250, 0);
    const std::int64_t f = nextFrame();
    // Press at a fifth of the slider, drag to four fifths, then through the end and back onto it.
    feeder().drag(f, {sliderLeft + glm::vec2(100, 0), sliderLeft + glm::vec2(400, 0),
                      sliderLeft + glm::vec2(700, 0), sliderLeft + glm::vec2(500, 5)});
    // Starts six frames after the drag does, and the ten frames run below cover both gestures.
    feeder().tap(f + 6, screenCenterOf(*buttonImage->rectTransform()), 1);
    engine().runFrames(10);

    // Offsets 100 and 400 give 0.2 and 0.8, and 700 gives 1.4, clamped to 1. The last point at 500
    // is again exactly 1, so the four points bring only three reports.
    EXPECT_EQ(values, (std::vector<float>{0.2f, 0.8f, 1.0f}));
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::current(engine())->isPointerOverGameObject(7));
}

} // namespace
