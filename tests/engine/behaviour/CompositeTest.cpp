/*
 * Checks what composites and decorators answer on each tick and how often they enter their
 * children. A table of small trees covers the built-in nodes: each row becomes one test case that
 * ticks its tree and compares the answers and the start counts. The tests after it use a decorator
 * under their own control, and Repeat, to pin down when a child is run again within a tick and
 * what a closed decorator answers. Both halves build their trees from the same probe and node
 * helpers.
 */
#include "BehaviourTestSupport.h"

#include <algorithm>

using namespace bttest;
using engine::bt::TaskStatus;
using nlohmann::json;

namespace {

// The parameter keys must match those Probe declares, since a document with an unknown parameter
// is refused.
json probe(const std::string& name, bool succeed = true, int runningTicks = 0, int flipAfterRuns = -1) {
    return {
        {"type", "Probe"},
        {"name", name},
        {"params", {{"succeed", succeed}, {"runningTicks", runningTicks}, {"flipAfterRuns", flipAfterRuns}}}};
}
json node(const std::string& type, std::vector<json> children, json params = json::object()) {
    return {{"type", type}, {"params", params}, {"children", children}};
}

// A status other than the three named shows as a dash, so a tree that never ran fails the
// comparison visibly.
char letter(TaskStatus s) {
    switch (s) {
    case TaskStatus::Running:
        return 'R';
    case TaskStatus::Success:
        return 'S';
    case TaskStatus::Failure:
        return 'F';
    default:
        return '-';
    }
}

int count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

struct Row {
    const char* label;
    // Nodes named "a" and "b" are the ones counted; rows without a "b" expect 0 starts for it.
    json root;
    // The tree's result after each tick, and how often probe "a" (and "b") were entered.
    std::string results;
    // Starts are counted rather than ticks, so a child that stays Running for two ticks and then
    // succeeds counts once.
    int startsA;
    int startsB;
};

// Adds only the parameter interface, because BehaviourTest already derives from the test base
// class and TestWithParam would bring in a second one.
class CompositeTable : public BehaviourTest, public ::testing::WithParamInterface<int> {};

std::vector<Row> rows() {
    // Two timing rules explain most answer strings. A composite moves on within the tick in which
    // a child finishes, so a first child with two Running ticks gives "RRS", with "b" run in the
    // third. Repeat runs an instant child once per tick, so three successes also take three ticks,
    // but it restarts a child that was Running as soon as that child ends: with one Running tick
    // and count 2, the second tick both ends run 1 and begins run 2, again giving "RRS".
    return {
        {"sequence of successes", node("Sequence", {probe("a"), probe("b")}), "S", 1, 1},
        {"sequence stops at failure", node("Sequence", {probe("a", false), probe("b")}), "F", 1, 0},
        {"sequence waits for a running child", node("Sequence", {probe("a", true, 2), probe("b")}), "RRS", 1,
         1},
        {"empty sequence", node("Sequence", {}), "S", 0, 0},
        {"selector stops at success", node("Selector", {probe("a"), probe("b")}), "S", 1, 0},
        {"selector tries the next", node("Selector", {probe("a", false), probe("b", false)}), "F", 1, 1},
        {"selector waits for a running child", node("Selector", {probe("a", false, 1), probe("b")}), "RS", 1,
         1},
        {"empty selector", node("Selector", {}), "F", 0, 0},
        {"repeat three times, one run per tick", node("Repeat", {probe("a")}, {{"count", 3}}), "RRS", 3, 0},
        {"repeat answers the last result", node("Repeat", {probe("a", false)}, {{"count", 2}}), "RF", 2, 0},
        {"repeat zero times never runs the child", node("Repeat", {probe("a")}, {{"count", 0}}), "S", 0, 0},
        {"repeat forever over an instant failure", node("Repeat", {probe("a", false)}, {{"forever", true}}),
         "RRRRR", 5, 0},
        {"repeat over an instant sequence",
         node("Repeat", {node("Sequence", {probe("a"), probe("b")})}, {{"count", 2}}), "RS", 2, 2},
        {"repeat reruns a running child as it ends", node("Repeat", {probe("a", true, 1)}, {{"count", 2}}),
         "RRS", 2, 0},
        {"until success", node("RepeatUntilSuccess", {probe("a", false, 0, 2)}), "RRS", 3, 0},
        {"until failure", node("RepeatUntilFailure", {probe("a", true, 0, 1)}), "RF", 2, 0},
        {"inverter of success", node("Inverter", {probe("a")}), "F", 1, 0},
        {"inverter of failure", node("Inverter", {probe("a", false)}), "S", 1, 0},
        {"inverter of running", node("Inverter", {probe("a", true, 1)}), "RF", 1, 0},
        {"return success", node("ReturnSuccess", {probe("a", false)}), "S", 1, 0},
        {"return failure", node("ReturnFailure", {probe("a")}), "F", 1, 0},
        {"selector over inverted failure", node("Selector", {node("Inverter", {probe("a")}), probe("b")}),
         "S", 1, 1},
    };
}

} // namespace

TEST_P(CompositeTable, AnswersAndRuns) {
    // The parameter is an index into a freshly built table, so each case has its own JSON and
    // shares nothing with the others.
    const Row row = rows()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(row.label);
    auto tree = instance({{"root", row.root}});
    ASSERT_TRUE(tree);
    tree->start();
    std::string results;
    // The expected string also sets the number of ticks, so it must not be empty: "RRS" ticks
    // three times, and the check of its last letter below needs one.
    for (std::size_t i = 0; i < row.results.size(); ++i) {
        tree->tick();
        results += letter(tree->result());
    }
    EXPECT_EQ(results, row.results);
    EXPECT_EQ(tree->isRunning(), row.results.back() == 'R');
    const auto log = take();
    EXPECT_EQ(count(log, "a.start"), row.startsA);
    EXPECT_EQ(count(log, "b.start"), row.startsB);
}

// The range follows the table's size, so a new row needs no change here. Inserting a row in the
// middle shifts the numbers in the names of the later cases.
INSTANTIATE_TEST_SUITE_P(Semantics, CompositeTable, ::testing::Range(0, static_cast<int>(rows().size())));

// A decorator whose can-run test the test controls, recording what the runtime asks and tells it.
class Gate : public engine::bt::Decorator {
public:
    bool open = true;
    std::vector<TaskStatus> notices;
    int asked = 0;
    bool canRun() override {
        ++asked;
        return open;
    }
    void onChildFinished(TaskStatus result) override { notices.push_back(result); }
};

class DecoratorRules : public BehaviourTest {
protected:
    // The base constructor has already registered Probe, so documents in these tests can mix both
    // types.
    DecoratorRules() { registry().registerTask<Gate>("Gate"); }
};

// The probe is set to fail, so the Success can't have come from the child.
TEST_F(DecoratorRules, ClosedBeforeTheChildRanAnswersSuccess) {
    auto tree = instance({{"root", node("Gate", {probe("a", false)})}});
    auto& gate = static_cast<Gate&>(tree->root());
    gate.open = false;
    tree->start();
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Success);
    EXPECT_TRUE(gate.notices.empty());
    EXPECT_EQ(count(take(), "a.start"), 0);
}

// The probe flips after one run, so its two results differ and the answer shows which one is kept.
// The third tick finds the gate closed and reports the stored Failure without a third run.
TEST_F(DecoratorRules, ClosedAfterRunsAnswersTheChildsLastResult) {
    auto tree = instance({{"root", node("Gate", {probe("a", true, 0, 1)})}});
    auto& gate = static_cast<Gate&>(tree->root());
    tree->start();
    tree->tick(); // run 1: Success
    tree->tick(); // run 2: Failure
    EXPECT_EQ(tree->result(), TaskStatus::Running);
    gate.open = false;
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Failure);
    EXPECT_EQ(gate.notices, (std::vector<TaskStatus>{TaskStatus::Success, TaskStatus::Failure}));
}

// An open gate never finishes by itself: each tick runs the child to its end once, passes on the
// result and leaves the tree Running.
TEST_F(DecoratorRules, AnInstantChildRunsOncePerTick) {
    auto tree = instance({{"root", node("Gate", {probe("a", false)})}});
    auto& gate = static_cast<Gate&>(tree->root());
    tree->start();
    for (int i = 0; i < 4; ++i)
        tree->tick();
    EXPECT_EQ(count(take(), "a.start"), 4);
    EXPECT_EQ(gate.notices.size(), 4u);
    EXPECT_EQ(tree->result(), TaskStatus::Running);
}

TEST_F(DecoratorRules, AChildFinishingAfterSeveralTicksIsRerunInTheSameTick) {
    auto tree = instance({{"root", node("Repeat", {probe("a", true, 1)}, {{"count", 2}})}});
    tree->start();
    tree->tick();
    // Drops the wake hook and the first tick's hooks, so that the next comparison sees the second
    // tick alone.
    take();
    tree->tick(); // the first run ends and the second begins
    EXPECT_EQ(take(), (std::vector<std::string>{"a.tick", "a.end", "a.start", "a.tick"}));
}

TEST_F(DecoratorRules, AnInstantChildBehindARunningSiblingIsDeferredNotLost) {
    // The sequence is re-entered in the tick its last child finishes; its instant first child already ran
    // in that tick, so it waits for the next tick instead of running twice.
    auto tree = instance(
        {{"root", node("Repeat", {node("Sequence", {probe("a"), probe("b", true, 1)})}, {{"count", 3}})}});
    tree->start();
    // The bound of six ticks turns a Repeat that never ends into a failed result check instead of
    // a hang.
    for (int i = 0; i < 6 && tree->isRunning(); ++i)
        tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Success);
    const auto log = take();
    EXPECT_EQ(count(log, "a.start"), 3);
    EXPECT_EQ(count(log, "b.start"), 3);
}
