/*
 * Checks the tasks with which a customer queues at a counter: joining the line, moving up to its
 * head, and copying the counter's line and exit into tree variables. The fixture's counter builds
 * an object with a wait line, and customer gives a character the counter that its tree will look
 * up. Tests then occupy or free points directly on the line, step the engine, and compare the
 * line's state with the tree's shared variables and task states.
 */
#include "tests/game/behaviourtree/TreeTestSupport.h"

#include "game/behaviourtree/QVBTRepeatUntilFirstWaitLine.h"

namespace treetest {
namespace {

using QVType = game::QVInteractableType::QVType;

// A counter with one go-out point.
class GoOutCounter : public TestInteractable, public game::IQVCounterGoOutPoints {
public:
    engine::Ref<engine::Transform> goOut;
    // Only index 0 names a point. Any other index, including the tasks' default of -1, gives null,
    // which the go-out task must report as a failure.
    engine::Transform* GetCustomerGoOutPoint(int index) const override {
        return index == 0 ? goOut.get() : nullptr;
    }
};

class QueueTaskTest : public TreeTest {
protected:
    // A counter of `type` with an ordered line of `points` points.
    template <class C = TestInteractable> C* counter(QVType type, int points) {
        // The object stays under construction until finishBuild, so its points, type and line are
        // all set before it goes live.
        engine::GameObject* go = engine().createForBuild("Counter");
        auto* line = go->addComponent<game::QVCustomerWaitLine>();
        std::vector<engine::Ref<engine::Transform>> refs;
        // Points lie one unit apart along z, with index 0 as the head. With points = 0 the line
        // exists but has room for nobody.
        for (int i = 0; i < points; ++i)
            refs.emplace_back(point({0.0f, 0.0f, static_cast<float>(i)}));
        line->SetWaitPoints(refs, true);
        auto* c = go->addComponent<C>();
        c->setType(type);
        c->setWaitLine(line);
        engine().finishBuild(*go);
        return c;
    }
    static game::QVCustomerWaitLine& lineOf(TestInteractable* c) {
        return *c->getComponent<game::QVCustomerWaitLine>();
    }
    // The target may be null, which stands for a customer without a counter. It is set here,
    // before the caller starts the tree.
    engine::bt::BehaviorTree* customer(const std::string& tree, TestInteractable* target) {
        auto* bt = character(tree, glm::vec3(0.0f), false);
        bt->gameObject().addComponent<CustomerDouble>()->counter = target;
        return bt;
    }
};

TEST_F(QueueTaskTest, ACustomerJoinsAtTheTailAndMovesUpToTheHead) {
    TestInteractable* desk = counter(QVType::Counter_FrontDesk1, 3);
    game::QVCustomerWaitLine& line = lineOf(desk);
    engine::GameObject* head = engine().createObject("Head");
    engine::GameObject* second = engine().createObject("Second");
    // Head takes point 0 and Second takes point 1, so the customer under test gets point 2, the
    // last of the three.
    line.OccupyTail(head);
    line.OccupyTail(second);

    auto* bt = customer("queue.json", desk);
    ASSERT_TRUE(bt->startTree());
    engine().runFrames(3);
    EXPECT_EQ(var<engine::bt::SharedInt>(bt, "Index")->value(), 2);
    EXPECT_EQ(var<engine::bt::SharedTransform>(bt, "Destination")->value().get(), line.GetWaitPointAt(2));
    // Stays 1 to the end of the test: moving up must not run the joining step again.
    EXPECT_EQ(var<engine::bt::SharedInt>(bt, "Joined")->value(), 1);
    // Point 1 is taken: moving up keeps failing, once a frame, and nothing changes.
    auto* repeat = dynamic_cast<game::QVBTRepeatUntilFirstWaitLine*>(bt->tree()->findTask("UntilHead"));
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->executionStatus, TaskStatus::Failure);
    // The decorator tries again on each frame, so three frames give at least two runs even if the
    // first went to joining.
    EXPECT_GE(repeat->executionCount, 2);
    EXPECT_EQ(line.GetOccupyedPointIndex(&bt->gameObject()), 2);

    // Frees point 1 while point 0 stays taken: the customer can move up by one place but is not at
    // the head, so the tree has to keep running.
    line.UnoccupyPoint(second);
    engine().runFrames(2);
    EXPECT_EQ(line.GetOccupyedPointIndex(&bt->gameObject()), 1);
    EXPECT_EQ(var<engine::bt::SharedInt>(bt, "Index")->value(), 1);
    EXPECT_EQ(var<engine::bt::SharedTransform>(bt, "Destination")->value().get(), line.GetWaitPointAt(1));
    EXPECT_TRUE(bt->isRunning());

    // With point 0 free the last move succeeds, which ends the decorator and with it the tree.
    line.UnoccupyPoint(head);
    EXPECT_GT(runUntilDone(bt, 10), 0);
    EXPECT_EQ(bt->tree()->result(), TaskStatus::Success);
    EXPECT_EQ(line.GetOccupyedPointIndex(&bt->gameObject()), 0);
    EXPECT_EQ(var<engine::bt::SharedInt>(bt, "Joined")->value(), 1);
    // The decorator forgets its runs when it ends.
    EXPECT_EQ(repeat->executionCount, 0);
    EXPECT_EQ(repeat->executionStatus, TaskStatus::Inactive);
}

// Joining the line the owner already holds lets go of the point it was just given, as the trees' authors
// know: they join once per queue and then move up.
TEST_F(QueueTaskTest, JoiningTheSameLineAgainReleasesThePoint) {
    // Three free points, so the second join cannot fail for want of room.
    TestInteractable* desk = counter(QVType::Counter_FrontDesk1, 3);
    auto* bt = customer("occupy_twice.json", desk);
    ASSERT_TRUE(bt->startTree());
    EXPECT_GT(runUntilDone(bt, 5), 0);
    EXPECT_EQ(bt->tree()->result(), TaskStatus::Success);
    // -1 means that the customer holds no point.
    EXPECT_EQ(lineOf(desk).GetOccupyedPointIndex(&bt->gameObject()), -1);
    // The variable still has the index from joining although the point is gone, so Index alone
    // does not prove that a place is held.
    EXPECT_EQ(var<engine::bt::SharedInt>(bt, "Index")->value(), 0);
}

TEST_F(QueueTaskTest, JoiningFailsWithoutACounterOrRoom) {
    struct Case {
        const char* what;
        QVType type;
        int points;
        bool hasCounter;
        TaskStatus expected;
    };
    const Case cases[] = {
        {"a kiosk takes a queue too", QVType::Kiosk_Kiosk, 2, true, TaskStatus::Success},
        {"no target counter", QVType::Counter_FrontDesk1, 2, false, TaskStatus::Failure},
        {"not a counter", QVType::None, 2, true, TaskStatus::Failure},
        {"a line without points is full", QVType::Counter_FrontDesk2, 0, true, TaskStatus::Failure},
    };
    for (const Case& c : cases) {
        // Every case gets its own counter and line, so points taken in one case cannot fill the
        // line of the next.
        TestInteractable* desk = counter(c.type, c.points);
        auto* bt = customer("queue.json", c.hasCounter ? desk : nullptr);
        ASSERT_TRUE(bt->startTree());
        engine().runFrames(2);
        auto* join = bt->tree()->findTask("Join");
        // Looks at the joining task and not at the tree's result, because a customer who joined
        // goes on to the steps that follow.
        EXPECT_EQ(join->status(), c.expected) << c.what;
        // Ends the tree before the next case, so that it does not keep running on the frames
        // stepped there.
        bt->stopTree();
    }
}

TEST_F(QueueTaskTest, TargetCounterWritersTakeCountersButNotKiosks) {
    makeGameManager();
    struct Case {
        QVType type;
        TaskStatus line, peek, goOut;
    };
    // The kiosk has a line and an exit just like the desk, so its failures can only come from its
    // type. The joining task, in contrast, accepts a kiosk.
    const Case cases[] = {
        {QVType::Counter_FrontDesk1, TaskStatus::Success, TaskStatus::Success, TaskStatus::Success},
        {QVType::Kiosk_Kiosk, TaskStatus::Failure, TaskStatus::Failure, TaskStatus::Failure},
    };
    for (const Case& c : cases) {
        auto* desk = counter<GoOutCounter>(c.type, 2);
        desk->goOut = point({5.0f, 0.0f, 0.0f});
        auto* bt = customer("target_counter.json", desk);
        ASSERT_TRUE(bt->startTree());
        engine().runFrames(2);
        const engine::bt::Tree& tree = *bt->tree();
        EXPECT_EQ(tree.findTask("Line")->status(), c.line);
        EXPECT_EQ(tree.findTask("Peek")->status(), c.peek);
        // The default go-out index, -1, names no point.
        EXPECT_EQ(tree.findTask("GoOutDefault")->status(), TaskStatus::Failure);
        EXPECT_EQ(tree.findTask("GoOut")->status(), c.goOut);
        // The variables are compared only where the tasks succeeded; a kiosk gives them nothing to
        // hold.
        if (c.goOut == TaskStatus::Success) {
            EXPECT_EQ(var<engine::bt::SharedTransform>(bt, "Exit")->value().get(), desk->goOut.get());
            EXPECT_EQ(var<game::QVSharedWaitLine>(bt, "Line")->value().get(), &lineOf(desk));
            // Peeking reserves nothing.
            EXPECT_EQ(lineOf(desk).GetCurrentOccuypingPointCount(), 0);
        }
    }
}

} // namespace
} // namespace treetest
