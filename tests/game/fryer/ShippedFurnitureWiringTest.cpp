#include "tests/game/controller/ControllerTestSupport.h"

#include "engine/data/Resources.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Machine/QVPfMachineDrink.h"
#include "game/map/interactable/Machine/QVPfMachineFryer.h"
#include "game/map/interactable/Table/QVPfTableBase.h"

namespace {

using controllertest::RunFixture;
using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVCookingStatus = game::QVInteractableType::QVCookingStatus;

using ShippedFurnitureWiringTest = RunFixture;

// The shipped store's default drink machine and tables, and a fryer from the pool, as the real start-up
// builds them, registered with the play scene's stock registry by their kinds.
TEST_F(ShippedFurnitureWiringTest, TheStoresDrinkMachineTablesAndAPooledFryerRegisterByKind) {
    engine::Engine& e = launch();
    ASSERT_TRUE(e.scenes().openNow("scene_splash"));
    e.runFor(5.0);
    ASSERT_EQ(e.scenes().activeSceneName(), "scene_play");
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
    fryer->SetID(1001);

    for (game::QVPfInteractableObjectBase* item :
         std::initializer_list<game::QVPfInteractableObjectBase*>{drink, tableA, tableB, fryer})
        ASSERT_TRUE(stock->AddOrUpdateInstallableInventoryItem(item, true, false));
    EXPECT_EQ(stock->Machine_Get(4), static_cast<game::IQVPfMachineBase*>(drink));
    EXPECT_EQ(stock->MachineCountOf(QVType::DrinkMachine_Drink), 1u);
    EXPECT_EQ(stock->MachineCountOf(QVType::FryerMachine_Fryer), 1u);
    EXPECT_EQ(stock->Table_Get(11), static_cast<game::IQVPfTableBase*>(tableA));
    EXPECT_EQ(stock->Table_Get(12), static_cast<game::IQVPfTableBase*>(tableB));
    EXPECT_EQ(tableA->GetChairCount(), 4);
    EXPECT_EQ(tableB->GetChairCount(), 2);
    EXPECT_EQ(stock->GetEmptyTableChairCountForCustomer(false), 6);
    EXPECT_NE(drink->WaitLine(), nullptr);
    EXPECT_NE(drink->OutletOf(QVMenuType::DrinkCola), nullptr);
    EXPECT_NE(drink->OutletOf(QVMenuType::DrinkLemonLime), nullptr);
    EXPECT_TRUE(drink->PrepTray_IsAcceptableIngredient(QVCookingStatus::Raw, QVType::Ingredient_Cola));
    EXPECT_EQ(fryer->Grill_GetGrillCount(), 3);
    EXPECT_EQ(fryer->Grill_GetEmptyCountFromAll(), 12);
    for (QVType side : {QVType::Ingredient_FrenchFries, QVType::Ingredient_CheeseStick})
        for (QVCookingStatus status : {QVCookingStatus::Raw, QVCookingStatus::Cooked})
            EXPECT_NE(fryer->PrepTray_Find(status, side), nullptr);
    EXPECT_NE(fryer->CompletedMenuStorage_GetStorageOf(1), nullptr);

    // The table obstacles carve, so the engine frees them when a table is picked up.
    EXPECT_EQ(tableA->NavMeshObstacleCount(), 1);
    quit();
}

} // namespace
