#include "tests/game/stock/StockTestSupport.h"

#include "game/datatype/QVArchiveTypeGrillWorkingStatus.h"
#include "game/datatype/QVArchiveTypeGroupObjects.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/datatype/QVDataTypeIngredientType.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/QVPfStorageBase.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"

namespace stockregistrytest {
namespace {

using game::ObjectPoolManager;
using game::QVObjectPoolItemType;

class RecordsTest : public StockRegistryTest {
protected:
    // A stand-in parked in the pool under the pool item of its type, so a creation takes it.
    template <class T> T* parked(QVType type) {
        // Made with id 0, because the creation under test is what assigns the id from the record.
        T* object = make<T>(type, 0);
        // The machine group is filed under its pool item directly; the other types go through the
        // same mapping that parkedOf uses for counting. The item type is set before the return, as
        // the pool files the object by it.
        object->SetObjectItemType(type == QVType::InteractableGroup_PizzaMachine
                                      ? QVObjectPoolItemType::QVPfPizzaMachineGroup
                                      : ObjectPoolManager::PoolTypeOfInteractable(type));
        pool().ReturnObject(object);
        return object;
    }

    // A pizza station restored from the save, with a raw dough tray of the given room.
    FakeMachine* restoredStation(std::uint64_t id, int trayRoom = 8) {
        FakeMachine* machine = parked<FakeMachine>(QVType::PizzaMachine_PizzaMachine);
        auto* tray = machine->gameObject().addComponent<FakePrepTray>();
        tray->type = QVType::Ingredient_Dough;
        tray->capacity = trayRoom;
        machine->trays.push_back(FakeMachine::Tray{QVCookingStatus::Raw, tray});
        game::QVArchiveTypeMachineData record;
        record.ID = id;
        record.SelfType = QVType::PizzaMachine_PizzaMachine;
        // The drink is included on purpose: a pizza station must receive the pizza alone, which
        // the machine test checks.
        const std::vector<QVMenuType> menus{QVMenuType::PizzaCheese, QVMenuType::DrinkCola};
        // A non-fatal check, since the fatal gtest assertions cannot be used in a function that
        // returns a value. The null record passed first leaves the archive record as the source of
        // id and type.
        EXPECT_TRUE(
            stock().CreateNewMachineAt(nullptr, &record, glm::vec3(1, 0, 1), glm::quat(1, 0, 0, 0), &menus));
        return machine;
    }

    game::QVPfStorageContainer* pizzaRack() {
        return pool().PopupInteractableItem<game::QVPfStorageContainer>(QVType::StorageRackPizza_Pizza,
                                                                        nullptr);
    }

    std::size_t parkedOf(QVType type) {
        return pool().ParkedCount(ObjectPoolManager::PoolTypeOfInteractable(type));
    }
};

TEST_F(RecordsTest, ABoxIsNamedPlacedFilledAndOpenedAsSavedButFurnitureStaysClosed) {
    QVPfContainerBox* dough = box(QVType::ContainerBox_PizzaDough, QVType::Ingredient_Dough, 3, 2001, true);
    ASSERT_NE(dough, nullptr);
    EXPECT_EQ(dough->gameObject().name(), "ContainerBox_PizzaDough-2001");
    EXPECT_EQ(dough->ID(), 2001u);
    EXPECT_TRUE(dough->IsBoxOpened());
    EXPECT_TRUE(dough->IsValid());
    EXPECT_EQ(dough->ContainerBoxSpace()->GetCurrentOccupyCount(), 3);
    EXPECT_EQ(dough->GetCurrentContainingItemType(), QVType::Ingredient_Dough);
    EXPECT_EQ(stock().FindContainerBoxFor(2001), dough);

    // Asked to be open with the same flag as the dough box, so the different outcome comes from
    // the kind of box and content and not from the request.
    QVPfContainerBox* furniture =
        box(QVType::ContainerBox_BoxFurnitureSmall, QVType::StorageRackPizza_Pizza, 1, 2002, true);
    ASSERT_NE(furniture, nullptr);
    EXPECT_FALSE(furniture->IsBoxOpened()) << "furniture is never shown lying in an open box";
    EXPECT_EQ(furniture->ContainerBoxSpace()->GetCurrentOccupyCount(), 1);
}

TEST_F(RecordsTest, StockTheBoxRefusesGoesBackToThePoolAndTheBoxKeepsWhatFitted) {
    // An empty box made just to read its slot count, which keeps the test independent of how many
    // slots the box has.
    QVPfContainerBox* probe = box(QVType::ContainerBox_PizzaDough, QVType::Ingredient_Dough, 0, 2001);
    const int slots = probe->ContainerBoxSpace()->SlotCount();

    // Two units too many instead of one, to show the reuse: the first refused unit is parked,
    // taken out again for the second attempt and parked once more, so one ends up in the pool and
    // not two.
    QVPfContainerBox* full = box(QVType::ContainerBox_PizzaDough, QVType::Ingredient_Dough, slots + 2, 2002);
    EXPECT_EQ(full->ContainerBoxSpace()->GetCurrentOccupyCount(), slots);
    EXPECT_EQ(parkedOf(QVType::Ingredient_Dough), 1u) << "refused, parked, taken again and refused again";
    // Looks at active children, because a parked unit is switched off and does not count as left
    // lying.
    for (engine::Transform* child : stock().transform().children())
        EXPECT_FALSE(child->gameObject().getComponent<game::QVPfCookableObjectBase>() &&
                     child->gameObject().activeSelf())
            << "no refused unit is left lying under the registry";
}

TEST_F(RecordsTest, ABoxIdRegisteredAlreadyKeepsItsFirstBox) {
    QVPfContainerBox* first = doughBox(2001);
    QVPfContainerBox* second = doughBox(2001);
    // The second box is still created and returned; it is just not registered, so the lookup and
    // the count stay with the first. Placing an object under a used id behaves the other way round
    // and replaces the earlier one.
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(stock().FindContainerBoxFor(2001), first);
    EXPECT_EQ(stock().InteractableCount(), 1u);
}

TEST_F(RecordsTest, GroupMembersPackedInABoxTakeFreshIds) {
    auto* group = parked<FakeGroup>(QVType::InteractableGroup_PizzaMachine);
    auto* memberA = make<FakePlaced>(QVType::PizzaMachine_PizzaMachine, 7);
    auto* memberB = make<FakePlaced>(QVType::PizzaOvenMachine_PizzaOven, 8);
    group->setMembers({memberA, memberB});
    group->setType(QVType::InteractableGroup_PizzaMachine);

    QVPfContainerBox* packed =
        box(QVType::ContainerBox_BoxFurnitureSmall, QVType::InteractableGroup_PizzaMachine, 1, 2001);
    ASSERT_EQ(packed->ContainerBoxSpace()->GetCurrentOccupyCount(), 1);
    // The members started with ids 7 and 8, both below 1001, so passing these checks proves that
    // each was given a new id; the third check proves the new ids differ.
    EXPECT_GE(memberA->ID(), 1001u);
    EXPECT_GE(memberB->ID(), 1001u);
    EXPECT_NE(memberA->ID(), memberB->ID());
}

// One bad slot index fails the whole record. Slot 0 is valid and could be filled, yet the call
// returns null and nothing stays registered, so a caller never gets a half-restored rack.
TEST_F(RecordsTest, ARackRecordWithASlotTheRackLacksEndsUnregistered) {
    game::QVDataTypeInteractableInfo record;
    record.ItemID = 2001;
    record.SelfType = QVType::StorageRackPizza_Pizza;
    QVGameManagerStock::CompletedMenuSlots slots;
    slots[0].AddCompletedMenu(QVMenuType::PizzaCheese);
    slots[99].AddCompletedMenu(QVMenuType::PizzaCheese);
    EXPECT_EQ(
        stock().CreateOrAddMenuInStorageContainerAt(&record, &slots, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)),
        nullptr);
    EXPECT_EQ(stock().InteractableCount(), 0u);

    slots.remove(99);
    // A slot entry holding the None menu is accepted and adds nothing, unlike the entry for a slot
    // the rack does not have.
    slots[1].AddCompletedMenu(QVMenuType::None);
    game::QVPfStorageContainer* rack =
        stock().CreateOrAddMenuInStorageContainerAt(&record, &slots, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(stock()._GetInteractableItemOf(2001), rack);
    EXPECT_EQ(stock().FindExternalStorageToPopUp(QVMenuType::PizzaCheese), rack->GetStorageOf(0));
    // The same id leads back to the registered rack, and null slots are allowed when there is no
    // menu to add.
    EXPECT_EQ(
        stock().CreateOrAddMenuInStorageContainerAt(&record, nullptr, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)),
        rack)
        << "a registered rack is reused by id";
}

TEST_F(RecordsTest, AMachineIsPlacedGivenItsMenusAndRegisteredOnce) {
    FakeMachine* machine = restoredStation(4001);
    EXPECT_EQ(stock().Machine_Get(4001), machine);
    EXPECT_EQ(stock().MachineCountOf(QVType::PizzaMachine_PizzaMachine), 1u);
    EXPECT_TRUE(machine->interactable);
    EXPECT_EQ(machine->transform().position(), glm::vec3(1, 0, 1));
    // One entry per list handed to the machine. The station was offered a pizza and a drink, and
    // the single list holds the pizza alone.
    ASSERT_EQ(machine->possibleMenus.size(), 1u);
    EXPECT_EQ(machine->possibleMenus[0], (std::vector<QVMenuType>{QVMenuType::PizzaCheese}));

    game::QVArchiveTypeMachineData again;
    again.ID = 4001;
    again.SelfType = QVType::PizzaMachine_PizzaMachine;
    // An id already registered counts as success, but the machine is left as it was: no second
    // list of menus reaches it.
    EXPECT_TRUE(stock().CreateNewMachineAt(nullptr, &again, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr));
    EXPECT_EQ(machine->possibleMenus.size(), 1u);
    again.ID = 4002;
    // A new id with a table type, so the refusal is due to the type and not to a clash with 4001.
    again.SelfType = QVType::Table_TableAnd2Chair_1;
    EXPECT_FALSE(
        stock().CreateNewMachineAt(nullptr, &again, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr));
    // An empty list is a valid set of menus for a known machine; only the unknown id 4009 fails.
    EXPECT_TRUE(stock().SetPossibleMenuForMachine(4001, {}));
    EXPECT_FALSE(stock().SetPossibleMenuForMachine(4009, {}));
}

TEST_F(RecordsTest, AGroupRecordGivesEachMemberItsSavedIdAndRegistersItsMachines) {
    auto* group = parked<FakeGroup>(QVType::InteractableGroup_PizzaMachine);
    auto* station = make<FakeMachine>(QVType::PizzaMachine_PizzaMachine, 0);
    auto* oven = make<FakeMachine>(QVType::PizzaOvenMachine_PizzaOven, 0);
    group->setMembers({station, oven});
    game::QVArchiveTypeGroupObjects record;
    record.ID = 5001;
    record.SelfType = QVType::InteractableGroup_PizzaMachine;
    // Indexes follow the order given to setMembers: the station at 0 becomes 5002 and the oven at
    // 1 becomes 5003.
    record.SetObjectIDAtIndex(0, 5002);
    record.SetObjectIDAtIndex(1, 5003);

    ASSERT_TRUE(
        stock().CreateNewGroupObjectAt(nullptr, &record, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr));
    EXPECT_EQ(stock().GroupObject_Get(5001), group);
    EXPECT_EQ(stock().Machine_Get(5002), station);
    EXPECT_EQ(stock().Machine_Get(5003), oven);
    EXPECT_EQ(stock().MachineCountOf(QVType::PizzaOvenMachine_PizzaOven), 1u);
    EXPECT_TRUE(
        stock().CreateNewGroupObjectAt(nullptr, &record, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr));
    // The group and its two members make three entries, and restoring the same record a second
    // time adds none.
    EXPECT_EQ(stock().InteractableCount(), 3u);
    // An unused id, so that only the type, a single machine and not a group, can be the reason for
    // the refusal.
    record.ID = 5009;
    record.SelfType = QVType::PizzaMachine_PizzaMachine;
    EXPECT_FALSE(
        stock().CreateNewGroupObjectAt(nullptr, &record, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), nullptr));
}

TEST_F(RecordsTest, SavedUnitsGoIntoTheTraysAndAUnitNoTrayTakesGoesBackToThePool) {
    // The tray has room for one unit, so the first call below fills it and the second has nowhere
    // to put its dough.
    FakeMachine* machine = restoredStation(4001, 1);
    EXPECT_TRUE(stock().CreateNewIngredientInMachine(4001, QVCookingStatus::Raw, QVType::Ingredient_Dough));
    ASSERT_EQ(machine->pushedIngredients.size(), 1u);
    EXPECT_EQ(machine->pushedIngredients[0]->CookingStatus(), QVCookingStatus::Raw);
    EXPECT_EQ(machine->pushedIngredients[0]->transform().parent(), &stock().transform());

    // Counted after the first unit is in its tray. The increase by one relies on the pool having
    // no dough to offer: a unit taken from the pool and given back would leave the count
    // unchanged.
    const std::size_t parkedBefore = parkedOf(QVType::Ingredient_Dough);
    EXPECT_FALSE(stock().CreateNewIngredientInMachine(4001, QVCookingStatus::Raw, QVType::Ingredient_Dough));
    EXPECT_EQ(parkedOf(QVType::Ingredient_Dough), parkedBefore + 1) << "no stray unit left lying about";
    EXPECT_FALSE(stock().CreateNewIngredientInMachine(4009, QVCookingStatus::Raw, QVType::Ingredient_Dough));
}

TEST_F(RecordsTest, GrillContentAndStatusAreRestored) {
    FakeMachine* machine = restoredStation(4001);
    auto* grill = machine->gameObject().addComponent<FakeGrill>();
    // Grills can be set after the machine is registered, because the calls below find the machine
    // by its id and look at its grills at that moment.
    machine->grills = {grill};

    game::QVDataTypeIngredientType cooking(QVType::Ingredient_Cheese, QVCookingStatus::Cooking);
    // After the machine id come the grill index 0 and the point 2 on that grill. The start time
    // has to travel with the unit, otherwise the time it has already cooked would be lost on
    // loading.
    EXPECT_TRUE(stock().CreateNewCookingIngredientInMachine(4001, 0, 2, cooking));
    ASSERT_EQ(machine->grillPushes.size(), 1u);
    EXPECT_EQ(machine->grillPushes[0].point, 2);
    EXPECT_EQ(machine->grillPushes[0].object->CookingStatus(), QVCookingStatus::Cooking);
    EXPECT_EQ(machine->grillPushes[0].object->CookingStartTime(), cooking.CookingStartTime);
    // A default ingredient type names nothing to cook, so no unit is made for it.
    EXPECT_FALSE(stock().CreateNewCookingIngredientInMachine(4001, 0, 0, game::QVDataTypeIngredientType()));

    game::QVArchiveTypeGrillWorkingStatus status;
    // All three values are accepted, but the counters below end at one start and one completion,
    // which means None triggers neither.
    for (auto value : {game::QVInteractableType::QVGrillWorkingStatus::Working,
                       game::QVInteractableType::QVGrillWorkingStatus::Complete,
                       game::QVInteractableType::QVGrillWorkingStatus::None}) {
        status.WorkingStatus = value;
        EXPECT_TRUE(stock().SetGrillWorkingStatus(4001, 0, status));
    }
    EXPECT_EQ(grill->starts, 1);
    EXPECT_EQ(grill->completes, 1);
    // The status still holds None from the last round, which grill 0 accepted, so the failure
    // comes from the index: the machine has one grill, at 0.
    EXPECT_FALSE(stock().SetGrillWorkingStatus(4001, 1, status));
}

TEST_F(RecordsTest, APizzaOnTheSliceDeskAndFinishedMenusOnTheMachinesRacksAreRestored) {
    FakeMachine* machine = restoredStation(4001);
    ASSERT_TRUE(stock().CreateNewMenuToSliceInMachine(4001, QVMenuType::PizzaCheese));
    ASSERT_EQ(machine->slicePushes.size(), 1u);
    // The pizza reaches the slice desk inside a food wrapper and is already cooked, since
    // something waiting to be sliced has left the oven.
    game::QVPfFoodWrapper* wrapper = machine->slicePushes[0].first;
    EXPECT_FLOAT_EQ(machine->slicePushes[0].second, 0.0f);
    ASSERT_NE(wrapper->PeekFood(), nullptr);
    EXPECT_EQ(wrapper->PeekFood()->CookingStatus(), QVCookingStatus::Cooked);
    EXPECT_FALSE(stock().CreateNewMenuToSliceInMachine(4001, QVMenuType::DrinkCola));

    game::QVPfStorageContainer* rack = pizzaRack();
    // The rack is never registered; the machine just borrows its first storage as the place for
    // finished menus.
    machine->completedStorages = {rack->GetStorageOf(0)};
    // These calls report nothing, so the storage is inspected afterwards. The first fills slot 0,
    // the drink does not belong on a pizza rack, and index 3 points past the machine's single
    // storage.
    stock().CreateNewCompletedMenuInMachine(4001, 0, QVMenuType::PizzaCheese);
    stock().CreateNewCompletedMenuInMachine(4001, 0, QVMenuType::DrinkCola);
    stock().CreateNewCompletedMenuInMachine(4001, 3, QVMenuType::PizzaCheese);
    game::QVPfCookableObjectBase* menuObject = nullptr;
    int index = -1;
    EXPECT_TRUE(rack->GetStorageOf(0)->HasMenuInSpace(QVMenuType::PizzaCheese, menuObject, index));
    EXPECT_EQ(rack->GetStorageOf(0)->GetEmptyPushIndex(), 1) << "one box, the drink ignored";
}

} // namespace
} // namespace stockregistrytest
