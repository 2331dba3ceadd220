/*
 * Runs behaviour-tree tasks against small doubles and checks the status they return and the
 * variables they write. The fixture puts its StoreDouble into the services the tasks read. runOnce
 * then builds a JSON document from one fixed variable table and a root node, instantiates it on a
 * new owner, lets the test fill variables, and starts and ticks it once. The finished tree stays
 * in m_tree, so out() and later variable lookups read the latest run. Store answers must be set
 * before the run that needs them. The closing tests tick a repeating root by hand, check list
 * sharing and load a document of variable types.
 */
#include "tests/game/behaviourtree/TreeTestSupport.h"

#include <nlohmann/json.hpp>

namespace treetest {
namespace {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;

// A table whose chair 0 has a cleaning point but no sitting or entering point.
class TableDouble : public TestInteractable, public game::IQVTableChairPoints {
public:
    // Both stay null until a test assigns them. They get different points, so a result shows which
    // of the two a task picked.
    engine::Ref<engine::Transform> chair, cleaning;
    // Only index 0 has a chair. The run that passes index 3 gets null here and so ends in Failure.
    engine::Transform* GetChair(int i) const override { return i == 0 ? chair.get() : nullptr; }
    engine::Transform* GetChairCleaningPoint(int i) const override {
        return i == 0 ? cleaning.get() : nullptr;
    }
    // With no sitting point, the chair task has to settle for the chair's own transform.
    engine::Transform* GetChairSittingPoint(int) const override { return nullptr; }
    engine::Transform* GetChairEnteringPoint(int) const override { return nullptr; }
};

class TrashCanDouble : public TestInteractable, public game::IQVTrashCanWorkingPoint {
public:
    // Null here makes the trash can task store the can's own transform.
    engine::Transform* GetStaffWorkingPoint() override { return nullptr; }
};

class BoxDouble : public TestInteractable, public game::IQVContainerBoxContents {
public:
    // Tests flip this between runs on the same box, so the full and the empty case differ in
    // nothing else.
    bool empty = false;
    bool IsItemSpaceEmpty() const override { return empty; }
    QVType ItemSpaceItemType() const override { return QVType::Kiosk_Kiosk; }
};

class StoreDouble : public game::IQVStoreTreeQueries {
public:
    // These pointers are borrowed from objects the engine created. Null is the answer for nothing
    // there, and it is what a test gets until it sets one.
    engine::Transform* entrance = nullptr;
    game::QVPfInteractableObjectBase* serveTable = nullptr;
    game::QVPfInteractableObjectBase* nearestCan = nullptr;
    engine::Transform* NextEntrancePoint() override { return entrance; }
    // Fixed at null, so the menu wait task has no point to store and must fail even with a game
    // manager present.
    engine::Transform* NextMenuWaitPoint() override { return nullptr; }
    game::QVPfInteractableObjectBase* GetMenuServeTable(QVType) override { return serveTable; }
    game::QVPfInteractableObjectBase* GetCounter(QVType) override { return nullptr; }
    // The position and both flags are ignored. A test only chooses between no can and this can.
    game::QVPfInteractableObjectBase* FindNearestTrashCan(const glm::vec3&, bool, bool) override {
        return nearestCan;
    }
    bool HasMachineToFill(QVType) override { return true; }
};

class TargetAndCheckTaskTest : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        // Tasks find the store through these shared services, not through the tree. The pointer
        // goes to a fixture member, so each test starts with a store double in its default state.
        game::BehaviourTreeServices::Current().store = &store;
    }
    // The component is added between createForBuild and finishBuild, so it is already on the
    // object when the build finishes. The game object owns it, and callers only borrow the
    // pointer.
    template <class T> T* object(const std::string& name) {
        engine::GameObject* go = engine().createForBuild(name);
        T* c = go->addComponent<T>();
        engine().finishBuild(*go);
        return c;
    }
    // One task on a fresh owner, ticked once by hand; `setup` fills the variables first.
    template <class Setup> TaskStatus runOnce(const nlohmann::json& root, Setup setup) {
        // The variable table is built anew for each run, so nothing carries over: Sum is 5 again,
        // Done is 0 and Out is empty, whatever an earlier run wrote.
        const nlohmann::json doc = {{"variables", variables()}, {"root", root}};
        auto loaded = engine::bt::TreeDocument::fromJson(doc, "test", engine().store<engine::bt::Registry>());
        EXPECT_TRUE(loaded) << loaded.error;
        // Leaves before the missing document is used. Inactive matches neither Success nor
        // Failure, so the caller's status check fails as well.
        if (!loaded) return TaskStatus::Inactive;
        engine::GameObject* owner = engine().createObject("Owner");
        // Replaces the tree of the previous run. Read any variable of the old tree before calling
        // runOnce again.
        m_tree = loaded.document->instantiate(engine(), *owner);
        // Must come before start, so that the first tick already sees the prepared values.
        setup(*m_tree);
        // One tick is enough for a task that finishes at once. A root that needs more ticks is
        // still running when runOnce returns, and the test has to go on ticking m_tree.
        m_tree->start();
        m_tree->tick();
        return m_tree->result();
    }
    // A setup that puts `target` in the object variable `name`, of the shared type `V`.
    template <class V> static auto holding(const char* name, game::QVPfInteractableObjectBase* target) {
        // Captures pointers only, so `name` should be a string literal. The lambda can be reused
        // for several runs, since it looks the variable up in whichever tree it is given.
        return [name, target](engine::bt::Tree& t) {
            t.variable<V>(name)->setValue(engine::Ref<game::QVPfInteractableObjectBase>(target));
        };
    }
    // Every test shares this table. The names must match the "var" references in the task
    // parameters and the names passed to variable(), and the types must match the V used there.
    // Chair starts at 0, the one index at which TableDouble has a chair.
    static nlohmann::json variables() {
        return nlohmann::json::array({
            {{"name", "Out"}, {"type", "SharedTransform"}},
            {{"name", "Table"}, {"type", "QVSharedTable"}},
            {{"name", "Chair"}, {"type", "SharedInt"}, {"value", 0}},
            {{"name", "Can"}, {"type", "QVSharedTrashCanBase"}},
            {{"name", "Box"}, {"type", "QVSharedContainerBox"}},
            {{"name", "Serve"}, {"type", "QVSharedInteractableType"}, {"value", 201}},
            {{"name", "Sum"}, {"type", "SharedInt"}, {"value", 5}},
            {{"name", "Recipes"}, {"type", "QVSharedMenuTypeList"}},
            {{"name", "Done"}, {"type", "SharedInt"}, {"value", 0}},
        });
    }
    // Needs an earlier runOnce that loaded its document. The result is null when the run left Out
    // empty.
    engine::Transform* out() const {
        return m_tree->variable<engine::bt::SharedTransform>("Out")->value().get();
    }

    StoreDouble store;
    // Owns the tree of the latest runOnce, which keeps its variables readable after the run.
    std::unique_ptr<engine::bt::Tree> m_tree;
};

// Builds one node of the tree document. Children are not covered, so the repeater test writes its
// outer nodes by hand.
nlohmann::json task(const char* type, nlohmann::json params) {
    return {{"type", type}, {"params", std::move(params)}};
}
// Refers to the variable by name, so the task writes into Out of the tree, where out() can read
// it.
const nlohmann::json kOut = {{"var", "Out"}};

TEST_F(TargetAndCheckTaskTest, DestinationWritersFallBackToTheObjectItself) {
    // The writers need the game manager. The next test repeats two of these runs without it and
    // expects Failure.
    makeGameManager();
    auto* table = object<TableDouble>("Table");
    table->chair = point({1.0f, 0.0f, 0.0f});
    table->cleaning = point({2.0f, 0.0f, 0.0f});
    auto* can = object<TrashCanDouble>("Can");
    auto* box = object<BoxDouble>("Box");
    auto setTable = holding<game::QVSharedTable>("Table", table);

    EXPECT_EQ(runOnce(task("QVBTSetTargetDestinationOfTable", {{"CurrentTable", {{"var", "Table"}}},
                                                               {"CurrentChairIndex", {{"var", "Chair"}}},
                                                               {"storeResult", kOut}}),
                      setTable),
              TaskStatus::Success);
    // Compared by address: the task must store the cleaning point's transform itself, not the
    // chair's or an equal position.
    EXPECT_EQ(out(), table->cleaning.get());

    // No sitting point: the chair itself.
    EXPECT_EQ(runOnce(task("QVBTSetTargetDestinationOfTableChair", {{"CurrentTable", {{"var", "Table"}}},
                                                                    {"CurrentChairIndex", {{"var", "Chair"}}},
                                                                    {"storeResult", kOut}}),
                      setTable),
              TaskStatus::Success);
    EXPECT_EQ(out(), table->chair.get());

    // No chair at the index.
    EXPECT_EQ(
        runOnce(task("QVBTSetTargetDestinationOfTableChair",
                     {{"CurrentTable", {{"var", "Table"}}}, {"CurrentChairIndex", 3}, {"storeResult", kOut}}),
                setTable),
        TaskStatus::Failure);

    EXPECT_EQ(runOnce(task("QVBTSetTargetDestinationOfTrashCan",
                           {{"CurrentTrashCan", {{"var", "Can"}}}, {"storeResult", kOut}}),
                      holding<game::QVSharedTrashCanBase>("Can", can)),
              TaskStatus::Success);
    EXPECT_EQ(out(), &can->transform());

    EXPECT_EQ(runOnce(task("QVBTSetTargetDestinationOfContainerBox",
                           {{"TargetContainerBox", {{"var", "Box"}}}, {"storeResult", kOut}}),
                      holding<game::QVSharedContainerBox>("Box", box)),
              TaskStatus::Success);
    EXPECT_EQ(out(), &box->transform());

    store.entrance = point({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(runOnce(task("QVBTSetTargetDestinationOfStoreEntrance", {{"storeResult", kOut}}), [](auto&) {}),
              TaskStatus::Success);
    EXPECT_EQ(out(), store.entrance);
    // The store double has an entrance but no menu wait point, so this writer fails although the
    // one above succeeded.
    EXPECT_EQ(runOnce(task("QVBTSetTargetDestinationOfStoreMenuWait", {{"storeResult", kOut}}), [](auto&) {}),
              TaskStatus::Failure);
}

// The can and the entrance are set up as in the test above, where both runs succeed. The absent
// game manager is the only reason left for the failures.
TEST_F(TargetAndCheckTaskTest, WritersFailWithoutTheGameManager) {
    auto* can = object<TrashCanDouble>("Can");
    store.entrance = point({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(runOnce(task("QVBTSetTargetDestinationOfStoreEntrance", {{"storeResult", kOut}}), [](auto&) {}),
              TaskStatus::Failure);
    EXPECT_EQ(runOnce(task("QVBTSetTargetDestinationOfTrashCan",
                           {{"CurrentTrashCan", {{"var", "Can"}}}, {"storeResult", kOut}}),
                      holding<game::QVSharedTrashCanBase>("Can", can)),
              TaskStatus::Failure);
}

TEST_F(TargetAndCheckTaskTest, TheServeTableSpotNeedsADestinationThatHeldAPoint) {
    makeGameManager();
    auto* table = object<TestInteractable>("ServeTable");
    store.serveTable = table;
    const nlohmann::json node =
        task("QVBTSetTargetDestinationOfMenuServeTable",
             {{"TargetMenuServeTable", {{"var", "Serve"}}}, {"TargetDestination", kOut}});
    // The store does have a serve table here. The task fails because Out is still empty.
    EXPECT_EQ(runOnce(node, [](auto&) {}), TaskStatus::Failure);
    // Once the variable held a transform: the table itself, as it has no line.
    EXPECT_EQ(runOnce(node,
                      [&](engine::bt::Tree& t) {
                          // The point at (9, 9, 9) only has to be present. The run replaces it
                          // with the table's transform, as the last check shows.
                          t.variable<engine::bt::SharedTransform>("Out")->setValue(
                              engine::Ref<engine::Transform>(point(glm::vec3(9.0f))));
                      }),
              TaskStatus::Success);
    EXPECT_EQ(out(), &table->transform());
}

TEST_F(TargetAndCheckTaskTest, ChecksAndTheCounter) {
    makeGameManager();
    auto* box = object<BoxDouble>("Box");
    auto holdBox = holding<game::QVSharedContainerBox>("Box", box);
    const nlohmann::json isEmpty =
        task("QVBTIsContainerBoxEmpty", {{"CurrentHoldingContainerBox", {{"var", "Box"}}}});
    // Holding no box at all counts as an empty one, so the unset variable gives Success.
    EXPECT_EQ(runOnce(isEmpty, [](auto&) {}), TaskStatus::Success);
    EXPECT_EQ(runOnce(isEmpty, holdBox), TaskStatus::Failure);
    box->empty = true;
    EXPECT_EQ(runOnce(isEmpty, holdBox), TaskStatus::Success);

    const nlohmann::json hasRecipe =
        task("QVBTHasPurchaseRecipe", {{"PurchaseRecipes", {{"var", "Recipes"}}}});
    // The list exists but has no entries, which counts as no recipe.
    EXPECT_EQ(runOnce(hasRecipe, [](auto&) {}), TaskStatus::Failure);
    EXPECT_EQ(runOnce(hasRecipe,
                      [](engine::bt::Tree& t) {
                          // value() returns a pointer to the list, so push_back changes the
                          // variable in place and no setValue is needed. A single default entry is
                          // enough for Success.
                          t.variable<game::QVSharedMenuTypeList>("Recipes")->value()->push_back(QVMenuType{});
                      }),
              TaskStatus::Success);

    // Sum starts at 5, and adding -2 gives 3, so negative amounts are allowed.
    EXPECT_EQ(runOnce(task("QVBTSetIntAdd", {{"addingValue", -2}, {"storeResult", {{"var", "Sum"}}}}),
                      [](auto&) {}),
              TaskStatus::Success);
    EXPECT_EQ(m_tree->variable<engine::bt::SharedInt>("Sum")->value(), 3);
    // An explicit null leaves the task without an amount to add, and it fails instead of counting
    // it as 0.
    EXPECT_EQ(runOnce(task("QVBTSetIntAdd", {{"addingValue", nullptr}, {"storeResult", {{"var", "Sum"}}}}),
                      [](auto&) {}),
              TaskStatus::Failure);

    auto* can = object<TrashCanDouble>("Can");
    const nlohmann::json find = task("QVBTStaffFindNearestTrashCan", {{"StoreTrashCan", {{"var", "Can"}}}});
    // nearestCan is still null here. The next run uses the same node and succeeds only because the
    // store now has an answer.
    EXPECT_EQ(runOnce(find, [](auto&) {}), TaskStatus::Failure);
    store.nearestCan = can;
    EXPECT_EQ(runOnce(find, [](auto&) {}), TaskStatus::Success);
    EXPECT_EQ(m_tree->variable<game::QVSharedTrashCanBase>("Can")->value().get(), can);
}

TEST_F(TargetAndCheckTaskTest, CashierOrderRepeatsUntilItsChildSucceedsEvenWithNoRecipes) {
    // The child fails twice and then succeeds (a recipe counter reaching 3).
    const nlohmann::json root = {
        {"type", "QVBTCustomerRepeatUntilCashierOrderComplete"},
        {"params",
         {{"PurchaseFrontRecipe", {{"var", "Recipes"}}}, {"CurrentFrontRecipe", {{"var", "Done"}}}}},
        {"children",
         {{{"type", "Sequence"},
           {"children",
            {task("QVBTSetIntAdd", {{"addingValue", 1}, {"storeResult", {{"var", "Done"}}}}),
             {{"type", "CompareSharedVariable"},
              {"params", {{"variable", {{"var", "Done"}}}, {"value", 3}}}}}}}}}};
    // The status is ignored, as the root may still be running after one tick. Each pass adds 1 to
    // Done, so the comparison with 3 fails at 1 and 2 and succeeds at 3.
    runOnce(root, [](auto&) {});
    // At most five more ticks, so a repeater that never finishes fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 5 && m_tree->isRunning(); ++i) {
        engine().runFrame();
        // The tree is held by the fixture and not by a component, so it is ticked by hand after
        // each frame.
        m_tree->tick();
    }
    EXPECT_EQ(m_tree->result(), TaskStatus::Success);
    // Exactly 3 also shows that no further pass ran after the child succeeded.
    EXPECT_EQ(m_tree->variable<engine::bt::SharedInt>("Done")->value(), 3);
}

TEST_F(TargetAndCheckTaskTest, MenuTypeListsShareTheCallersList) {
    auto shared = std::make_shared<std::vector<QVMenuType>>();
    auto variable = game::QVSharedMenuTypeList::from(shared);
    // Added after the variable was made. Seeing it through the variable proves that from() keeps
    // the caller's list and does not copy it.
    shared->push_back(QVMenuType{});
    EXPECT_EQ(variable->value()->size(), 1u);
    // A default variable brings its own list and so has a value, while one made from a null
    // pointer has none.
    EXPECT_TRUE(game::QVSharedMenuTypeList().hasValue());
    EXPECT_FALSE(game::QVSharedMenuTypeList::from(nullptr)->hasValue());
}

TEST_F(TargetAndCheckTaskTest, EveryGameVariableTypeLoadsByName) {
    auto doc = document("all_types.json");
    ASSERT_NE(doc, nullptr);
    engine::GameObject* owner = engine().createObject("Owner");
    auto tree = doc->instantiate(engine(), *owner);
    // Must equal the number of variables in all_types.json, so change it together with that
    // document.
    EXPECT_EQ(tree->variables().size(), 17u);
    EXPECT_EQ(tree->variable<game::QVSharedNPCAnimType>("Anim")->value(), game::QVNPCAnimType::Customer_Walk);
    EXPECT_EQ(tree->variable<game::QVSharedCustomerStatus>("Status")->value(),
              game::QVCustomerStatus::WaitCounter);
}

} // namespace
} // namespace treetest
