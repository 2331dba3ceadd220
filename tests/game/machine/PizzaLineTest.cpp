/*
 * Runs a pizza from the ingredient trays of a station, through its oven and slice desk, to a box
 * on the completed rack. Before each PizzaLineTest case the fixture builds a group and stocks four
 * raw trays, and the cases then act by taps and by letting simulated time pass. Nearly every step
 * is checked twice, once on the objects in the world and once on the counts in the city's stock
 * save, because the two change at different moments. Two cases make world and save disagree on
 * purpose to show what a refused board leaves behind. The last case looks at the store prefab
 * instead of a built group.
 */
#include "tests/game/machine/MachineTestSupport.h"

#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"

namespace machinetest {
namespace {

// Gives each test a station and oven from makeGroup, with dough, tomato sauce, cheese and
// pepperoni holding at least one unit each. That covers the cheese pizza used throughout, which
// takes one dough, one sauce and two cheese.
class PizzaLineTest : public MachineTest {
protected:
    // The order matters: the loop dereferences station, so the group has to exist before the trays
    // are filled. A failed assertion here makes the framework skip the test body.
    void SetUp() override {
        MachineTest::SetUp();
        makeGroup();
        for (QVType type : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce,
                            QVType::Ingredient_Cheese, QVType::Ingredient_Pepperoni})
            ASSERT_GT(fill(*station, type), 0);
    }

    // Index 0 is the one ready rack of the shipped group, whose storage count is checked below.
    game::QVPfStorageBase* readyRack() { return oven->ReadyToCookMenuStorage_GetStorageOf(0); }

    // A cheese pizza assembled by the player and set on the oven's rack.
    void assembleCheesePizza() {
        // The station is still occupied when this helper returns. The callers go on to occupy the
        // oven with the same player.
        ASSERT_TRUE(station->Occupy(&player));
        station->_OnButtonChooseMenuToCook(QVMenuType::PizzaCheese);
        for (QVType type : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce,
                            QVType::Ingredient_Cheese, QVType::Ingredient_Cheese})
            tapTray(type);
        // The fourth unit starts a timed check, and the finished board has to reach the rack after
        // it. Two seconds cover both.
        runSeconds(2.0);
    }
};

// Pins the layout that the other tests rely on: grill index 0, four oven points and a single ready
// rack. A changed prefab shows up here first.
TEST_F(PizzaLineTest, TheShippedGroupConnectsItsStationToItsOven) {
    EXPECT_EQ(station->ConnectedPizzaOven(), oven);
    EXPECT_EQ(station->PrepTrayList().size(), 12u);
    EXPECT_EQ(oven->Grill_GetGrillCount(), 1);
    EXPECT_EQ(oven->OvenOven()->GetMaxGrillPointCount(), 4);
    EXPECT_EQ(oven->OvenOven()->GrillIndex, 0);
    EXPECT_EQ(oven->ReadyToCookMenuStorageContainer()->GetStorageCount(), 1);
    EXPECT_EQ(oven->CompletedMenuStorageContainer()->GetStorageCount(), 2);
    // Every tray a possible pizza uses is unlocked; a tray of a recipe no menu needs stays locked.
    EXPECT_TRUE(station->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_Cheese)->IsUnlocked());
    EXPECT_FALSE(station->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_BBQSauce)->IsUnlocked());
    // After filling, the saved count and the units in the tray must agree, or the differences
    // measured in the later tests would mean nothing.
    EXPECT_EQ(saved(StationID, QVType::Ingredient_Dough),
              station->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_Dough)
                  ->GetContainingIngredientCount());
}

TEST_F(PizzaLineTest, APizzaGoesFromTheTraysThroughTheOvenToABoxOnTheRack) {
    // The stock is read before the first tap, so the checks further down compare differences and
    // do not depend on how much the fill put in.
    const int dough = saved(StationID, QVType::Ingredient_Dough);
    const int sauce = saved(StationID, QVType::Ingredient_TomatoSauce);
    const int cheese = saved(StationID, QVType::Ingredient_Cheese);

    ASSERT_TRUE(station->Occupy(&player));
    station->_OnButtonChooseMenuToCook(QVMenuType::PizzaCheese);
    EXPECT_EQ(station->CookingPizzaType(), QVMenuType::PizzaCheese);
    ASSERT_NE(station->WorkingDesk()->PeekPizzaWorkingBoard(), nullptr);
    for (QVType type : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese,
                        QVType::Ingredient_Cheese})
        tapTray(type);
    EXPECT_EQ(placed(), 4);
    EXPECT_TRUE(station->IsCheckPending());
    // Units on the board stay in the saved stock until the pizza is completed.
    EXPECT_EQ(saved(StationID, QVType::Ingredient_Cheese), cheese);
    // Pending units are counted apart from the stock. With n cheese saved, the save still says n
    // and the board says 2; only after the check does the save drop to n - 2.
    EXPECT_EQ(station->WorkingDesk_GetPendingIngredientCount(QVType::Ingredient_Cheese), 2);
    runSeconds(2.0);
    EXPECT_EQ(station->CookingPizzaType(), QVMenuType::None);
    EXPECT_EQ(saved(StationID, QVType::Ingredient_Dough), dough - 1);
    EXPECT_EQ(saved(StationID, QVType::Ingredient_TomatoSauce), sauce - 1);
    EXPECT_EQ(saved(StationID, QVType::Ingredient_Cheese), cheese - 2);
    // The finished board is booked under the oven's id, although it was assembled at the station.
    EXPECT_EQ(city->StockMachine().ReadyToCookMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 1);
    auto* board = dynamic_cast<game::QVPfPizzaWorkingBoard*>(readyRack()->PeekMenuObjectAt(0));
    ASSERT_NE(board, nullptr);
    station->Unoccupy();

    // Into the oven, on a clock read once.
    ASSERT_TRUE(oven->Occupy(&player));
    tap(*oven, *board);
    EXPECT_EQ(readyRack()->PeekMenuObjectAt(0), nullptr);
    EXPECT_EQ(city->StockMachine().ReadyToCookMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 0);
    game::QVDataTypeIngredientType slot;
    // The two zeros are the grill index and the point on it. The call answers false for an empty
    // point, so slot is worth reading only after a true answer.
    ASSERT_TRUE(city->StockMachine().Grill_GetIngredients(OvenID, 0, 0, slot));
    EXPECT_EQ(slot.MenuType, QVMenuType::PizzaCheese);
    EXPECT_EQ(slot.CookingStatus, QVCookingStatus::Cooking);
    auto* pizza = oven->OvenOven()->PeekCookingIngredient(0);
    ASSERT_NE(pizza, nullptr);
    // The difference has to be exactly zero. The save and the pizza must hold the same start
    // moment, since each is asked for its cooking status later.
    EXPECT_EQ(pizza->CookingStartTime().secondsSince(slot.CookingStartTime), 0.0);

    // Baked once its cooking time has passed on the UTC clock.
    runSeconds(7.0);
    // The two waits bracket the cooking time: still cooking after 7.0 s, cooked after 8.6 s.
    EXPECT_EQ(pizza->GetCookingStatus(), QVCookingStatus::Cooking);
    runSeconds(1.6);
    EXPECT_EQ(pizza->GetCookingStatus(), QVCookingStatus::Cooked);
    // slot keeps the values of the earlier read, so it is filled again before the new status is
    // compared.
    ASSERT_TRUE(city->StockMachine().Grill_GetIngredients(OvenID, 0, 0, slot));
    EXPECT_EQ(slot.CookingStatus, QVCookingStatus::Cooked);

    // Out into a box on the slice desk.
    tap(*oven, *oven->OvenOven());
    // The save moves the pizza from the oven point to the slice desk at the tap itself. The desk
    // in the world is asked only after a further second.
    EXPECT_FALSE(city->StockMachine().Grill_GetIngredients(OvenID, 0, 0, slot));
    EXPECT_EQ(city->StockMachine().SliceDesk_PeekMenu(OvenID), QVMenuType::PizzaCheese);
    runSeconds(1.0);
    ASSERT_TRUE(oven->SliceDesk_HasMenu());

    // Three cuts; the third saves at once, the box lands and the event follows later.
    std::vector<int> added;
    // Collecting the counts in a list checks two things at once: how many events came and which
    // count each carried.
    game::Messenger::AddListener<QVMenuType, int>(
        game::GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, oven,
        [&added](QVMenuType, int count) { added.push_back(count); });
    tap(*oven, *oven->PizzaSliceDesk());
    tap(*oven, *oven->PizzaSliceDesk());
    EXPECT_EQ(oven->PizzaSliceDesk()->SlicedCount(), 2);
    tap(*oven, *oven->PizzaSliceDesk());
    EXPECT_EQ(city->StockMachine().SliceDesk_GetMenuCount(OvenID), 0);
    EXPECT_EQ(city->StockMachine().CompletedMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 1);
    EXPECT_TRUE(added.empty());
    runSeconds(0.45);
    // No event after 0.45 s and exactly one after 0.65 s, so the box lands between the two. The
    // list {1} stands for a single event with a count of one.
    EXPECT_TRUE(added.empty());
    runSeconds(0.2);
    EXPECT_EQ(added, std::vector<int>{1});
    auto* box =
        dynamic_cast<game::QVPfFoodWrapper*>(oven->CompletedMenuStorage_GetStorageOf(0)->PeekMenuObjectAt(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetMenuType(), QVMenuType::PizzaCheese);
    // The box carries the menu type alone; no pizza object travels inside it.
    EXPECT_EQ(box->PeekFood(), nullptr);
}

TEST_F(PizzaLineTest, AChefBakesThroughTheSimulatedTaps) {
    ASSERT_TRUE(station->Occupy(&chef));
    ASSERT_TRUE(station->Simulate_TapMenuToChoose(QVMenuType::PizzaCheese));
    // A simulated tap names its tray by cooking status and ingredient type, both passed as
    // integers, and here its answer does tell whether the unit was taken.
    for (QVType type : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese,
                        QVType::Ingredient_Cheese})
        EXPECT_TRUE(station->Simulate_TapObject(
            QVType::PreparationTray, static_cast<int>(QVCookingStatus::Raw), static_cast<int>(type)));
    runSeconds(2.0);
    ASSERT_NE(readyRack()->PeekMenuObjectAt(0), nullptr);
    ASSERT_TRUE(oven->Occupy(&chef));
    // A board tap answers false even when it worked: the chef re-reads the racks.
    EXPECT_FALSE(oven->Simulate_TapObject(QVType::PizzaWorkingBoard, 0, 0));
    EXPECT_EQ(readyRack()->PeekMenuObjectAt(0), nullptr);
    EXPECT_NE(oven->OvenOven()->PeekCookingIngredient(0), nullptr);
    EXPECT_FALSE(oven->Simulate_TapObject(QVType::PizzaWorkingBoard, 0, std::nullopt));
}

// Books the oven's points 0 to 3 in the save without putting a pizza in the world, so the two
// records contradict each other and the save has to win.
TEST_F(PizzaLineTest, AllOvenPointsTakenInTheSaveRefuseTheBoard) {
    assembleCheesePizza();
    for (int point = 0; point < 4; ++point) {
        game::QVDataTypeIngredientType record(QVMenuType::PizzaCheese, QVCookingStatus::Cooking);
        ASSERT_TRUE(city->StockMachine().Grill_PushIngredient(OvenID, 0, point, record, false));
    }
    ASSERT_TRUE(oven->Occupy(&player));
    tap(*oven, *readyRack()->PeekMenuObjectAt(0));
    // The oven looks empty, but the save decides: the board stays.
    EXPECT_NE(readyRack()->PeekMenuObjectAt(0), nullptr);
    EXPECT_TRUE(oven->OvenOven()->IsEmpty());
    // A refused board is not booked off the ready rack either, so the count stays at 1.
    EXPECT_EQ(city->StockMachine().ReadyToCookMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 1);
}

// The reverse of the case above: the save shows point 0 as free while a pizza already lies there.
// The push fails in the world after the save has offered the point, so the whole move has to be
// undone.
TEST_F(PizzaLineTest, APointTakenInTheWorldPutsThePizzaBackOnItsBoard) {
    assembleCheesePizza();
    auto* intruder = game::Managers::Instance()->ObjectPool()->PopupMenu<game::QVPfPizza>(
        QVMenuType::PizzaCheese, false, nullptr);
    // Pushing straight into the oven object bypasses the stock save, which is what leaves the
    // point unbooked.
    ASSERT_TRUE(oven->OvenOven()->TryToPushIngredientAt(0, intruder, false, 0.0f));
    auto* board = dynamic_cast<game::QVPfPizzaWorkingBoard*>(readyRack()->PeekMenuObjectAt(0));
    ASSERT_TRUE(oven->Occupy(&player));
    tap(*oven, *board);
    // The very same board must be back, with its pizza raw again and not left in the cooking
    // state.
    EXPECT_EQ(readyRack()->PeekMenuObjectAt(0), board);
    ASSERT_NE(board->PeekFood(), nullptr);
    EXPECT_EQ(board->PeekFood()->GetCookingStatus(), QVCookingStatus::Raw);
    EXPECT_EQ(oven->OvenOven()->PeekCookingIngredient(0), intruder);
    // The save is restored as well: the ready count is 1 again and the oven point has no record.
    EXPECT_EQ(city->StockMachine().ReadyToCookMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 1);
    game::QVDataTypeIngredientType slot;
    EXPECT_FALSE(city->StockMachine().Grill_GetIngredients(OvenID, 0, 0, slot));
}

} // namespace
} // namespace machinetest

namespace machinetest {
namespace {

// The shipped store places the default group, its station and its oven with their default ids.
TEST_F(MachineTest, TheShippedStoreHoldsTheDefaultPizzaGroup) {
    // This case uses the base fixture and does not call makeGroup, so the station and oven found
    // are those of the store. Their ids must equal the constants used as save keys elsewhere in
    // these tests.
    engine::GameObject* store = engine::Resources::of(engine()).instantiate("Map/Store/QVPfStore");
    ASSERT_NE(store, nullptr);
    auto* shippedStation = store->getComponentInChildren<game::QVPfMachinePizza>(true);
    auto* shippedOven = store->getComponentInChildren<game::QVPfMachinePizzaOven>(true);
    ASSERT_NE(shippedStation, nullptr);
    ASSERT_NE(shippedOven, nullptr);
    EXPECT_EQ(shippedStation->ID(), StationID);
    EXPECT_EQ(shippedOven->ID(), OvenID);
    ASSERT_NE(shippedStation->ParentGroupObjectRef(), nullptr);
    EXPECT_EQ(shippedStation->ParentGroupObjectRef()->InteractableType(),
              QVType::InteractableGroup_PizzaMachine);
    EXPECT_EQ(shippedStation->ConnectedPizzaOven(), shippedOven);
}

} // namespace
} // namespace machinetest
