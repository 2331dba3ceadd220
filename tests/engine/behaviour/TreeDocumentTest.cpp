/*
 * Checks how tree documents are loaded, refused and run. Bad JSON is fed in from a table, and each
 * error text has to name the tree and the place of the mistake. Document files are then loaded
 * directly and through a component, which finds its path below the engine's data path. The last
 * test follows one complete visit frame by frame, reading the probes' hooks after each step, and
 * then starts the same tree again. Paths are relative, so the tests must run from the directory
 * that contains tests.
 */
#include "BehaviourTestSupport.h"

using namespace bttest;
using engine::bt::BehaviorTree;
using engine::bt::TaskStatus;
using engine::bt::TreeDocument;
using nlohmann::json;
using Events = std::vector<std::string>;

namespace {

struct BadDocument {
    const char* label;
    json doc;
    // Searched for as a part of the error, so a row can pin just the words that matter to it.
    const char* fragment;
};

// Keys in extra are added to the node and replace those already there, so a row states only what
// it does wrong.
json leaf(json extra = json::object()) {
    json node = {{"type", "Probe"}, {"name", "p"}};
    node.update(extra);
    return node;
}
json var(const char* name, const char* type) {
    return {{"name", name}, {"type", type}};
}

std::vector<BadDocument> badDocuments() {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, and
    // any other list an array; this is why an array holding one object needs an extra pair of
    // braces. In the messages, "root/0" is the path to the node by child index, here the first
    // child of the root, and a node without a type is shown as "(no type)".
    return {
        {"not an object", json::array(), "tree 'test': a tree document is a JSON object"},
        {"no root", json::object(), "needs a 'root' node"},
        {"unknown top-level key", {{"root", leaf()}, {"extra", 1}}, "unknown key 'extra'"},
        {"unknown node type",
         {{"root", {{"type", "Sequence"}, {"children", {{{"type", "Nope"}, {"name", "walk"}}}}}}},
         "tree 'test': node 'walk' (Nope) at root/0: unknown node type 'Nope'"},
        {"node without type",
         {{"root", {{"name", "x"}}}},
         "node 'x' (no type) at root: a node needs a 'type'"},
        {"unknown parameter",
         {{"root", leaf({{"params", {{"speed", 1}}}})}},
         "node 'p' (Probe) at root: unknown parameter 'speed'"},
        {"wrong plain value",
         {{"root", leaf({{"params", {{"runningTicks", "three"}}}})}},
         "node 'p' (Probe) at root: parameter 'runningTicks': expected an integer"},
        {"unknown node key",
         {{"root", leaf({{"child", json::object()}})}},
         "node 'p' (Probe) at root: unknown key 'child'"},
        {"leaf with children", {{"root", leaf({{"children", {leaf()}}})}}, "a leaf task has no children"},
        {"decorator without child",
         {{"root", {{"type", "Inverter"}, {"name", "not"}}}},
         "node 'not' (Inverter) at root: a decorator has exactly one child"},
        {"unknown variable",
         {{"root", {{"type", "Wait"}, {"name", "w"}, {"params", {{"seconds", {{"var", "Missing"}}}}}}}},
         "node 'w' (Wait) at root: parameter 'seconds': unknown variable 'Missing'"},
        {"variable of another type",
         {{"variables", {var("Flag", "SharedBool")}},
          {"root", {{"type", "Wait"}, {"name", "w"}, {"params", {{"seconds", {{"var", "Flag"}}}}}}}},
         "parameter 'seconds': variable 'Flag' is a SharedBool"},
        {"compare across types",
         {{"variables", {var("Flag", "SharedBool"), var("Count", "SharedInt")}},
          {"root",
           {{"type", "CompareSharedVariable"},
            {"params", {{"variable", {{"var", "Flag"}}}, {"value", {{"var", "Count"}}}}}}}},
         "parameter 'value': variable 'Count' is a SharedInt, not a SharedBool"},
        {"typed value without its variable",
         {{"root", {{"type", "SetSharedVariable"}, {"params", {{"value", 3}}}}}},
         "parameter 'value': takes a variable reference"},
        {"unknown variable type",
         {{"variables", {var("X", "SharedThing")}}, {"root", leaf()}},
         "variable 'X': unknown variable type 'SharedThing'"},
        {"duplicate variable",
         {{"variables", {var("X", "SharedInt"), var("X", "SharedInt")}}, {"root", leaf()}},
         "variable 'X' is declared twice"},
        {"bad variable value",
         {{"variables", {{{"name", "X"}, {"type", "SharedInt"}, {"value", 1.5}}}}, {"root", leaf()}},
         "variable 'X': expected an integer"},
        {"unknown owner class",
         {{"variables",
           {{{"name", "X"}, {"type", "SharedInt"}, {"property", {{"component", "Nobody"}, {"name", "A"}}}}}},
          {"root", leaf()}},
         "variable 'X': unknown owner class 'Nobody'"},
        {"unknown property",
         {{"variables",
           {{{"name", "X"},
             {"type", "SharedInt"},
             {"property", {{"component", "FakeCustomer"}, {"name", "Mood"}}}}}},
          {"root", leaf()}},
         "variable 'X': unknown property 'FakeCustomer.Mood'"},
        {"property of another type",
         {{"variables",
           {{{"name", "X"},
             {"type", "SharedFloat"},
             {"property", {{"component", "FakeCustomer"}, {"name", "CurrentStatus"}}}}}},
          {"root", leaf()}},
         "property 'FakeCustomer.CurrentStatus' does not carry SharedFloat values"},
        {"bound variable with a value",
         {{"variables",
           {{{"name", "X"},
             {"type", "SharedInt"},
             {"value", 1},
             {"property", {{"component", "FakeCustomer"}, {"name", "CurrentStatus"}}}}}},
          {"root", leaf()}},
         "a bound variable takes its value from the property"},
    };
}

} // namespace

TEST_F(BehaviourTest, BadDocumentsFailNamingTheDocumentAndTheNode) {
    for (const BadDocument& bad : badDocuments()) {
        // Names the row in a failure, as all rows share the same check. That check does not stop
        // the loop, so one run shows every row that fails.
        SCOPED_TRACE(bad.label);
        // The error comes back as text and is not logged; otherwise the fixture's hook would fail
        // the test.
        const std::string error = loadError(bad.doc);
        EXPECT_NE(error.find(bad.fragment), std::string::npos) << error;
    }
}

TEST_F(BehaviourTest, DeeplyNestedDocumentsAreRefused) {
    // Wraps the leaf in 200 Inverters, 201 levels in all. Each level is valid by itself, so depth
    // is the only reason to refuse the document. The test does not fix the exact limit, only that
    // this depth lies beyond it.
    json node = leaf();
    for (int i = 0; i < 200; ++i)
        node = {{"type", "Inverter"}, {"children", {node}}};
    EXPECT_NE(loadError({{"root", node}}).find("nested too deeply"), std::string::npos);
}

TEST_F(BehaviourTest, FilesThatCannotBeReadOrParsedFailClearly) {
    // The first file has to stay absent and the second has to stay malformed, since the two errors
    // must differ: one for reading, one for parsing.
    auto missing = TreeDocument::fromFile("tests/engine/behaviour/trees/absent.json", registry());
    EXPECT_NE(missing.error.find("cannot read the file"), std::string::npos);
    auto broken = TreeDocument::fromFile("tests/engine/behaviour/trees/broken.json", registry());
    EXPECT_NE(broken.error.find("not valid JSON"), std::string::npos);
}

TEST_F(BehaviourTest, AComponentWithABadPathLogsOnceAndDoesNotStart) {
    // Two errors are expected here, and the fixture's hook would turn each into a failure.
    engine.log().setErrorHook(nullptr);
    engine.app().dataPath = "tests/engine/behaviour";
    auto* bt = engine.createObject("npc")->addComponent<BehaviorTree>();
    bt->treePath = "trees/broken.json";
    EXPECT_FALSE(bt->startTree());
    // Passes if the restart is refused or if it leaves nothing running. What matters comes next:
    // the second attempt must not add to the two errors of the first.
    EXPECT_FALSE(bt->restartTree() && bt->isRunning());
    EXPECT_EQ(engine.log().count(engine::LogLevel::Error), 2) << "the document's error and the component's";
}

TEST_F(BehaviourTest, AVisitDocumentRunsOverFramesOnItsOwner) {
    engine.app().dataPath = "tests/engine/behaviour";
    engine::GameObject* npc = engine.createObject("npc");
    auto* customer = npc->addComponent<FakeCustomer>();
    auto* bt = npc->addComponent<BehaviorTree>();
    bt->treePath = "trees/visit.json";
    ASSERT_TRUE(bt->restartTree());
    // Restarting builds the tree and wakes the probes, but start and tick hooks wait for the next
    // frame.
    EXPECT_EQ(take(), (Events{"enter.wake", "leave.wake"}));

    engine.runFrame(); // frame 1: enter, then the 0.05 s wait begins
    EXPECT_EQ(take(), (Events{"enter.start", "enter.tick", "enter.end"}));
    // 0.05 s is three frames of 1/60 s, counted from frame 1 where the wait begins, so it ends in
    // frame 4.
    engine.runFrames(3); // the wait ends in frame 4; the status check starts polling
    // Five more frames with the status at 0 show that polling goes on without finishing and
    // without reaching the leave probe.
    engine.runFrames(5);
    EXPECT_TRUE(take().empty()) << "still waiting for status 2";
    // A finished task keeps its last status while the rest of the tree goes on, so the test can
    // confirm that the wait is over.
    EXPECT_EQ(bt->tree()->findTask("linger")->status(), TaskStatus::Success);

    customer->status = 2; // someone outside the tree moves the customer on
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"leave.start", "leave.tick"}));
    // The field was set to 2 directly, which the setter does not count. The 3 and the single
    // counted call therefore come from the tree writing through the property in the same frame
    // that noticed the 2.
    EXPECT_EQ(customer->status, 3);
    EXPECT_EQ(customer->setterCalls, 1);
    engine.runFrame();
    EXPECT_EQ(take(), (Events{"leave.tick", "leave.end"}));
    EXPECT_FALSE(bt->isRunning());
    EXPECT_EQ(bt->tree()->result(), TaskStatus::Success);

    // The next visit: the same instance, started afresh.
    customer->status = 0;
    bt->restartTree();
    engine.runFrame();
    // There are no wake hooks this time: probes wake once when the instance is built, and a
    // restart only starts them again.
    EXPECT_EQ(take(), (Events{"enter.start", "enter.tick", "enter.end"}));
}
