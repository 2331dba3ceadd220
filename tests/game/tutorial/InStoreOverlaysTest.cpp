/*
 * Runs the tutorial overlays frame by frame at 60 fps and checks their timing, their place on the
 * screen and how they end. Overlays come from prefab paths through Make, except the description,
 * which is loaded from a document written in its test. A test shows or starts an overlay, runs a
 * counted number of frames and then reads its transforms, callbacks and status. Presses are queued
 * for a coming frame and take effect only when that frame runs. Where an overlay may destroy
 * itself, an engine::Ref taken beforehand tells whether it is gone.
 */
#include "engine/data/Documents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/config/TagName.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/tutorial/QVPfUIHandClick.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionScreen.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionTaskScreen.h"
#include "game/ui/tutorial/QVPfUITutorialArrowIndicator.h"
#include "game/ui/tutorial/QVPfUITutorialCheckoutChatDialog.h"
#include "game/ui/tutorial/QVPfUITutorialDescription.h"
#include "game/ui/tutorial/QVPfUITutorialDialogBase.h"
#include "game/ui/tutorial/QVPfUITutorialDirectionToTarget.h"
#include "game/ui/tutorial/QVPfUITutorialMenuButton.h"
#include "game/ui/tutorial/QVPfUITutorialReverseMask.h"
#include "game/ui/tutorial/QVTutorialBase.h"
#include "tests/game/tutorial/TutorialTestSupport.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

namespace {

// A 1920 x 1080 screen and the main camera at the origin looking along +z.
class InStoreOverlaysTest : public tutorialtest::TutorialTest {
protected:
    // The base set-up comes first, as the engine is used right after it. Screen size and camera
    // are fixed before any overlay exists, because projecting world points onto the screen depends
    // on both.
    void SetUp() override {
        TutorialTest::SetUp();
        engine::Screen::of(engine()).setSize(1920, 1080);
        engine::GameObject* camera = engine().createObject("Camera");
        camera->setTag(engine::Camera::kMainCameraTag);
        camera->addComponent<engine::Camera>();
    }
    // A bare object that only carries a position: pixels for the hand, world units for the
    // direction line and the checkout bubble.
    engine::Transform* Point(const std::string& name, const glm::vec3& position) {
        engine::Transform* t = &engine().createObject(name)->transform();
        t->setPosition(position);
        return t;
    }
};

} // namespace

TEST_F(InStoreOverlaysTest, ARestartedHandMovesNextFrameAndPulsesAgainFromFullSize) {
    auto* hand = Make<game::QVPfUIHandClick>("Prefabs/UI/QVPfUIHandClick");
    ASSERT_NE(hand, nullptr);
    engine::Transform* pivot = hand->transform().find("Pivot");
    engine::Transform* image = hand->transform().find("Pivot/Hand");
    EXPECT_FALSE(image->gameObject().activeSelf()) << "hidden until started";
    engine::Transform* a = Point("A", {100, 100, 0});
    engine::Transform* b = Point("B", {500, 300, 0});

    hand->StartHandClick(a);
    engine().runFrame();
    EXPECT_TRUE(image->gameObject().activeSelf());
    EXPECT_EQ(image->position(), a->position());
    engine().runFrames(30); // 1 -> 0.8 takes 0.5 s
    EXPECT_NEAR(pivot->localScale().x, 0.8f, 0.01f);
    // The second half second brings the pivot back, so a full pulse takes 60 frames.
    engine().runFrames(30);
    EXPECT_NEAR(pivot->localScale().x, 1.0f, 0.01f) << "yoyo back";
    engine().runFrames(15);
    // The pulse must be clearly below full size here, or the later check for 1.0 would pass even
    // without a restart.
    ASSERT_LT(pivot->localScale().x, 0.95f);

    hand->StartHandClick(b);
    // The hand image sits on the pulsing pivot, so it lies within a few pixels of its point.
    EXPECT_LT(glm::distance(image->position(), a->position()), 10.0f)
        << "the start takes effect in the next frame";
    engine().runFrame();
    EXPECT_LT(glm::distance(image->position(), b->position()), 1.0f);
    EXPECT_FLOAT_EQ(pivot->localScale().x, 1.0f) << "the pulse restarts from full size";
    // The point moves without another start call, so the hand has to read its position again while
    // running.
    b->setPosition({700, 400, 0});
    engine().runFrame();
    EXPECT_LT(glm::distance(image->position(), b->position()), 10.0f) << "follows a moving point";
}

TEST_F(InStoreOverlaysTest, TheDirectionLineShowsOnlyNearInFrontAndInPlainSight) {
    engine::Layers& layers = engine().layers();
    // indexOf gives a negative number for an unknown name, so the layer is named only if it does
    // not exist yet.
    if (layers.indexOf(game::TagName::LayerObstacle) < 0) layers.setName(9, game::TagName::LayerObstacle);
    auto* line =
        Make<game::QVPfUITutorialDirectionToTarget>("Prefabs/Tutorial/QVPfUITutorialDirectionToTarget");
    ASSERT_NE(line, nullptr);
    engine::GameObject* pivot = &line->transform().find("Pivot")->gameObject();
    engine::Transform* from = Point("From", {0, 0, 10});
    engine::Transform* target = Point("Target", {0, 0, 15});
    engine::GameObject* wall = engine().createObject("Wall");
    wall->setLayer(layers.indexOf(game::TagName::LayerObstacle));
    // The wide face stands across the z axis and the box is 0.2 thick: at z = 12 it fills 11.9 to
    // 12.1 and cuts the line from 10 to 14.
    wall->addComponent<engine::BoxCollider>()->setSize(glm::vec3(4, 4, 0.2f));

    // The limit of 5 lies between the first two cases, 4.9 and 5.1. The line is shown once, and
    // the loop then only moves its points.
    line->ShowLineToTarget(nullptr, from, target, 5.0f);
    struct Case {
        const char* what;
        glm::vec3 from;
        glm::vec3 target;
        glm::vec3 wall;
        bool canShow;
        bool shown;
    };
    // Parks the wall far from all the tested lines.
    const glm::vec3 away(100, 100, -100);
    // Each row sets all positions and the flag, so none depends on the row before, and a hidden
    // line has a single cause. The points behind the camera are only 3 apart, within the limit.
    // The wall beyond the target begins at 12.9, past the end at 12. The last row would be shown
    // if its flag were on.
    const Case cases[] = {
        {"4.9 away", {0, 0, 10}, {0, 0, 14.9f}, away, true, true},
        {"5.1 away", {0, 0, 10}, {0, 0, 15.1f}, away, true, false},
        {"behind the camera", {0, 0, -1}, {0, 0, -4}, away, true, false},
        {"a wall between", {0, 0, 10}, {0, 0, 14}, {0, 0, 12}, true, false},
        {"a wall beyond the target", {0, 0, 10}, {0, 0, 12}, {0, 0, 13}, true, true},
        {"switched off by its owner", {0, 0, 10}, {0, 0, 12}, away, false, false},
    };
    for (const Case& c : cases) {
        from->setPosition(c.from);
        target->setPosition(c.target);
        wall->transform().setPosition(c.wall);
        line->SetCanShow(c.canShow);
        engine().runFrames(2);
        EXPECT_EQ(pivot->activeSelf(), c.shown) << c.what;
    }
}

TEST_F(InStoreOverlaysTest, TheDirectionLineFlowsAlongItsLengthAndStaysWhenItsTargetGoes) {
    auto* line =
        Make<game::QVPfUITutorialDirectionToTarget>("Prefabs/Tutorial/QVPfUITutorialDirectionToTarget");
    engine::Transform* from = Point("From", {0, 0, 10});
    engine::Transform* target = Point("Target", {1, 0, 10});
    EXPECT_FALSE(line->CanShowNow());
    // The refused call must leave the line usable, as the same object is shown with a proper limit
    // right after.
    line->ShowLineToTarget(nullptr, from, target, 0.0f);
    EXPECT_FALSE(line->CanShowNow()) << "a limit of 0 is refused";
    line->ShowLineToTarget(nullptr, from, target, 5.0f);
    engine().runFrame();
    auto* raw = line->transform().find("Pivot/LineRoot/Line")->gameObject().getComponent<engine::RawImage>();
    const float width = raw->rectTransform()->sizeDelta().x;
    EXPECT_GT(width, 0.0f);
    EXPECT_NEAR(raw->uvRect.width, width * 5.0f * 0.01f, 1e-3f);
    // One frame has run since the line was shown, so the offset is a single step of 1/60, a speed
    // of 1 per second.
    EXPECT_NEAR(raw->uvRect.x, -1.0f / 60.0f, 1e-5f) << "the offset falls by speed x dt";

    // The target goes at once rather than at the end of a frame, so the three following frames all
    // run without it. The line must keep its last width and stay visible.
    engine().destroyImmediate(&target->gameObject());
    engine().runFrames(3);
    EXPECT_TRUE(line->transform().find("Pivot")->gameObject().activeSelf()) << "as last drawn";
    EXPECT_FLOAT_EQ(raw->rectTransform()->sizeDelta().x, width);
}

TEST_F(InStoreOverlaysTest, TheIntroductionTakesAPressOnlyAfterItsDelayAndShowUp) {
    auto* screen = Make<game::QVPfUIInitialIntroductionScreen>("Prefabs/UI/QVPfUIInitialIntroductionScreen");
    ASSERT_NE(screen, nullptr);
    // Taken while the screen is alive, since the raw pointer must not be used once the screen has
    // closed.
    engine::Ref<game::QVPfUIInitialIntroductionScreen> ref(screen);
    int exits = 0;
    screen->ShowScreen(0.25f, [&] { ++exits; });
    // 0.25 + 0.75 s is 60 frames: a press in the 60th frame is ignored, one in the 61st closes.
    feeder().tap(Frame(60), glm::vec2(10, 10));
    // The queued tap arrives in the last of these frames, just too early to count.
    engine().runFrames(60);
    EXPECT_EQ(exits, 0);
    PressNextFrame();
    engine().runFrame();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ref);
}

TEST_F(InStoreOverlaysTest, TheIntroductionWithoutAnExitDestroysItself) {
    auto* screen = Make<game::QVPfUIInitialIntroductionScreen>("Prefabs/UI/QVPfUIInitialIntroductionScreen");
    engine::Ref<game::QVPfUIInitialIntroductionScreen> ref(screen);
    // With no exit to call and no delay, the screen is gone after one frame without any press.
    screen->ShowScreen(0.0f, nullptr);
    engine().runFrame();
    EXPECT_FALSE(ref);
}

TEST_F(InStoreOverlaysTest, ATapWhileTypingRevealsTheTextAndTheNextTapFliesThePanelHome) {
    using S = game::QVPfUIInitialIntroductionTaskScreen::_QVScreenStatus;
    const char* path = "Prefabs/UI/QVPfUIInitialIntroductionTaskScreen";
    // Without the localisation handler the screen has nothing to say and goes at once.
    engine::Ref<game::QVPfUIInitialIntroductionTaskScreen> early(
        Make<game::QVPfUIInitialIntroductionTaskScreen>(path));
    // This screen has to be shown before the first call to Instance() below, as the handler stays
    // in place from then on.
    early->ShowScreen(glm::vec3(0.0f), [] {});
    engine().runFrame();
    EXPECT_FALSE(early);
    // Puts the handler in place before the second screen is made, so that one has a text to type.
    game::QVLocaleHandler::Instance();
    auto* screen = Make<game::QVPfUIInitialIntroductionTaskScreen>(path);
    ASSERT_NE(screen, nullptr);
    engine::Ref<game::QVPfUIInitialIntroductionTaskScreen> ref(screen);
    engine::GameObject* tapText = &screen->transform().find("Panel/TapToContinue")->gameObject();
    engine::Ref<engine::Transform> panel(screen->transform().find("Panel/NextTask"));
    int exits = 0;
    // Read where the panel landed when the screen reports its exit: the screen may be gone right after.
    glm::vec3 panelAtExit(-1.0f);
    // The panel is looked up through its Ref inside the callback. If it were already gone,
    // panelAtExit would keep its start value of -1 and the distance check below would fail.
    screen->ShowScreen(glm::vec3(200, 900, 0), [&] {
        ++exits;
        if (panel) panelAtExit = panel->position();
    });
    EXPECT_FALSE(tapText->activeSelf());

    engine().runFrames(20); // past the typewriter's first wait, still typing
    // This press comes while the text is still being typed, so it may only complete the text.
    // Closing takes a separate press.
    PressNextFrame();
    engine().runFrames(2);
    EXPECT_EQ(screen->Status(), S::ReadyToTapToContinue) << "the press completed the text";
    EXPECT_TRUE(tapText->activeSelf());
    EXPECT_EQ(exits, 0) << "but did not close the screen";

    PressNextFrame();
    engine().runFrame();
    // The state changes in the frame of the press, while the exit callback waits until the panel
    // has flown to its place.
    EXPECT_EQ(screen->Status(), S::InExit);
    EXPECT_FALSE(tapText->activeSelf());
    // A little over a second, enough for the flight to end and the exit to be reported.
    engine().runFrames(64);
    EXPECT_EQ(exits, 1);
    EXPECT_NEAR(glm::distance(panelAtExit, glm::vec3(200, 900, 0)), 0.0f, 0.01f);
    engine().runFrame();
    EXPECT_FALSE(ref);
}

TEST_F(InStoreOverlaysTest, TheMenuButtonIsTappableOnlyAfterItsIconHasScaledIn) {
    auto* hint = Make<game::QVPfUITutorialMenuButton>("Prefabs/Tutorial/QVPfUITutorialMenuButton");
    ASSERT_NE(hint, nullptr);
    engine::Ref<game::QVPfUITutorialMenuButton> ref(hint);
    int exits = 0;
    hint->StartTutorial(glm::vec3(1800, 100, 0), [&] { ++exits; });
    // 0.5 s scale-in plus 0.1 s: 36 frames.
    feeder().tap(Frame(30), glm::vec2(10, 10));
    // The tap queued for frame 30 falls into the scale-in and must be lost, not kept for later.
    // Frame 35 is the last one that still refuses a tap.
    engine().runFrames(35);
    EXPECT_FALSE(hint->CanTapToExit());
    engine().runFrame();
    EXPECT_TRUE(hint->CanTapToExit());
    EXPECT_EQ(exits, 0);
    PressNextFrame();
    // One frame takes the press, and the other 36 cover the move and the scaling that follows it.
    engine().runFrames(1 + 36);
    EXPECT_EQ(exits, 1) << "after the move and the delayed scale";
    engine().runFrame();
    EXPECT_FALSE(ref);
}

TEST_F(InStoreOverlaysTest, AHintNeedsAnExitAndRunsItOnceWhenDestroyed) {
    auto* hint = Make<game::QVPfUITutorialDialogBase>("Prefabs/Tutorial/QVPfUITutorialInputControlRotate");
    ASSERT_NE(hint, nullptr);
    // A null exit is refused, and the hint can still be shown by the next call.
    EXPECT_FALSE(hint->ShowTutorial(true, nullptr));
    int exits = 0;
    EXPECT_TRUE(hint->ShowTutorial(true, [&] { ++exits; }));
    // No frame runs between the two calls, so the exit must be marked as done within the first one
    // rather than when the object goes.
    hint->DestroySelf();
    hint->DestroySelf();
    EXPECT_EQ(exits, 1);
}

TEST_F(InStoreOverlaysTest, TheCheckoutBubbleKeepsItsLineEndOnAMovingTarget) {
    auto* bubble =
        Make<game::QVPfUITutorialCheckoutChatDialog>("Prefabs/Tutorial/QVPfUITutorialCheckoutChatDialog");
    ASSERT_NE(bubble, nullptr);
    engine::Transform* end = bubble->transform().find("Pivot/EndCircle");
    engine::Transform* target = Point("Device", {0, 0, 10});
    // The dialog is shown once. After that the bubble has to follow the target by itself, also
    // when its depth changes from 10 to 12.
    bubble->ShowDialog(target);
    for (const glm::vec3& p : {glm::vec3(0, 0, 10), glm::vec3(2, -1, 10), glm::vec3(-3, 2, 12)}) {
        target->setPosition(p);
        engine().runFrame();
        // The expected point comes from the tutorial's own projection, so this checks that the
        // bubble keeps up, not the projection itself.
        const glm::vec3 screen = game::QVTutorialBase::UIPositionOfWorld(p);
        EXPECT_NEAR(glm::distance(end->position(), screen), 0.0f, 0.01f);
    }
}

TEST_F(InStoreOverlaysTest, TheDescriptionSitsAtItsShareOfTheReferenceHeight) {
    // One object holds both components, and _posFrame refers to the rectangle of that same object.
    // The start height of 33 is not the result of any case, so every one of them has to move it.
    nlohmann::json doc = {
        {"objects",
         {{{"name", "Description"},
           {"components",
            {{{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {120, 33}}}}},
             {{"type", "QVPfUITutorialDescription"},
              {"fields", {{"_posFrame", {{"ref", "Description"}, {"component", "RectTransform"}}}}}}}}}}}};
    engine::DocumentResult result = engine::loadDocument(engine(), doc, "fixture");
    // Stops the test on a failed load, before the first root is read.
    ASSERT_TRUE(result.ok()) << (result.error ? result.error->message : std::string());
    engine::GameObject* root = result.roots.front().get();
    auto* rect = root->getComponent<engine::RectTransform>();
    auto* description = root->getComponent<game::QVPfUITutorialDescription>();
    struct Case {
        float ratio;
        float y;
    };
    // The height is ratio x 1080 - 540, with the ratio held between 0 and 1: 0.25 gives 270 - 540
    // = -270, while -1 and 2 end at the two borders.
    const Case cases[] = {
        {0.0f, -540.0f}, {0.25f, -270.0f}, {1.0f, 540.0f}, {-1.0f, -540.0f}, {2.0f, 540.0f}};
    for (const Case& c : cases) {
        description->SetYPosRatio(c.ratio);
        // Only the height may change; the horizontal position keeps its 120 from the document.
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.y) << c.ratio;
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 120.0f);
    }
}

TEST_F(InStoreOverlaysTest, TheReverseMaskRunsItsStopCallbackOnStopAndAgainWhenItGoes) {
    auto* mask = Make<game::QVPfUITutorialReverseMask>("Prefabs/Tutorial/QVPfUITutorialReverseMask");
    ASSERT_NE(mask, nullptr);
    engine::Ref<game::QVPfUITutorialReverseMask> ref(mask);
    engine::Transform* hole = mask->transform().find("Pivot/Hole");
    int stops = 0;
    int exits = 0;
    mask->SetOnTutorialStop([&] { ++stops; });
    mask->OnExit = [&] { ++exits; };
    // Given a delay of 3 s, the mask is nevertheless started when the call returns, with the hole
    // at five times its size.
    mask->StartTutorial(3.0f);
    EXPECT_TRUE(mask->IsStarted()) << "the delay is not used";
    EXPECT_FLOAT_EQ(hole->localScale().x, 5.0f);
    // Within these 61 frames the hole shrinks from 5 to 1.
    engine().runFrames(61);
    EXPECT_FLOAT_EQ(hole->localScale().x, 1.0f);
    EXPECT_TRUE(hole->find("HandFrame")->gameObject().activeSelf()) << "the hand shows once the hole is in";

    PressNextFrame();
    engine().runFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(exits, 1);
    // A single press leads to both calls, one for the stop and one as the mask goes, so a stop
    // callback has to bear being run twice. The exit runs once.
    EXPECT_EQ(stops, 2);
}

TEST_F(InStoreOverlaysTest, TheArrowIndicatorStartsOppositeWhereItPointsAndBobsCloser) {
    using D = game::QVPfUITutorialArrowIndicator::QVArrowDirection;
    struct Case {
        D direction;
        glm::vec2 from;
        float angle;
    };
    // The arrow starts on the side opposite to its direction: one pointing left begins 64 to the
    // right. Angles turn counterclockwise from up, so left is 90 and right is 270.
    const Case cases[] = {
        {D::Left, {64, 0}, 90}, {D::Right, {-64, 0}, 270}, {D::Top, {0, -64}, 0}, {D::Bottom, {0, 64}, 180}};
    for (const Case& c : cases) {
        auto* indicator =
            Make<game::QVPfUITutorialArrowIndicator>("Prefabs/Tutorial/QVPfUITutorialArrowIndicator");
        auto* arrow =
            indicator->transform().find("Arrow")->gameObject().getComponent<engine::RectTransform>();
        indicator->StartTutorial(c.direction);
        // 0.05 s is 3 frames, so the arrow is still hidden after two and appears in the third.
        engine().runFrames(2);
        EXPECT_FALSE(arrow->gameObject().activeSelf()) << "waits 0.05 s";
        engine().runFrame();
        ASSERT_TRUE(arrow->gameObject().activeSelf());
        EXPECT_NEAR(glm::distance(arrow->anchoredPosition(), c.from), 0.0f, 1.5f);
        EXPECT_NEAR(arrow->transform().localEulerAngles().z, c.angle, 1e-3f);
        // A second later the arrow stands at a quarter of its starting offset, 64 x 0.25 = 16.
        engine().runFrames(60);
        EXPECT_NEAR(glm::distance(arrow->anchoredPosition(), c.from * 0.25f), 0.0f, 1.5f) << "16 pixels out";
        // Removed at once, so no earlier arrow is still running while the next direction is
        // checked.
        engine().destroyImmediate(&indicator->gameObject());
    }
}
