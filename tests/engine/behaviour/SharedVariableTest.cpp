/*
 * Checks shared variables, first as plain objects and then inside trees loaded from JSON. A
 * variable can hold a value, hold none, or stand for a property of the owner's component, and the
 * tests separate these cases through hasValue, value and setValue. Within a tree, tasks that name
 * the same variable work on one object, which the test can also fetch with variable() to read or
 * change it between runs. Custom variable types must be registered before a document that uses
 * them is loaded.
 */
#include "BehaviourTestSupport.h"

#include "engine/behaviour/SharedVariableTasks.h"
#include "engine/behaviour/Wait.h"

using namespace bttest;
using engine::bt::SharedBool;
using engine::bt::SharedFloat;
using engine::bt::SharedInt;
using engine::bt::SharedTransform;
using engine::bt::TaskStatus;
using nlohmann::json;

namespace {

// A list type as the game declares its own.
class SharedIntList : public engine::bt::SharedList<SharedIntList, int> {};

// The numbers are what documents write. They start at 1, so a zero-initialized Mood matches
// neither name.
enum class Mood { Calm = 1, Hungry = 2 };
class SharedMood : public engine::bt::SharedValue<SharedMood, Mood> {};

// A task with one list parameter, to show a document giving a list value.
class TakesList : public engine::bt::Action {
public:
    // Starts as an empty list variable rather than null; a value given in a document is read
    // through this pointer.
    std::shared_ptr<SharedIntList> items = std::make_shared<SharedIntList>();
    void declareParameters(engine::bt::Parameters& params) override { params.add("items", items); }
};

// Names a component and a property instead of giving a value; a declaration may not have both.
json statusVariable() {
    return {{"name", "Status"},
            {"type", "SharedInt"},
            {"property", {{"component", "FakeCustomer"}, {"name", "CurrentStatus"}}}};
}

} // namespace

TEST(SharedVariable, ConversionMakesAnUnnamedVariableHoldingTheValue) {
    auto f = SharedFloat::from(2.5f);
    EXPECT_TRUE(f->name().empty());
    EXPECT_TRUE(f->hasValue());
    EXPECT_FLOAT_EQ(f->value(), 2.5f);
    SharedInt fresh;
    EXPECT_FALSE(fresh.hasValue()) << "a new variable holds no value";
    // Reading a variable without a value still gives a default, so 0 alone does not tell an empty
    // variable from one set to 0; hasValue does.
    EXPECT_EQ(fresh.value(), 0);
}

TEST(SharedVariable, AListConversionSharesTheCallersList) {
    auto list = std::make_shared<std::vector<int>>();
    auto variable = SharedIntList::from(list);
    // Added after the conversion, yet seen through the variable, because both hold the same
    // vector. A caller that goes on changing its list changes the variable too.
    list->push_back(7);
    ASSERT_TRUE(variable->hasValue());
    EXPECT_EQ(*variable->value(), (std::vector<int>{7}));
    EXPECT_EQ(variable->value(), list);

    EXPECT_FALSE(SharedIntList::from(nullptr)->hasValue()) << "converting no list leaves no list";
    SharedIntList fresh;
    ASSERT_TRUE(fresh.hasValue()) << "a new list variable starts with an empty list";
    EXPECT_TRUE(fresh.value()->empty());
}

TEST(SharedVariable, ATransformVariableLosesItsValueWithItsObject) {
    engine::EngineSettings s;
    s.echoLog = false;
    engine::Engine engine(s);
    engine::GameObject* point = engine.createObject("point");
    auto variable = SharedTransform::from(&point->transform());
    EXPECT_TRUE(variable->hasValue());
    engine.destroyImmediate(point);
    EXPECT_FALSE(variable->hasValue());
    // The variable holds a handle that notices the destruction, so reading it gives null instead
    // of a dangling pointer.
    EXPECT_EQ(variable->value().get(), nullptr);
}

// A JSON null leaves the task's pointer itself null, while a reference to an empty variable gives
// a valid pointer to a variable without a value. A task has to check both, in that order.
TEST_F(BehaviourTest, AnUnboundParameterDiffersFromAVariableWithoutValue) {
    auto tree = instance(
        {{"variables", {{{"name", "Empty"}, {"type", "SharedFloat"}}}},
         {"root",
          {{"type", "Sequence"},
           {"children",
            {{{"type", "Wait"}, {"name", "unbound"}, {"params", {{"seconds", nullptr}}}},
             {{"type", "Wait"}, {"name", "empty"}, {"params", {{"seconds", {{"var", "Empty"}}}}}}}}}}});
    auto& unbound = static_cast<engine::bt::Wait&>(*tree->findTask("unbound"));
    auto& empty = static_cast<engine::bt::Wait&>(*tree->findTask("empty"));
    EXPECT_EQ(unbound.seconds, nullptr);
    ASSERT_NE(empty.seconds, nullptr);
    EXPECT_FALSE(empty.seconds->hasValue());
    // The parameter points at the tree's own variable, not at a copy, so a later change to one is
    // a change to the other.
    EXPECT_EQ(empty.seconds, tree->variable("Empty"));
    tree->start();
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Failure);
}

// The plain 4 takes its type from the variable next to it. The Sequence runs both tasks in one
// tick, so the comparison succeeds only if it sees the 4 that the first task has just written over
// the 1.
TEST_F(BehaviourTest, TasksOfOneTreeShareANamedVariable) {
    auto tree = instance(
        {{"variables", {{{"name", "Count"}, {"type", "SharedInt"}, {"value", 1}}}},
         {"root",
          {{"type", "Sequence"},
           {"children",
            {{{"type", "SetSharedVariable"}, {"params", {{"variable", {{"var", "Count"}}}, {"value", 4}}}},
             {{"type", "CompareSharedVariable"},
              {"params", {{"variable", {{"var", "Count"}}}, {"value", 4}}}}}}}}});
    // Building the tree runs no task, so the declared value is still there.
    EXPECT_EQ(tree->variable<SharedInt>("Count")->value(), 1);
    tree->start();
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Success);
    EXPECT_EQ(tree->variable<SharedInt>("Count")->value(), 4);
}

TEST_F(BehaviourTest, ATreeClearsAVariableAndTestsWhetherItHoldsAValue) {
    auto tree =
        instance({{"variables",
                   {{{"name", "Target"}, {"type", "SharedTransform"}},
                    {{"name", "Count"}, {"type", "SharedInt"}, {"value", 0}}}},
                  {"root",
                   {{"type", "Sequence"},
                    {"children",
                     {{{"type", "HasSharedVariableValue"}, {"params", {{"variable", {{"var", "Target"}}}}}},
                      {{"type", "HasSharedVariableValue"}, {"params", {{"variable", {{"var", "Count"}}}}}},
                      {{"type", "ClearSharedVariable"}, {"params", {{"variable", {{"var", "Target"}}}}}},
                      {{"type", "ClearSharedVariable"}, {"params", {{"variable", {{"var", "Count"}}}}}}}}}}});
    auto target = tree->variable<SharedTransform>("Target");
    // Run 1 stops at the first check, since Target is empty, and clears nothing. Run 2 has a
    // handle and a 0, passes both checks and clears both. Run 3 fails at the first check again,
    // which shows that start() does not bring back the values of an earlier run.
    tree->start();
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Failure) << "a transform variable starts with none";

    target->setValue(engine::Ref<engine::Transform>(&engine.createObject("seat")->transform()));
    tree->start();
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Success) << "a handle and a 0 both count as values";
    EXPECT_FALSE(target->hasValue());
    EXPECT_FALSE(tree->variable<SharedInt>("Count")->hasValue());
    tree->start();
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Failure);
}

TEST_F(BehaviourTest, APropertyBoundVariableReadsTheGetterAndWritesTheSetter) {
    // The owner needs its component before the tree is built, because the variable is bound to the
    // property during instantiation.
    owner = engine.createObject("customer");
    auto* customer = owner->addComponent<FakeCustomer>();
    auto tree = instance({{"variables", {statusVariable()}},
                          {"root",
                           {{"type", "Sequence"},
                            {"children",
                             {{{"type", "CompareSharedVariable"},
                               {"params", {{"variable", {{"var", "Status"}}}, {"value", 5}}}},
                              {{"type", "SetSharedVariable"},
                               {"params", {{"variable", {{"var", "Status"}}}, {"value", 6}}}}}}}}});
    auto status = tree->variable<SharedInt>("Status");
    EXPECT_TRUE(status->isBoundToProperty());
    // The getter gives 0, not 5, so the Sequence stops before the writing task and the setter
    // stays uncalled.
    tree->start();
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Failure) << "the getter still says 0";
    EXPECT_EQ(customer->setterCalls, 0);

    // Changes the field behind the variable's back. The comparison then reads 5 through the
    // getter, which shows that the variable keeps no stale copy.
    customer->status = 5;
    tree->start();
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Success);
    EXPECT_EQ(customer->status, 6);
    EXPECT_EQ(customer->setterCalls, 1) << "writes go through the setter";
    status->setValue(2);
    EXPECT_EQ(customer->setterCalls, 2);
    EXPECT_EQ(status->value(), 2);

    // Removes only the component; the owner object and the tree live on. The customer pointer must
    // not be used after this.
    engine.destroyImmediate(customer);
    EXPECT_FALSE(status->hasValue()) << "a property whose owner is gone holds no value";
    status->setValue(9); // ignored, not a crash
}

TEST_F(BehaviourTest, AnOwnerWithoutThePropertysComponentLeavesTheVariablePlain) {
    auto tree = instance({{"variables", {statusVariable()}}, {"root", {{"type", "Probe"}}}});
    // The mismatch is a warning, not an error, so the fixture's error hook stays quiet and the
    // tree still loads. The variable then stores its value itself.
    EXPECT_TRUE(engine.log().contains(engine::LogLevel::Warning, "variable 'Status' stays unbound"));
    auto status = tree->variable<SharedInt>("Status");
    EXPECT_FALSE(status->isBoundToProperty());
    status->setValue(3);
    EXPECT_EQ(status->value(), 3);
}

TEST_F(BehaviourTest, ADocumentGivesAListParameterAValue) {
    // The variable type has to be known as well as the task, so that the JSON array can be turned
    // into the list's elements.
    registry().registerVariableType<SharedIntList>("SharedIntList");
    registry().registerTask<TakesList>("TakesList");
    auto tree = instance({{"root", {{"type", "TakesList"}, {"params", {{"items", {3, 1, 2}}}}}}});
    auto& task = static_cast<TakesList&>(tree->root());
    EXPECT_EQ(*task.items->value(), (std::vector<int>{3, 1, 2}));
}

TEST_F(BehaviourTest, AGameEnumerationTypeTakesItsNumberInDocuments) {
    registry().registerVariableType<SharedMood>("SharedMood");
    auto tree = instance(
        {{"variables", {{{"name", "Mood"}, {"type", "SharedMood"}, {"value", 2}}}},
         {"root",
          {{"type", "CompareSharedVariable"}, {"params", {{"variable", {{"var", "Mood"}}}, {"value", 2}}}}}});
    EXPECT_EQ(tree->variable<SharedMood>("Mood")->value(), Mood::Hungry);
    tree->start();
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Success);
    // Only the number is accepted: the enumerator's name as text is refused when the document
    // loads.
    EXPECT_NE(loadError({{"variables", {{{"name", "Mood"}, {"type", "SharedMood"}, {"value", "Hungry"}}}},
                         {"root", {{"type", "Probe"}}}})
                  .find("variable 'Mood': expected an integer"),
              std::string::npos);
}

// An empty Flag does not count as false, so the comparison fails even though false is what it is
// compared with. The Selector then tries the second task, whose parameters are both null, and that
// fails too.
TEST_F(BehaviourTest, CompareAndSetFailWithoutValues) {
    auto tree = instance(
        {{"variables", {{{"name", "Flag"}, {"type", "SharedBool"}}}},
         {"root",
          {{"type", "Selector"},
           {"children",
            {{{"type", "CompareSharedVariable"},
              {"params", {{"variable", {{"var", "Flag"}}}, {"value", false}}}},
             {{"type", "SetSharedVariable"}, {"params", {{"variable", nullptr}, {"value", nullptr}}}}}}}}});
    tree->start();
    tree->tick();
    EXPECT_EQ(tree->result(), TaskStatus::Failure);
    // Neither failed task may leave a value behind.
    EXPECT_FALSE(tree->variable<SharedBool>("Flag")->hasValue());
}
