/*
 * Checks where the guide line ends for several kinds of quest task, and when there must be no
 * line. A test brings the scene into the state the task is about, such as a box delivered, carried
 * or emptied, has the task lay its path, and compares the line's last point with a transform.
 * Asking for a path takes an explicit index, while the pick-up and drop notices carry none, so
 * tests that use them first advance the quest chain. The line is fetched from the task again after
 * each step, since a step may replace or remove it.
 */
#include "game/config/Define.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/interactable/QVPfTrashCan.h"
#include "game/map/store/StoreFixtureServices.h"
#include "tests/game/guide/GuideTaskSupport.h"

#include <glm/geometric.hpp>

namespace {

using namespace guidetest;
using QVTask = game::QVTaskType::QVTask;

class PathTargetTest : public ShippedStoreTest {
protected:
    void SetUp() override {
        ShippedStoreTest::SetUp();
        // The base set-up returns early on a fatal failure but control still comes back here,
        // where a missing store would be dereferenced.
        if (HasFatalFailure()) return;
        // The store's own counter and machines, registered as the store restore does.
        stock().Counter_Register(store()->CounterFront1());
        for (game::QVPfMachineBase* machine : run->findObjectsOfType<game::QVPfMachineBase>(true)) {
            stock().AddOrUpdateInstallableInventoryItem(machine, true, false);
            machine->SetPossibleMenu({QVMenuType::PizzaCheese});
        }
    }

    int firstTask(QVTask type) { return tables().TaskInfo->FindFirstTask(type); }
    game::QVPfGuideLineToTarget* line() { return TaskAccess::line(*task); }
    // With no line or no points, the result is a spot far from the store, so a comparison fails
    // cleanly instead of reading an empty list.
    glm::vec3 lineEnd() {
        return line() && !line()->Points().empty() ? line()->Points().back() : glm::vec3(-999.0f);
    }
    // The line ends at the walkable point nearest the destination, so near it on the floor.
    bool leadsTo(const engine::Transform* destination) {
        if (!line() || !destination) return false;
        const glm::vec3 d = destination->position();
        const glm::vec3 e = lineEnd();
        // Height is left out, since a transform may sit above the floor. An end 0.25 off in x and
        // 0.15 in z is about 0.29 away and passes; 0.3 and 0.1 give about 0.32 and fail.
        return glm::distance(glm::vec2(d.x, d.z), glm::vec2(e.x, e.z)) <= 0.31f;
    }
    // A null or unrelated component gives null, which leadsTo reports as false.
    engine::Transform* workingPointOf(engine::Component* facility) {
        auto* base = dynamic_cast<game::QVPfStaffOccupyFacilityBase*>(facility);
        return base ? base->GetStaffWorkingPoint() : nullptr;
    }
};

TEST_F(PathTargetTest, ACheckoutTaskOfThreeIsGuidedUntilItsFirstCheckoutCounts) {
    const int index = 27;
    const game::QVStaticTaskInfoData* row = tables().TaskInfo->TaskOf(index);
    // Pins the table row behind the fixed index, so a changed task table stops the test here and
    // not at a puzzling line check.
    ASSERT_TRUE(row && row->TaskType == QVTask::Task_CheckoutCustomer && row->TotalCount == 3);
    advanceTaskTo(index);

    TaskAccess::showPath(*task, index);
    ASSERT_NE(line(), nullptr);
    EXPECT_TRUE(leadsTo(workingPointOf(dynamic_cast<engine::Component*>(store()->CounterFront1()))));
    EXPECT_TRUE(line()->gameObject().transform().parent() == &task->transform()) << "held under the task";

    bool refresh = false;
    cityData()->Task().AddTaskClearCount(
        refresh, index, QVType::Counter_FrontDesk1, QVMenuType::None, QVStaffType::None,
        game::DescriptorElement::QVOrderAppServiceType::None, std::nullopt, true);
    // One of three checkouts is booked, so the task is still unfinished when the line goes. The
    // first count decides, not completion.
    ASSERT_EQ(cityData()->Task().GetTaskClearedCount(index), 1);
    // Kept before the next call, because the task lets go of the line there. The pointer can still
    // be read afterwards since the object is pooled, not destroyed.
    game::QVPfGuideLineToTarget* old = line();
    TaskAccess::showPath(*task, index);
    EXPECT_EQ(line(), nullptr);
    EXPECT_TRUE(old->IsObjectPooled()) << "the previous line went back to the pool";
}

TEST_F(PathTargetTest, TheStagingSwitchLaysNoLine) {
    game::Define::SetDebugMakeCreatives(true);
    TaskAccess::showPath(*task, 27);
    EXPECT_EQ(line(), nullptr);
    // The switch is static and outlives the test, so it must be turned off again. Laying the same
    // index afterwards proves that the switch, and not the row, held the line back.
    game::Define::SetDebugMakeCreatives(false);
    TaskAccess::showPath(*task, 27);
    EXPECT_NE(line(), nullptr);
}

TEST_F(PathTargetTest, RowsWithoutAPathAndUnknownIndicesLayNone) {
    // 999 and -1 test the lookup beyond both ends of the table, and the streamed index names the
    // one that failed.
    for (int index : {0, 4, 9, 999, -1}) {
        TaskAccess::showPath(*task, index);
        EXPECT_EQ(line(), nullptr) << index;
    }
}

TEST_F(PathTargetTest, ForAShelfTaskTheLineFollowsTheBoxThePlayerCarries) {
    const int index = firstTask(QVTask::Task_PlaceStockOnShelf);
    const game::QVStaticTaskInfoData* row = tables().TaskInfo->TaskOf(index);
    ASSERT_TRUE(row && row->TargetInteractableType == QVType::Ingredient_Dough);
    advanceTaskTo(index);
    ASSERT_NE(deliverBox(QVType::Ingredient_Dough), nullptr);
    // The line leads to the first dough box: the new city's free one, which the restore put in the scene.
    game::QVPfContainerBox* box = stock().FindContainerBoxWith(QVType::Ingredient_Dough);
    ASSERT_NE(box, nullptr);

    task->NotifyInteractableObjectDropped(box);
    ASSERT_NE(line(), nullptr);
    EXPECT_TRUE(leadsTo(&box->transform())) << "to a box of the target type";

    // The hands change before the notice goes out, so the task finds the box already held when it
    // chooses the destination.
    PlayerAccess::hold(*player(), box);
    task->NotifyInteractableObjectPickedUp(box);
    // The expected machine is looked up with the row's own flag, so the test does not depend on
    // which machine that is.
    game::IQVPfMachineBase* machine =
        stock().FindMachineToFillWith(game::QVInteractableType::QVCookingStatus::Raw,
                                      QVType::Ingredient_Dough, row->FindTotalyEmptyStorageOnPlaceStock);
    ASSERT_NE(machine, nullptr);
    auto* facility = dynamic_cast<game::QVPfStaffOccupyFacilityBase*>(machine);
    ASSERT_NE(line(), nullptr);
    // Filling leads to the visiting point, whereas checkout and baking lead to the working point.
    EXPECT_TRUE(leadsTo(facility->GetStaffVisitingPoint())) << "to the machine it fills";

    PlayerAccess::hold(*player(), nullptr);
    task->NotifyInteractableObjectDropped(box);
    EXPECT_TRUE(leadsTo(&box->transform())) << "back to the box";

    // Something other than a box changes nothing.
    game::QVPfGuideLineToTarget* current = line();
    task->NotifyInteractableObjectPickedUp(player());
    task->NotifyInteractableObjectPickedUp(nullptr);
    // The player is an object but no box, and null is no object; after both notices the task must
    // still hold the same line.
    EXPECT_EQ(line(), current);
}

TEST_F(PathTargetTest, ForAFurnitureTaskHoldingTheRightBoxRemovesTheLine) {
    const int index = firstTask(QVTask::Task_PlaceFurniture);
    // The index becomes an unsigned subscript below, where a negative one would wrap to a huge
    // value.
    ASSERT_GT(index, 0);
    // The shipped rows draw no line and ask for machines whose templates come with the kitchen's content;
    // a row with a line and any stock box shows the rule.
    game::QVStaticTaskInfoData& row =
        game::QVStaticData::Instance()->TaskInfo->_tasks[static_cast<std::size_t>(index)];
    row.TargetInteractableType = QVType::Ingredient_Cheese;
    row.ShowPathToDestination = true;
    advanceTaskTo(index);
    game::QVPfContainerBox* box = deliverBox(QVType::Ingredient_Cheese);
    ASSERT_NE(box, nullptr);

    TaskAccess::showPath(*task, index);
    // Shows that a line existed first, so the null after the pick-up is a removal.
    EXPECT_TRUE(leadsTo(&box->transform()));
    PlayerAccess::hold(*player(), box);
    task->NotifyInteractableObjectPickedUp(box);
    // Unlike the shelf task, carrying the box does not lead on to a second destination.
    EXPECT_EQ(line(), nullptr);
}

TEST_F(PathTargetTest, BakingTasksLeadToTheOvenAndServingToItsTable) {
    const int bake = firstTask(QVTask::Task_BakePizza);
    TaskAccess::showPath(*task, bake);
    game::IQVPfMachineBase* oven = nullptr;
    // The oven is searched from the player's position, so the player must not move between laying
    // the line and this lookup.
    ASSERT_TRUE(
        stock().FindNearestMachine(player()->GetPosition(), QVType::PizzaOvenMachine_PizzaOven, oven));
    EXPECT_TRUE(leadsTo(workingPointOf(dynamic_cast<engine::Component*>(oven))));

    // The set-up registers the front counter and the machines but not this table, so the test does
    // it before asking for the path.
    stock().MenuServeTable_Register(store()->MenuServeTableFront());
    TaskAccess::showPath(*task, firstTask(QVTask::Task_ServeCustomer));
    EXPECT_TRUE(leadsTo(workingPointOf(dynamic_cast<engine::Component*>(store()->MenuServeTableFront()))));
}

TEST_F(PathTargetTest, ATrashTaskLeadsAnEmptyBoxToThePlayersNearestCan) {
    const int index = firstTask(QVTask::Task_TrashEmptyContainerBox);
    ASSERT_GT(index, 0);
    game::QVPfContainerBox* box = deliverBox(QVType::Ingredient_Dough);
    ASSERT_NE(box, nullptr);
    // Popping ends at null, when the box is empty. Each item taken out is switched off so that it
    // does not stay active in the scene.
    while (auto* item = box->ContainerBoxSpace()->PopupInventoryItem(nullptr))
        item->gameObject().setActive(false);
    ASSERT_TRUE(box->IsEmptyBox());

    TaskAccess::showPath(*task, index);
    EXPECT_TRUE(leadsTo(&box->transform())) << "first fetch the empty box";

    PlayerAccess::hold(*player(), box);
    // The shipped store's outdoor cans are the player's.
    game::QVPfTrashCanBase* can = stock().FindNearestTrashCan(player()->GetPosition(), true, false);
    ASSERT_NE(can, nullptr);
    // The same index now gives another destination; what changed in between is the player's hands.
    TaskAccess::showPath(*task, index);
    EXPECT_TRUE(leadsTo(can->GetStaffWorkingPoint())) << "then carry it to the can";
}

} // namespace
