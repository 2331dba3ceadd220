/*
 * Plays tutorial hands and the target arrow frame by frame in a test engine and checks their
 * state, scale and position at chosen moments. A hand comes from a shipped template or from a
 * small document built in the test, then is configured, started and stepped. The expected moments
 * are worked out at 60 frames a second, so 30 frames stand for 0.5 s. Where the step under test
 * may destroy the hand, a reference that turns false is read in place of the raw pointer.
 */
#include "engine/data/Documents.h"
#include "engine/render/Camera.h"
#include "game/ui/tutorial/PfUITutorialMoveJoystick.h"
#include "game/ui/tutorial/QVPfTargetIndicator.h"
#include "game/ui/tutorial/QVPfUITutorialDrag.h"
#include "game/ui/tutorial/QVPfUITutorialDragAndDrop.h"
#include "game/ui/tutorial/QVPfUITutorialTap.h"
#include "tests/game/tutorial/TutorialTestSupport.h"

#include <nlohmann/json.hpp>

using game::QVPfUITutorialDrag;
using game::QVPfUITutorialTap;
using nlohmann::json;

namespace {

// Adds two ways to get a hand: ShippedTap tests the values stored in the shipped template, while
// LoadHand starts from component defaults, so a test there must give the fields whose values it
// relies on.
class TutorialFrameworkTest : public tutorialtest::TutorialTest {
protected:
    // A root with the component and a pivot child holding the hand.
    engine::GameObject* LoadHand(const std::string& type, json fields, bool tutorialBase = true) {
        // Hands that take their pivot in another field pass false, as the drag-and-drop test does
        // with _pivotMove; the reference names the child created below by its path from the root.
        if (tutorialBase) fields["_pivot"] = {{"ref", "Root/Pivot"}};
        json doc = {{"objects",
                     {{{"name", "Root"},
                       {"components", {{{"type", type}, {"fields", fields}}}},
                       {"children", {{{"name", "Pivot"}, {"children", {{{"name", "Hand"}}}}}}}}}}};
        // The result is local, yet the returned pointer is used long after it is gone: the engine
        // keeps the object until it is destroyed, as the drag test does with its root.
        engine::DocumentResult result = engine::loadDocument(engine(), doc, "fixture");
        // A non-fatal check, since googletest's ASSERT macros need a function that returns void; a
        // failed load is reported here and yields null.
        EXPECT_TRUE(result.ok()) << (result.error ? result.error->message : std::string());
        return result.ok() ? result.roots.front().get() : nullptr;
    }
    QVPfUITutorialTap* ShippedTap() { return Make<QVPfUITutorialTap>("Prefabs/Tutorial/QVPfUITutorialTap"); }
    static float ScaleOf(engine::Transform* t) { return t->localScale().x; }
};

} // namespace

TEST_F(TutorialFrameworkTest, TheDefaultTapPulsesThreeTimesAndStopsHiddenButAlive) {
    QVPfUITutorialTap* tap = ShippedTap();
    ASSERT_NE(tap, nullptr);
    tap->SetDestroyOnMouseTouch(false);
    tap->SetTapTarget(glm::vec3(300, 200, 0));
    // With a screen target the given point is used as it stands, which is why the pointer is
    // expected at exactly (300, 200, 0) below.
    tap->SetIsTargetInWorld(false);
    tap->StartTutorial(0.0f);
    engine::Transform* pointer = tap->transform().find("Pivot/Pointer");
    ASSERT_NE(pointer, nullptr);

    engine().runFrames(30); // the 0.5 s wait
    EXPECT_FLOAT_EQ(ScaleOf(pointer), 1.0f);
    EXPECT_EQ(pointer->position(), glm::vec3(300, 200, 0));
    engine().runFrames(6); // halfway through the first pulse
    EXPECT_NEAR(ScaleOf(pointer), 0.8f, 0.02f);
    // 0.5 + 3 x 0.2 + 2 x 2 = 5.1 s, then the rest after the third pulse stops the hand.
    engine().runFrames(305 - 36);
    // Frame 305 is 5.083 s, just before the third pulse ends at 5.1 s; the count goes up as a
    // pulse ends, so it still reads 2 and becomes 3 by frame 310.
    EXPECT_TRUE(tap->IsVisible());
    EXPECT_EQ(tap->CurrentIteration(), 2);
    engine().runFrames(5);
    EXPECT_EQ(tap->CurrentIteration(), 3);
    EXPECT_FALSE(tap->IsVisible());
    EXPECT_FALSE(tap->IsStarted());
    engine().runFrame();
    EXPECT_TRUE(engine::Ref<QVPfUITutorialTap>(tap)) << "stopped, not destroyed";
}

TEST_F(TutorialFrameworkTest, ATapWithoutAnIterationCountPulsesOn) {
    engine::GameObject* root =
        LoadHand("QVPfUITutorialTap",
                 {{"_moveObject", {{"ref", "Root/Pivot/Hand"}}}, {"_iterationCount", 0}, {"_coolTime", 0.1}});
    auto* tap = root->getComponent<QVPfUITutorialTap>();
    tap->SetDestroyOnMouseTouch(false);
    tap->StartTutorial(0.0f);
    // This is 10 s. With a rest of 0.1 s more than ten pulses fit, so a count of 0 is shown to
    // mean no limit, not no pulse.
    engine().runFrames(600);
    EXPECT_TRUE(tap->IsStarted());
    EXPECT_GT(tap->CurrentIteration(), 10);
}

TEST_F(TutorialFrameworkTest, APressDuringTheInitialDelayEndsTheHandWithItsExit) {
    QVPfUITutorialTap* tap = ShippedTap();
    // The press destroys the hand, so tap may dangle after the next frame; the reference turns
    // false instead and can be tested.
    engine::Ref<QVPfUITutorialTap> ref(tap);
    int exits = 0;
    // The hand is gone once the press has ended it: read its state when it reports the exit.
    auto statusAtExit = QVPfUITutorialTap::_QVTutorialStatus::None;
    tap->OnExit = [&] {
        ++exits;
        if (ref) statusAtExit = ref->Status();
    };
    tap->StartTutorial(0.0f);
    engine().runFrames(5);
    PressNextFrame();
    engine().runFrame();
    EXPECT_EQ(statusAtExit, QVPfUITutorialTap::_QVTutorialStatus::InitialDelay);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ref);
}

TEST_F(TutorialFrameworkTest, RemovalByTheOpenerRunsNoExit) {
    QVPfUITutorialTap* tap = ShippedTap();
    engine::Ref<QVPfUITutorialTap> ref(tap);
    int exits = 0;
    tap->OnExit = [&] { ++exits; };
    tap->StartTutorial(0.0f);
    // Removing the hand directly skips OnExit, unlike a press or a time-out, so an opener can drop
    // it without its own exit handler being called back.
    tap->DestroySelf(0.0f, 0.0f);
    engine().runFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(exits, 0);
}

TEST_F(TutorialFrameworkTest, AtTimeScaleZeroTheMotionFreezesWhileAnUnscaledTimeOutRuns) {
    engine::GameObject* root = LoadHand(
        "QVPfUITutorialTap",
        {{"_moveObject", {{"ref", "Root/Pivot/Hand"}}}, {"_autoDestroyTime", 1.0}, {"_unscaledTime", true}});
    auto* tap = root->getComponent<QVPfUITutorialTap>();
    engine::Ref<QVPfUITutorialTap> ref(tap);
    int exits = 0;
    tap->OnExit = [&] { ++exits; };
    // A delayed start: the time-out counts from the start, not from the wait.
    tap->StartTutorial(0.5f);
    engine().runFrames(31);
    ASSERT_TRUE(tap->IsStarted());
    engine().time().timeScale = 0.0f;
    // From here scaled time stands still. After 58 frames 0.97 s of unscaled time have passed
    // since the start, short of the 1 s time-out; counted from the StartTutorial call it would be
    // about 1.48 s and the exit would have run already. Four more frames make 62, about 1.03 s.
    engine().runFrames(58);
    EXPECT_EQ(tap->Status(), QVPfUITutorialTap::_QVTutorialStatus::InitialDelay) << "frozen";
    EXPECT_EQ(exits, 0);
    engine().runFrames(4);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ref);
}

TEST_F(TutorialFrameworkTest, TheDragCycleWithAndWithoutPressScaling) {
    using S = QVPfUITutorialDrag::_QVTutorialStatus;
    // With 0 the states for press and release are left out; with 0.5 each takes half a second
    // around the 1 s drag.
    for (const float clickTime : {0.0f, 0.5f}) {
        engine::GameObject* root =
            LoadHand("QVPfUITutorialDrag", {{"_moveObject", {{"ref", "Root/Pivot/Hand"}}},
                                            {"_clickTime", clickTime},
                                            {"_duration", 1.0},
                                            {"_isTargetInWorld", false}});
        auto* drag = root->getComponent<QVPfUITutorialDrag>();
        engine::Transform* hand = root->transform().find("Pivot/Hand");
        drag->SetDestroyOnMouseTouch(false);
        drag->SetDragTarget(glm::vec3(0, 0, 0), glm::vec3(100, 0, 0));
        drag->StartTutorial(0.0f);
        EXPECT_FLOAT_EQ(ScaleOf(hand), 0.0f);
        engine().runFrame();
        EXPECT_FLOAT_EQ(ScaleOf(hand), 1.0f) << "full size at the drag start";
        if (clickTime > 0.0f) {
            engine().runFrames(31);
            EXPECT_NEAR(ScaleOf(hand), 0.85f, 1e-4f) << "pressed";
            EXPECT_EQ(drag->Status(), S::Drag);
            engine().runFrames(30);
            EXPECT_NEAR(hand->position().x, 50.0f, 2.0f) << "halfway";
            // The second half of the drag takes 30 frames and the release another 30, plus one to
            // reach CoolTime.
            engine().runFrames(30 + 31);
            EXPECT_NEAR(ScaleOf(hand), 1.0f, 1e-4f) << "released";
            EXPECT_EQ(drag->Status(), S::CoolTime);
        } else {
            EXPECT_EQ(drag->Status(), S::DragStart);
            engine().runFrame();
            EXPECT_EQ(drag->Status(), S::Drag) << "no press state";
            engine().runFrames(30);
            EXPECT_NEAR(hand->position().x, 50.0f, 2.0f);
            engine().runFrames(31);
            EXPECT_EQ(drag->Status(), S::CoolTime) << "no release state";
            EXPECT_FLOAT_EQ(ScaleOf(hand), 1.0f);
        }
        engine().destroyImmediate(root);
    }
}

TEST_F(TutorialFrameworkTest, TheJoystickHandRunsItsPathOnALoopingCurve) {
    json doc = {{"objects",
                 {{{"name", "Root"},
                   {"components",
                    {{{"type", "PfUITutorialMoveJoystick"},
                      {"fields",
                       {{"_pivot", {{"ref", "Root/Pivot"}}},
                        {"_handRoot", {{"ref", "Root/Pivot/Hand"}}},
                        {"_pathRoot", {{"ref", "Root/Path"}}}}}}}},
                   {"children",
                    {{{"name", "Pivot"}, {"children", {{{"name", "Hand"}}}}},
                     {{"name", "Path"},
                      {"children",
                       {{{"name", "A"}, {"position", {0, 0, 0}}},
                        {{"name", "B"}, {"position", {30, 0, 0}}},
                        {{"name", "C"}, {"position", {30, 40, 0}}}}}}}}}}}};
    engine::DocumentResult result = engine::loadDocument(engine(), doc, "fixture");
    ASSERT_TRUE(result.ok()) << (result.error ? result.error->message : std::string());
    auto* hand = result.roots.front()->getComponent<game::PfUITutorialMoveJoystick>();
    // A to B is 30 and B to C is 40, hence 70.
    EXPECT_FLOAT_EQ(hand->TotalLength(), 70.0f);
    struct Case {
        float d;
        glm::vec2 point;
    };
    // Distances outside the path are held at its ends: -1 gives A and 99 gives C. A distance of 50
    // uses up the 30 of the first leg and goes 20 up the second, to (30, 20).
    const Case cases[] = {{-1, {0, 0}},   {0, {0, 0}},    {15, {15, 0}}, {30, {30, 0}},
                          {50, {30, 20}}, {70, {30, 40}}, {99, {30, 40}}};
    for (const Case& c : cases)
        EXPECT_EQ(hand->PointAt(c.d), c.point) << c.d;

    bool finished = false;
    hand->OnTutorialFinished = [&] { finished = true; };
    hand->SetDestroyOnMouseTouch(false);
    hand->StartTutorial(0.0f);
    engine::Transform* handRoot = result.roots.front()->transform().find("Pivot/Hand");
    engine().runFrames(60); // halfway through the first 2 s run
    // Half of 70 is 35, which is the corner at (30, 0) plus 5 up the second leg; y is allowed more
    // slack because the hand moves along that leg here.
    EXPECT_NEAR(handRoot->position().x, 30.0f, 0.1f);
    EXPECT_NEAR(handRoot->position().y, 5.0f, 1.5f);
    engine().runFrames(61); // the next run starts over
    EXPECT_NEAR(glm::length(glm::vec2(handRoot->position())), 0.0f, 2.0f);
    // The total is now 362 frames, about 6.03 s, or three runs of 2 s.
    engine().runFrames(241);
    EXPECT_TRUE(finished) << "over after 6 s";
}

TEST_F(TutorialFrameworkTest, TheTargetArrowTurnsByDirectionAndFollowsItsTarget) {
    using D = game::QVDirectionType::QVDirection;
    auto* arrow = Make<game::QVPfTargetIndicator>("Prefabs/Element/QVPfTargetIndicator");
    ASSERT_NE(arrow, nullptr);
    engine::Transform* pivot = arrow->transform().find("Pivot");
    struct Case {
        D direction;
        glm::vec3 forward; // where the pivot's up axis ends up
    };
    // Backward must stay last: the check after the loop sets that same direction again and relies
    // on it being the current one.
    const Case cases[] = {{D::Up, {0, -1, 0}},    {D::Down, {0, 1, 0}},     {D::Left, {1, 0, 0}},
                          {D::Right, {-1, 0, 0}}, {D::Forward, {0, 0, -1}}, {D::Backward, {0, 0, 1}}};
    for (const Case& c : cases) {
        arrow->SetTargetDirection(c.direction);
        const glm::vec3 up = pivot->localRotation() * glm::vec3(0, 1, 0);
        EXPECT_NEAR(glm::distance(up, c.forward), 0.0f, 1e-4f) << static_cast<int>(c.direction);
    }
    // The same direction again leaves a rotation set by hand alone; None changes nothing either.
    pivot->setLocalEulerAngles({0, 45, 0});
    arrow->SetTargetDirection(D::Backward);
    arrow->SetTargetDirection(D::None);
    EXPECT_NEAR(pivot->localEulerAngles().y, 45.0f, 1e-3f);

    engine::Transform* target = &engine().createObject("Target")->transform();
    target->setPosition({1, 2, 3});
    arrow->SetTarget(target, glm::vec3(0, 1, 0));
    engine().runFrame();
    EXPECT_EQ(arrow->transform().position(), glm::vec3(1, 3, 3));

    arrow->Cleanup();
    EXPECT_EQ(arrow->CurrentDirection(), D::Down);
    EXPECT_TRUE(pivot->gameObject().activeSelf());
}

TEST_F(TutorialFrameworkTest, TheDragAndDropHandMovesBetweenItsPartsAndStopsWhenOneGoes) {
    using Stage = game::QVPfUITutorialDragAndDrop::QVDragAndDropStage;
    engine::GameObject* root =
        LoadHand("QVPfUITutorialDragAndDrop", {{"_pivotMove", {{"ref", "Root/Pivot"}}}}, false);
    auto* hand = root->getComponent<game::QVPfUITutorialDragAndDrop>();
    engine::GameObject* camera = engine().createObject("Camera");
    camera->setTag(engine::Camera::kMainCameraTag);
    camera->addComponent<engine::Camera>();
    engine::Transform* from = &engine().createObject("From")->transform();
    engine::Transform* to = &engine().createObject("To")->transform();
    from->setPosition({0, 0, 10});
    to->setPosition({2, 0, 10});
    int stops = 0;
    hand->SetOnStopTutorial([&] { ++stops; });

    hand->StartTutorial(from, to, 0.5f);
    engine().runFrames(31);
    EXPECT_EQ(hand->Stage(), Stage::Move);
    engine().runFrames(60);
    EXPECT_EQ(hand->Stage(), Stage::FinalStage);
    // The reversed pair is dropped, so the run still depends on from and to as first given, and
    // the stage does not go back.
    hand->StartTutorial(to, from, 0.0f);
    EXPECT_EQ(hand->Stage(), Stage::FinalStage) << "a running hand ignores a new start";

    engine().destroyImmediate(&to->gameObject());
    engine().runFrame();
    EXPECT_FALSE(hand->IsStarted());
    EXPECT_EQ(stops, 1);
}
