/*
 * Starts the real game up to its play scene and checks that the store's own furniture works once
 * it is registered with the stock registry. One test registers the drink machine, two tables and a
 * pooled fryer and reads back their counts and parts; the other uses a table and the drink machine
 * only through the interfaces that customers and staff see. Registration has to come first,
 * because the registry finds an item by its id only afterwards.
 */
#include "tests/support/RunFixture.h"

#include "engine/data/Resources.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Machine/QVPfMachineDrink.h"
#include "game/map/interactable/Machine/QVPfMachineFryer.h"
#include "game/map/interactable/Table/QVPfTableBase.h"
#include "tests/support/NeighbourDoubles.h"

namespace {

using testsupport::RunFixture;
using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVCookingStatus = game::QVInteractableType::QVCookingStatus;

using ShippedFurnitureWiringTest = RunFixture;

// A seated customer with an id of its own.
class SeatedCustomer : public testdoubles::NullCustomer {
public:
    SeatedCustomer() : NullCustomer(7) {}
};

// Plain pointers into the running scene; a null one means that the piece was not found, so callers
// check all three before use.
struct ShippedStore {
    game::QVGameManagerStock* stock = nullptr;
    game::QVPfMachineDrink* drink = nullptr;
    game::QVPfTableBase* tableA = nullptr;
};

// Files the started play scene's drink machine and first table.
ShippedStore FileShippedStore(engine::Engine& e) {
    ShippedStore store;
    engine::GameObject* root = e.find("Store");
    engine::Transform* defaults = root ? root->transform().find("Pivot/DefaultFacilities") : nullptr;
    if (!defaults) return store;
    store.stock = game::QVGameManager::Instance()->Stock();
    store.drink = defaults->find("DrinkMachine")->gameObject().getComponent<game::QVPfMachineDrink>();
    store.tableA = defaults->find("TableA")->gameObject().getComponent<game::QVPfTableBase>();
    // Nothing is registered unless all three were found, so a test never goes on with only half of
    // the store in the registry.
    if (!store.stock || !store.drink || !store.tableA) return store;
    store.stock->AddOrUpdateInstallableInventoryItem(store.drink, true, false);
    store.stock->AddOrUpdateInstallableInventoryItem(store.tableA, true, false);
    return store;
}

// The shipped store's default drink machine and tables, and a fryer from the pool, as the real start-up
// builds them, registered with the play scene's stock registry by their kinds.
TEST_F(ShippedFurnitureWiringTest, TheStoresDrinkMachineTablesAndAPooledFryerRegisterByKind) {
    engine::Engine& e = launch();
    // A fatal failure inside the helper only leaves the helper. This wrapper stops the test too,
    // before it uses a scene that was not built.
    ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(e));
    game::QVGameManagerStock* stock = game::QVGameManager::Instance()->Stock();
    ASSERT_NE(stock, nullptr);

    engine::GameObject* store = e.find("Store");
    ASSERT_NE(store, nullptr) << "the start-up builds the city with its store";
    engine::Transform* defaults = store->transform().find("Pivot/DefaultFacilities");
    ASSERT_NE(defaults, nullptr);
    auto* drink = defaults->find("DrinkMachine")->gameObject().getComponent<game::QVPfMachineDrink>();
    auto* tableA = defaults->find("TableA")->gameObject().getComponent<game::QVPfTableBase>();
    auto* tableB = defaults->find("TableB")->gameObject().getComponent<game::QVPfTableBase>();
    ASSERT_TRUE(drink && tableA && tableB);
    auto* fryer = game::Managers::Instance()->ObjectPool()->PopupInteractableItem<game::QVPfMachineFryer>(
        QVType::FryerMachine_Fryer, nullptr);
    ASSERT_NE(fryer, nullptr);
    // The pooled fryer is given its id here, whereas the store's own pieces already carry theirs:
    // 4 for the drink machine, 11 and 12 for the tables.
    fryer->SetID(1001);

    // The element type is spelled out because the four pointers have different types and none
    // could be deduced for the list.
    for (game::QVPfInteractableObjectBase* item :
         std::initializer_list<game::QVPfInteractableObjectBase*>{drink, tableA, tableB, fryer})
        ASSERT_TRUE(stock->AddOrUpdateInstallableInventoryItem(item, true, false));
    // The registry answers with an interface pointer, so the expected object is converted to the
    // same interface before comparing.
    EXPECT_EQ(stock->Machine_Get(4), static_cast<game::IQVPfMachineBase*>(drink));
    EXPECT_EQ(stock->MachineCountOf(QVType::DrinkMachine_Drink), 1u);
    EXPECT_EQ(stock->MachineCountOf(QVType::FryerMachine_Fryer), 1u);
    EXPECT_EQ(stock->Table_Get(11), static_cast<game::IQVPfTableBase*>(tableA));
    EXPECT_EQ(stock->Table_Get(12), static_cast<game::IQVPfTableBase*>(tableB));
    EXPECT_EQ(tableA->GetChairCount(), 4);
    EXPECT_EQ(tableB->GetChairCount(), 2);
    // The sum over both registered tables, 4 + 2, with nobody seated.
    EXPECT_EQ(stock->GetEmptyTableChairCountForCustomer(false), 6);
    EXPECT_NE(drink->WaitLine(), nullptr);
    EXPECT_NE(drink->OutletOf(QVMenuType::DrinkCola), nullptr);
    EXPECT_NE(drink->OutletOf(QVMenuType::DrinkLemonLime), nullptr);
    EXPECT_TRUE(drink->PrepTray_IsAcceptableIngredient(QVCookingStatus::Raw, QVType::Ingredient_Cola));
    // Three baskets with four points each give the 12 free places.
    EXPECT_EQ(fryer->Grill_GetGrillCount(), 3);
    EXPECT_EQ(fryer->Grill_GetEmptyCountFromAll(), 12);
    // Two sides, each with a raw and a cooked tray, make four trays that must exist.
    for (QVType side : {QVType::Ingredient_FrenchFries, QVType::Ingredient_CheeseStick})
        for (QVCookingStatus status : {QVCookingStatus::Raw, QVCookingStatus::Cooked})
            EXPECT_NE(fryer->PrepTray_Find(status, side), nullptr);
    // Index 1 is the second of the fryer's own racks for finished sides.
    EXPECT_NE(fryer->CompletedMenuStorage_GetStorageOf(1), nullptr);

    // The table obstacles carve, so the engine frees them when a table is picked up.
    EXPECT_EQ(tableA->NavMeshObstacleCount(), 1);
    quit();
}

// The shipped table and drink machine as the customer's and busser's tree tasks and the player's
// relocation reach them: through the registry's table interface and by interface on the object.
TEST_F(ShippedFurnitureWiringTest, TheShippedTableAndDrinkMachineAnswerThroughTheirInterfaces) {
    engine::Engine& e = launch();
    ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(e));
    ShippedStore store = FileShippedStore(e);
    ASSERT_TRUE(store.stock && store.drink && store.tableA);
    game::IQVPfTableBase* table = store.stock->Table_Get(11);
    ASSERT_EQ(table, static_cast<game::IQVPfTableBase*>(store.tableA));
    // Held by its base type, so the casts below have to find each interface on the object itself,
    // as code that knows only the base would.
    game::QVPfInteractableObjectBase* object = store.tableA;
    auto* forCustomer = dynamic_cast<game::IQVPfTableForCustomer*>(object);
    auto* chairPoints = dynamic_cast<const game::IQVTableChairPoints*>(object);
    ASSERT_TRUE(forCustomer && chairPoints);

    // A seated customer keeps the table in place; its chair's points come from the shipped chair.
    SeatedCustomer customer;
    int chair = -1;
    EXPECT_FALSE(table->HasSeatedCustomer());
    // The table picks the chair and writes its index to chair; the checks that follow use that
    // index instead of assuming one.
    ASSERT_TRUE(table->TryOccupyTableForCustomer(&customer, chair));
    EXPECT_TRUE(table->HasSeatedCustomer());
    EXPECT_TRUE(table->IsChairOccupiedByCustomer(chair));
    engine::Transform* chairTransform = chairPoints->GetChair(chair);
    ASSERT_NE(chairTransform, nullptr);
    // The table's own transform is what some lookups fall back to for a bad index, so a different
    // one shows that a real chair was found.
    EXPECT_NE(chairTransform, &store.tableA->transform());
    // Two interfaces lead to the same chair, and they must agree on where the customer steps in.
    EXPECT_EQ(forCustomer->GetCustomerEnteringTablePoint(chair), chairPoints->GetChairEnteringPoint(chair));
    EXPECT_NE(chairPoints->GetChairSittingPoint(chair), nullptr);
    EXPECT_NE(chairPoints->GetChairCleaningPoint(chair), nullptr);
    // Indices start at 0, so the chair count is the first index past the end, and the answer is
    // null.
    EXPECT_EQ(chairPoints->GetChair(table->GetChairCount()), nullptr);
    EXPECT_FALSE(forCustomer->ChangeTrayToTrash(chair, 1.0f, false)) << "no tray was put down";
    // The customer leaves without a tray, so the chair is empty again and no trash is left to
    // disturb the next part.
    table->UnOccupyCustomer(chair, &customer);
    EXPECT_FALSE(table->HasSeatedCustomer());

    // Restored leftovers are a tray trash the busser finds, reserves, occupies the chair for and takes.
    game::QVPfTableBase::TrashData record;
    record.TableID = 11;
    record.ChairIndex = 1;
    record.CashTip = 1.5f;
    record.Trashes = {QVMenuType::DrinkCola};
    ASSERT_TRUE(table->CreateTrashTrayAt(1, &record));
    EXPECT_TRUE(table->HasTrayTrash(1));
    EXPECT_EQ(table->GetChairIndexToClean(), 1);
    // Reserving hides the chair from the search, so a second busser is not sent to it: the next
    // query answers -1 although the trash is still there.
    EXPECT_TRUE(table->ReserveTableToClean(1));
    EXPECT_EQ(table->GetChairIndexToClean(), -1);
    testdoubles::NullStaff busser;
    EXPECT_FALSE(table->IsBusserWorking());
    ASSERT_TRUE(table->Staff_Occupy(&busser, 1));
    EXPECT_TRUE(table->IsBusserWorking());
    // Popping takes the trash off the table, yet it still knows the table and chair it came from,
    // as the two parent checks show.
    game::QVPfInteractableObjectBase* taken = table->PopupTrayTrash(1);
    auto* trash = dynamic_cast<game::IQVPfCustomerTrayTrash*>(taken);
    ASSERT_NE(trash, nullptr);
    EXPECT_EQ(trash->ParentTable(), object);
    EXPECT_EQ(trash->ParentChairIndex(), 1);
    // Set through the interface and read back through the concrete class, since both must reach
    // the same value.
    trash->SetCashTip(0.0f);
    EXPECT_FLOAT_EQ(dynamic_cast<game::QVPfCustomerTrayTrash*>(taken)->CashTip(), 0.0f);
    EXPECT_FALSE(table->HasTrayTrash(1));
    // Taking the trash does not end the busser's work; the table stays occupied until the busser
    // leaves it.
    EXPECT_TRUE(table->Staff_Unoccupy(&busser));
    EXPECT_FALSE(table->IsBusserWorking());

    // The drink machine is taken by one customer at a time through the customer's interface.
    auto* drink = dynamic_cast<game::IQVPfMachineDrinkForCustomer*>(
        static_cast<game::QVPfInteractableObjectBase*>(store.drink));
    ASSERT_NE(drink, nullptr);
    EXPECT_FALSE(drink->Customer_IsCustomerOccupying());
    drink->Customer_Occupy(&customer);
    EXPECT_TRUE(drink->Customer_IsCustomerOccupying());
    // Built with the same 7 as the first customer, so the machine cannot be telling the two apart
    // by that number.
    SeatedCustomer other;
    drink->Customer_Unoccupy(&other);
    EXPECT_TRUE(drink->Customer_IsCustomerOccupying()) << "only the occupying customer frees it";
    drink->Customer_Unoccupy(&customer);
    EXPECT_FALSE(drink->Customer_IsCustomerOccupying());
    // No cup has been made, so there is none to hand out and the result is null.
    EXPECT_EQ(drink->PopupCustomerCup(QVMenuType::DrinkCola, nullptr), nullptr);
    quit();
}

} // namespace
