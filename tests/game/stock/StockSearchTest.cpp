/*
 * Checks which object the stock registry hands out when staff or customers search for a counter,
 * box, machine, seat or trash can. Each test builds doubles, registers them in a deliberate order
 * and compares the answer by pointer, because registration order settles most ties. Several
 * searches also change what they find: a box becomes reserved, a chair becomes occupied. The
 * expectations inside one test therefore build on each other and cannot be reordered freely. Saved
 * ingredient amounts live in the city data, apart from the counts held by the fake trays.
 */
#include "tests/game/stock/StockTestSupport.h"

#include "engine/platform/Random.h"
#include "game/archive/ArchiveCityDataStockMachine.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/map/interactable/QVPfTrashCan.h"

#include <set>

namespace stockregistrytest {
namespace {

class SearchTest : public StockRegistryTest {
protected:
    // The wait line and the open flag are set before Counter_Register, so the registry never sees
    // a half-built desk. `occupied` is the queue length that the visit search compares.
    FakeStockCounter* counter(QVType type, std::uint64_t id, int occupied, bool full = false,
                              bool opened = true) {
        FakeStockCounter* desk = make<FakeStockCounter>(type, id);
        auto* line = desk->gameObject().addComponent<FakeWaitLine>();
        line->occupied = occupied;
        line->full = full;
        desk->setWaitLine(line);
        desk->opened = opened;
        stock().Counter_Register(desk);
        return desk;
    }
    // Uses make and registers by hand, where placed would register the machine before its wait
    // line was attached.
    FakeMachine* drinkMachine(std::uint64_t id, int waiting) {
        FakeMachine* machine = make<FakeMachine>(QVType::DrinkMachine_Drink, id);
        auto* line = machine->gameObject().addComponent<FakeWaitLine>();
        line->waiting = waiting;
        machine->setWaitLine(line);
        stock().AddOrUpdateInstallableInventoryItem(machine, true, false);
        return machine;
    }
    // `forPlayer` chooses which of the registry's two can lists receives the can; the two flags of
    // FindNearestTrashCan choose among the same lists.
    game::QVPfTrashCanBase* can(glm::vec3 position, bool forPlayer) {
        engine::GameObject* object = engine().createObject("Can");
        object->transform().setPosition(position);
        auto* trashCan = object->addComponent<game::QVPfTrashCan>();
        if (forPlayer)
            stock().RegisterTrashCanForPlayer(trashCan);
        else
            stock().RegisterIndoorTrashCan(trashCan);
        return trashCan;
    }
    // Writes raw units into the saved city data and leaves the trays of the fake machine alone.
    // The first call for a machine adds the record that PushIngredient writes to, and later calls
    // reuse it. A failed ASSERT_TRUE only leaves this helper; the calling test carries on.
    void rawStock(std::uint64_t machineID, QVType type, int count) {
        game::ArchiveCityDataStockMachine& machines = city().StockMachine();
        if (!machines.MachineOf(machineID)) {
            auto record = std::make_shared<game::QVArchiveTypeMachineData>();
            record->ID = machineID;
            record->SelfType = QVType::PizzaMachine_PizzaMachine;
            machines.AddOrUpdateMachine(record, false);
        }
        ASSERT_TRUE(machines.PushIngredient(machineID, QVCookingStatus::Raw, type, count, false));
    }
    FakeCustomer customer;
};

// ---- counters ----

TEST_F(SearchTest, ACustomerQueuesAtTheShortestOpenLineAndTheFirstOfEqualLines) {
    // With nothing registered the search answers null. Then both desks have two in line, so the
    // first registered wins until it closes. The kiosk, with one in line, beats the remaining desk
    // although its own flag says closed.
    EXPECT_EQ(stock().Counter_GetCounterForCustomerToVisit(), nullptr);
    FakeStockCounter* front1 = counter(QVType::Counter_FrontDesk1, 11, 2);
    FakeStockCounter* front2 = counter(QVType::Counter_FrontDesk2, 12, 2);
    EXPECT_EQ(stock().Counter_GetCounterForCustomerToVisit(), front1);
    front1->opened = false;
    EXPECT_EQ(stock().Counter_GetCounterForCustomerToVisit(), front2) << "a closed desk is never a candidate";
    FakeStockCounter* kiosk = counter(QVType::Kiosk_Kiosk, 2001, 1, false, false);
    EXPECT_EQ(stock().Counter_GetCounterForCustomerToVisit(), kiosk) << "a kiosk needs no open flag";
}

TEST_F(SearchTest, AFullLineIsNeitherVisitedNorCountedEvenWithAPendingCustomer) {
    // The full desk has the shortest queue, 0 against 3 and 4, so it would win if fullness were
    // not checked first.
    FakeStockCounter* full = counter(QVType::Counter_FrontDesk1, 11, 0, true);
    FakeStockCounter* open = counter(QVType::Counter_FrontDesk2, 12, 3);
    counter(QVType::Kiosk_Kiosk, 2001, 4);
    full->pending = &customer;
    open->pending = &customer;
    EXPECT_EQ(stock().Counter_GetCounterForCustomerToVisit(), open);
    // The count is of counters with a pending customer, not of people in line: the kiosk has four
    // waiting but nobody pending, and the full desk is left out, which leaves one.
    EXPECT_EQ(stock().Counter_GetCustomerCountWaitInCounter(), 1);
    EXPECT_EQ(stock().Counter_GetCountersForCustomerPending(), (std::vector<game::IQVPfCounterBase*>{open}));
}

// ---- the clerk's box ----

TEST_F(SearchTest, WithTheMostNeededRuleOffClerksInTurnGetTheFirstUnreservedBoxOfEachNeededType) {
    // With this rule off, boxes are taken in registration order and the saved amounts play no
    // part.
    staffInfo()._stockClerk_PickupMostNeededBoxFirst = false;
    station(2001, {QVType::Ingredient_Dough, QVType::Ingredient_Cheese});
    // Registered first on purpose: it has to be passed over because the station has no pepperoni
    // tray.
    box(QVType::ContainerBox_Pepperoni, QVType::Ingredient_Pepperoni, 2, 3000);
    QVPfContainerBox* cheese = cheeseBox(3001);
    QVPfContainerBox* dough1 = doughBox(3002);
    QVPfContainerBox* dough2 = doughBox(3003);
    FakeClerk* first = clerk();
    FakeClerk* second = clerk();

    // Cheese wins by being registered before the dough boxes, even though the station lists its
    // dough tray first.
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(first, false, false), cheese);
    EXPECT_TRUE(cheese->IsBoxReserved());
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(second, false, false), dough1);
    // The same clerk asking again gets another box, since the one handed out before stays
    // reserved.
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(second, false, false), dough2);
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(second, false, false), nullptr)
        << "no machine takes pepperoni, nothing is empty and no shelf has room";
    // Four searches ran but only three found a box, so a failed search tells the staff registry
    // nothing. The assert also guards the index below.
    ASSERT_EQ(staff().registered.size(), 3u);
    EXPECT_EQ(staff().registered[0],
              std::make_pair(static_cast<game::IQVPfNPCStaffBase*>(first), QVType::Ingredient_Cheese));
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(nullptr, false, false), nullptr);
}

TEST_F(SearchTest, TheMostNeededBoxIsDoughOrSauceFirstThenTheFewestSavedUnitsWithTiesInOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<QVType, QVType>> boxes; // box type, item
        std::vector<std::pair<QVType, int>> stock;
        // Index into `boxes` of the one that must be chosen.
        std::size_t expected;
    };
    // In the first case dough has 9 units saved and cheese none, yet the dough box at index 1
    // wins. In the second, 1 pepperoni is fewer than 3 cheese, so index 1 again. In the third both
    // amounts are 0 and the earlier box, index 0, is kept.
    const Case cases[] = {
        {"dough before cheese whatever the stock",
         {{QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese},
          {QVType::ContainerBox_PizzaDough, QVType::Ingredient_Dough}},
         {{QVType::Ingredient_Dough, 9}},
         1},
        {"fewest units first",
         {{QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese},
          {QVType::ContainerBox_Pepperoni, QVType::Ingredient_Pepperoni}},
         {{QVType::Ingredient_Cheese, 3}, {QVType::Ingredient_Pepperoni, 1}},
         1},
        {"equal units keep registration order",
         {{QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese},
          {QVType::ContainerBox_Pepperoni, QVType::Ingredient_Pepperoni}},
         {},
         0},
    };
    // One running number serves machines and boxes: case one uses 4001 for its machine and 4002
    // and 4003 for its boxes, and case two starts at 4004. A new machine id also means a new saved
    // record, so units pushed for one case do not count in the next.
    std::uint64_t id = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tie case expects its own first box, so boxes of earlier cases must be gone. The
        // cheese box that case one did not pick would otherwise still be unreserved and ahead in
        // order.
        stock().Cleanup();
        const std::uint64_t machineID = ++id;
        station(machineID,
                {QVType::Ingredient_Dough, QVType::Ingredient_Cheese, QVType::Ingredient_Pepperoni});
        for (const auto& [type, count] : c.stock)
            rawStock(machineID, type, count);
        std::vector<QVPfContainerBox*> boxes;
        for (const auto& [boxType, item] : c.boxes)
            boxes.push_back(box(boxType, item, 1, ++id));
        EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(clerk(), false, false), boxes[c.expected]);
    }
}

TEST_F(SearchTest, ThePriorityChoiceComesFromTheStaffRegistryWhichIsAskedWithTheOrderedBoxes) {
    station(2001, {QVType::Ingredient_Dough, QVType::Ingredient_Cheese});
    QVPfContainerBox* cheese = cheeseBox(3001);
    QVPfContainerBox* dough = doughBox(3002);
    // The last argument brings in the staff registry. RecordingStaff answers null while `priority`
    // is unset, and the search then falls back to the head of its ordered list.
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(clerk(), false, true), dough)
        << "a registry that prefers none leaves the first box";
    ASSERT_EQ(staff().asked.size(), 1u);
    // The candidates arrive already sorted by need, dough before cheese, although cheese was
    // registered first.
    EXPECT_EQ(staff().asked[0], (std::vector<QVPfContainerBox*>{dough, cheese}));

    // Taking the last candidate gives cheese whether or not the dough box handed out above is
    // still in the list.
    staff().priority = [](const std::vector<QVPfContainerBox*>& candidate) { return candidate.back(); };
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(clerk(), false, true), cheese);
    EXPECT_TRUE(cheese->IsBoxReserved());
}

TEST_F(SearchTest, AnEmptyBoxIsReservedAndALooseBoxIsOfferedOnlyWhileAShelfHasRoom) {
    // No machine is registered in this test, so no box is needed for filling and only the
    // empty-box and shelf rules can produce an answer.
    QVPfContainerBox* near = cheeseBox(3001);
    QVPfContainerBox* far = cheeseBox(3002);
    near->transform().setPosition(glm::vec3(1, 0, 0));
    far->transform().setPosition(glm::vec3(9, 0, 0));
    QVPfContainerBox* empty = box(QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese, 0, 3003);
    FakeClerk* worker = clerk();
    EXPECT_EQ(stock().FindContainerBoxWith(QVType::Ingredient_Cheese), near);
    EXPECT_EQ(stock().FindContainerBoxWith(QVType::Ingredient_Dough), nullptr);
    EXPECT_EQ(stock().FindEmptyContainerBoxWith(), empty);
    EXPECT_EQ(stock().FindBoxStorageToFill(), nullptr);

    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(worker, true, false), empty);
    EXPECT_TRUE(empty->IsBoxReserved());
    EXPECT_TRUE(staff().registered.empty()) << "an empty box is not told to the staff registry";
    // The empty box is now reserved, and the two filled ones have nowhere to go.
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(worker, true, false), nullptr) << "no shelf";

    QVPfBoxStorageContainer* boxShelf = shelf(3100);
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(worker, true, false), near);
    // Unlike a box fetched for a machine or an empty one, a box offered for shelving is not
    // reserved by the search.
    EXPECT_FALSE(near->IsBoxReserved());
    // Once stored, the near box is no longer loose, so the next search has to move on to the far
    // one.
    ASSERT_TRUE(boxShelf->GetStorageOf(0)->AddBox(near, false));
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(worker, true, false), far)
        << "the only loose box left";
    // Starts at 1 because storage 0 already holds the near box. Each new box goes straight onto
    // the shelf, so the far box is still loose at the end and the null answer comes from the lack
    // of room.
    for (int i = 1; i < boxShelf->GetStorageCount(); ++i)
        boxShelf->GetStorageOf(i)->AddBox(cheeseBox(3200 + static_cast<std::uint64_t>(i)), false);
    EXPECT_EQ(stock().FindContainerBoxForStockClerkToCarry(worker, true, false), nullptr)
        << "the shelf is full";
}

// ---- machines ----

TEST_F(SearchTest, AMachineToFillLeavesRoomForUnitsPendingOnThePizzaBoard) {
    struct Case {
        int inTray;
        int pending;
        bool dontCheckSpace;
        bool found;
    };
    // Station trays hold 8. With 5 in the tray and 2 pending, 7 are spoken for and one more fits;
    // with 3 pending the sum is 8 and the machine is refused. `dontCheckSpace` skips that sum, so
    // even a tray with 8 in it is found.
    const Case cases[] = {
        {5, 2, false, true},  {5, 3, false, false}, {5, 3, true, true},
        {8, 0, false, false}, {8, 0, true, true},
    };
    FakeMachine* machine = station(2001, {QVType::Ingredient_Dough});
    // The machine keeps its trays by base type; the cast reaches the fake's writable count, so one
    // machine can serve every row.
    auto* tray = dynamic_cast<FakePrepTray*>(machine->trays[0].tray);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inTray << " in tray, " << c.pending << " pending");
        tray->count = c.inTray;
        machine->pending[QVType::Ingredient_Dough] = c.pending;
        EXPECT_EQ(stock().FindMachineToFillWith(QVCookingStatus::Raw, QVType::Ingredient_Dough,
                                                c.dontCheckSpace) != nullptr,
                  c.found);
    }
    // The station's trays are all raw, so a cooked search fails even when space is ignored.
    EXPECT_EQ(stock().FindMachineToFillWith(QVCookingStatus::Cooked, QVType::Ingredient_Dough, true),
              nullptr);
}

TEST_F(SearchTest, MachineLookupsTakeTheFirstOrTheStrictlyNearest) {
    FakeMachine* station1 = station(2001, {QVType::Ingredient_Dough});
    FakeMachine* oven = placed<FakeMachine>(QVType::PizzaOvenMachine_PizzaOven, 2002, glm::vec3(4, 0, 0));
    FakeMachine* station2 = placed<FakeMachine>(QVType::PizzaMachine_PizzaMachine, 2003, glm::vec3(2, 0, 0));
    for (FakeMachine* m : {station1, oven, station2})
        m->cookable = {QVMenuType::PizzaCheese};
    game::IQVPfMachineBase* found = nullptr;
    // Passing true prefers an oven over the station registered before it; passing false takes the
    // first machine able to cook the menu.
    EXPECT_TRUE(stock().FindMachineToCook(QVMenuType::PizzaCheese, true, found));
    EXPECT_EQ(found, oven);
    EXPECT_TRUE(stock().FindMachineToCook(QVMenuType::PizzaCheese, false, found));
    EXPECT_EQ(found, station1);
    EXPECT_FALSE(stock().FindMachineToCook(QVMenuType::None, false, found));
    // A failed search clears the output instead of leaving the previous machine in it.
    EXPECT_EQ(found, nullptr);

    // The stations stand at x 0 and x 2. From x 1 both are 1 away and the first is kept; from x
    // 1.5 the distances are 1.5 and 0.5, so the second wins.
    EXPECT_TRUE(stock().FindNearestMachine(glm::vec3(1, 0, 0), QVType::PizzaMachine_PizzaMachine, found));
    EXPECT_EQ(found, station1) << "equally near: the first";
    EXPECT_TRUE(stock().FindNearestMachine(glm::vec3(1.5f, 0, 0), QVType::PizzaMachine_PizzaMachine, found));
    EXPECT_EQ(found, station2);
    EXPECT_FALSE(stock().FindNearestMachine(glm::vec3(0.0f), QVType::FryerMachine_Fryer, found));

    game::IQVPfPrepTrayBase* tray = nullptr;
    EXPECT_FALSE(stock().FindMachinePreparationTryToPopupIngredient(QVCookingStatus::Raw,
                                                                    QVType::Ingredient_Dough, found, tray));
    // Taking an ingredient out needs at least one unit in a matching tray, so the same search
    // succeeds once the count is 1.
    dynamic_cast<FakePrepTray*>(station1->trays[0].tray)->count = 1;
    EXPECT_TRUE(stock().FindMachinePreparationTryToPopupIngredient(QVCookingStatus::Raw,
                                                                   QVType::Ingredient_Dough, found, tray));
    EXPECT_EQ(tray, station1->trays[0].tray);
}

// ---- tables ----

TEST_F(SearchTest, ASingleTableIsTriedWithoutAShuffleAndAMovedTableNeverSeats) {
    FakeTable* table = placed<FakeTable>(QVType::Table_TableAnd2Chair_1, 2001);
    // A copy of the generator's state. If seating had drawn even once, the engine's next number
    // would no longer match the next number of the copy.
    const engine::Random before = engine().random();
    game::IQVPfTableBase* seat = nullptr;
    int chair = -1;
    ASSERT_TRUE(stock().TryOccupyTableByCustomer(&customer, seat, chair));
    EXPECT_EQ(seat, table);
    EXPECT_EQ(chair, 0);
    engine::Random expected = before;
    EXPECT_EQ(engine().random().nextUInt(), expected.nextUInt()) << "no draw for one table";

    table->SetIsRelocating(true);
    EXPECT_FALSE(stock().TryOccupyTableByCustomer(&customer, seat, chair));
    EXPECT_EQ(seat, nullptr);
    EXPECT_EQ(chair, -1);
    // Still 1 from the first seating: a table being moved is skipped before it is asked for a
    // chair.
    EXPECT_EQ(table->seatAttempts, 1);
    EXPECT_EQ(stock().GetEmptyTableChairCountForCustomer(true), 1) << "a moved table still counts its chairs";
    EXPECT_TRUE(stock().HasEmptyTableChairForCustomer(true));
    // Leaving works while the table is still marked as moving, and the free chairs go from 1 back
    // to 2.
    stock().UnoccupyCustomerFromTable(table, 0, &customer);
    EXPECT_EQ(stock().GetEmptyTableChairCountForCustomer(true), 2);
}

TEST_F(SearchTest, CustomersFillEveryTableAndBussersCleanOnlyChairsTheyMayTake) {
    FakeTable* a = placed<FakeTable>(QVType::Table_TableAnd2Chair_1, 2001);
    FakeTable* b = placed<FakeTable>(QVType::Table_TableAnd2Chair_1, 2002);
    std::set<game::IQVPfTableBase*> used;
    // Two tables with two chairs each need exactly four seatings. The set checks that both tables
    // were used without depending on the order in which they were tried.
    for (int i = 0; i < 4; ++i) {
        game::IQVPfTableBase* seat = nullptr;
        int chair = -1;
        ASSERT_TRUE(stock().TryOccupyTableByCustomer(&customer, seat, chair));
        used.insert(seat);
    }
    EXPECT_EQ(used.size(), 2u);
    EXPECT_FALSE(stock().HasEmptyTableChairForCustomer(true));

    // Table a is registered first and has a chair to clean, but refuses staff, so the search must
    // go on to b.
    a->chairToClean = 1;
    a->staffCanOccupy = false;
    b->chairToClean = 0;
    game::IQVPfTableBase* table = nullptr;
    int chair = -1;
    ASSERT_TRUE(stock().FindTableToClean(table, chair));
    EXPECT_EQ(table, b);
    EXPECT_EQ(chair, 0);
    // With b moving and a refusing staff nothing is left, and the chair output is reset to -1.
    b->SetIsRelocating(true);
    EXPECT_FALSE(stock().FindTableToClean(table, chair));
    EXPECT_EQ(chair, -1);
}

// ---- drink machines and trash cans ----

TEST_F(SearchTest, TheLeastBusyDrinkMachineWinsAndATieIsDrawnEachTime) {
    EXPECT_EQ(stock().TryToFindDrinkMachineForCustomer(&customer), nullptr);
    FakeMachine* busy = drinkMachine(2001, 3);
    FakeMachine* calm1 = drinkMachine(2002, 1);
    FakeMachine* calm2 = drinkMachine(2003, 1);
    placed<FakeMachine>(QVType::DrinkMachine_Drink, 2004); // no wait line
    std::set<game::IQVPfMachineBase*> chosen;
    // Both calm machines must turn up. If the draw is even, one of them staying unseen for 40
    // rounds has a chance of 1 in 2^39.
    for (int i = 0; i < 40; ++i)
        chosen.insert(stock().TryToFindDrinkMachineForCustomer(&customer));
    EXPECT_EQ(chosen, (std::set<game::IQVPfMachineBase*>{calm1, calm2}));
    EXPECT_FALSE(chosen.contains(busy));
    EXPECT_EQ(stock().TryToFindDrinkMachineForCustomer(nullptr), nullptr);
}

TEST_F(SearchTest, TheNearestTrashCanWinsOnlyWhenStrictlyNearerWithThePlayersCansFirst) {
    EXPECT_EQ(stock().FindNearestTrashCan(glm::vec3(0.0f), true, true), nullptr);
    game::QVPfTrashCanBase* outdoor = can(glm::vec3(2, 0, 0), true);
    game::QVPfTrashCanBase* indoor = can(glm::vec3(-2, 0, 0), false);
    game::QVPfTrashCanBase* nearIndoor = can(glm::vec3(0, 0, 1), false);
    // With both flags off neither list is searched, so the answer is null despite three registered
    // cans.
    EXPECT_EQ(stock().FindNearestTrashCan(glm::vec3(0.0f), false, false), nullptr);
    // From z -3 the outdoor and first indoor cans are both about 3.61 away and the near one is 4,
    // so the tie goes to the player's list.
    EXPECT_EQ(stock().FindNearestTrashCan(glm::vec3(0, 0, -3), true, true), outdoor) << "equal: the player's";
    EXPECT_EQ(stock().FindNearestTrashCan(glm::vec3(0.0f), true, true), nearIndoor);
    // From x -1 the distances are 3 to the outdoor can, 1 to the first indoor can and about 1.41
    // to the other. The player's list alone gives the can at 3, the indoor list alone the one at
    // 1.
    EXPECT_EQ(stock().FindNearestTrashCan(glm::vec3(-1, 0, 0), true, false), outdoor);
    EXPECT_EQ(stock().FindNearestTrashCan(glm::vec3(-1, 0, 0), false, true), indoor);
}

} // namespace
} // namespace stockregistrytest
