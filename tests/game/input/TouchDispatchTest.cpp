/*
 * Feeds scripted touches into the engine and checks which per-object listeners the touch
 * dispatcher calls, in what order, and how its records follow the life of objects and of the
 * dispatcher itself. The tests register callbacks that write to a local log or counter, queue
 * touches with explicit times, then step frames before looking at the result. The engine, the
 * feeder and the dispatcher come from the shared fixture.
 */
#include "engine/input/TouchInput.h"
#include "tests/game/input/InputTestSupport.h"

#include <string>
#include <vector>

using namespace inputtest;

namespace {

using TouchDispatchTest = InputTest;

} // namespace

TEST_F(TouchDispatchTest, RecordsFollowActivityReplacementAndDestruction) {
    std::vector<std::string> calls;
    auto listener = [&calls](const std::string& tag) {
        // The returned closure copies the tag, because the string behind the reference parameter
        // is a temporary that is gone by the time a touch arrives. The log is held by reference
        // and must outlive the frames run below.
        return [&calls, tag](engine::Finger&) { calls.push_back(tag); };
    };
    engine::GameObject* a = engine().createObject("A");
    engine::GameObject* b = engine().createObject("B");
    engine::GameObject* c = engine().createObject("C");
    dispatcher->AddListenerOnPressed(a, listener("a1"));
    dispatcher->AddListenerOnPressed(a, listener("a2")); // replaces a1
    dispatcher->AddListenerOnPressed(b, listener("b"));
    dispatcher->AddListenerOnPressed(c, listener("c"));
    dispatcher->AddListenerOnReleased(b, listener("b up"));

    // An inactive parent does not matter: only the object's own flag.
    b->setActive(false);
    feeder().tap(Frame(1), centre);
    engine().runFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "c"}));

    calls.clear();
    b->setActive(true);
    engine().destroy(c);
    engine().runFrame();
    // Records count objects, not callbacks: a, b and c make 3, although b holds both a press and a
    // release listener.
    EXPECT_EQ(dispatcher->RegisteredCount(), 3u); // the dead record goes at the next event
    feeder().tap(Frame(1), centre);
    engine().runFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b", "b up"}));
    EXPECT_EQ(dispatcher->RegisteredCount(), 2u);
}

TEST_F(TouchDispatchTest, AListenerMayRemoveRecordsDuringThePass) {
    std::vector<std::string> calls;
    engine::GameObject* a = engine().createObject("A");
    engine::GameObject* b = engine().createObject("B");
    // This listener drops another object's record and replaces its own while the dispatcher is
    // still walking the records, so both changes have to be tolerated in mid-pass.
    dispatcher->AddListenerOnPressed(a, [&](engine::Finger&) {
        calls.push_back("a");
        dispatcher->RemoveListener(b);
        dispatcher->AddListenerOnPressed(a, [&](engine::Finger&) { calls.push_back("a again"); });
    });
    dispatcher->AddListenerOnPressed(b, [&](engine::Finger&) { calls.push_back("b"); });
    feeder().tap(Frame(1), centre);
    feeder().tap(Frame(3), centre);
    engine().runFrames(4);
    // b, removed during the first pass, is still called in it; a's new listener serves the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a again"}));
}

TEST_F(TouchDispatchTest, ASecondDispatcherDestroysItsOwnObject) {
    engine::GameObject* second = engine().createObject("Second");
    second->addComponent<game::QVPfGlobalTouchHandler>();
    const engine::Ref<engine::GameObject> secondRef(
        second); // taken while it lives: the raw pointer dangles after
    engine().runFrame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(game::QVPfGlobalTouchHandler::Instance(), dispatcher);
    EXPECT_TRUE(engine().survivesSceneLoad(dispatcher->gameObject()));

    int pressed = 0;
    dispatcher->AddListenerOnPressed(engine().createObject("A"), [&](engine::Finger&) { ++pressed; });
    // Two fingers land in the same frame and neither is released, so the listener runs once per
    // finger and both stay in the active list.
    feeder().press(Frame(1), centre, 0);
    feeder().press(Frame(1), centre, 1);
    engine().runFrame();
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(dispatcher->GetActiveTouchFingers().size(), 2u);
}

TEST_F(TouchDispatchTest, DestroyingTheDispatcherUnsubscribes) {
    auto& touch = engine::TouchInput::of(engine());
    // Tracking has to be on beforehand, or the check that it is off after the destruction would
    // prove nothing.
    ASSERT_TRUE(touch.trackingEnabled());
    engine().destroy(&dispatcher->gameObject());
    engine().runFrame();
    EXPECT_FALSE(touch.trackingEnabled());
    EXPECT_FALSE(game::QVPfGlobalTouchHandler::HasInstance());
}
