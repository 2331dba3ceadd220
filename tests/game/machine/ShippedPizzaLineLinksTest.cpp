#include "tests/support/PlaySceneFixture.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/GameState.h"
#include "game/input/QVInputHandler3DClick.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Machine/MachineStockLinks.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppItem.h"
#include "game/ui/tutorial/QVPfUITutorialMenuButton.h"

#include <algorithm>
#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVCookingStatus = game::QVInteractableType::QVCookingStatus;

struct StationAccess : game::QVPfMachinePizza {
    static auto requestOrderApp() { return &StationAccess::_TryToRequestTutorialForOrderAppButton; }
};

struct PlayerAccess : game::QVPfCharacterPlayer {
    static auto serve() { return &PlayerAccess::_OnButtonServeMenu; }
};

// The shipped play scene after the real start-up on a fresh save, with the store's default pizza group.
class ShippedPizzaLineLinksTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        stock = game::QVGameManager::Instance()->Stock();
        engine::GameObject* store = run->find("Store");
        ASSERT_TRUE(stock && store);
        station = store->getComponentInChildren<game::QVPfMachinePizza>(true);
        oven = store->getComponentInChildren<game::QVPfMachinePizzaOven>(true);
        ASSERT_TRUE(station && oven);
    }

    bool filed(game::QVPfPrepTrayBase* tray) const {
        const auto trays = stock->AllStockIngredientTrays();
        return std::find(trays.begin(), trays.end(), static_cast<game::IQVPfPrepTrayBase*>(tray)) !=
               trays.end();
    }

    game::MachineStockLinks& links() { return game::MachineStockLinks::Current(); }

    // A tap on a part of the occupied machine, as the machine's tap handler takes it.
    void tap(game::QVPfMachineBase& machine, game::QVPfInteractableObjectBase& part) {
        auto* collider = part.gameObject().getComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        ASSERT_TRUE(machine.InputHandlerTap() && machine.InputHandlerTap()->OnClickObject);
        machine.InputHandlerTap()->OnClickObject(collider);
    }
    // A pizza baked long enough at an oven point, in the world and in the save.
    void bakedInTheOven(QVMenuType menu) {
        auto* pizza =
            game::Managers::Instance()->ObjectPool()->PopupMenu<game::QVPfPizza>(menu, false, nullptr);
        ASSERT_NE(pizza, nullptr);
        pizza->SetCookingStatus(QVCookingStatus::Cooking);
        pizza->SetCookingStartTime(pizza->CookingStartTime().addSeconds(-600.0));
        game::QVDataTypeIngredientType record(menu, QVCookingStatus::Cooking);
        record.IngredientCount = 0;
        record.CookingStartTime = pizza->CookingStartTime();
        city()->StockMachine().Grill_PushIngredient(oven->ID(), 0, 0, record, false);
        ASSERT_TRUE(oven->Grill_TryToPushIngredientAt(0, 0, pizza, false, 0.0f));
    }
    static game::ArchiveCityDataWrapper* city() {
        return game::Managers::Instance()->Archive()->CurrentCityData();
    }
    // Shows the hidden store of a fresh save around an object.
    static void showAround(engine::Component& part) {
        for (engine::Transform* t = &part.transform(); t; t = t->parent())
            t->gameObject().setActive(true);
    }

    game::QVGameManagerStock* stock = nullptr;
    game::QVPfMachinePizza* station = nullptr;
    game::QVPfMachinePizzaOven* oven = nullptr;
};

// The restore fills the default sauce and cheese and the trays tell the registry; a dough tray filled in
// play takes each unit through the registry's link and is filed too; the station asks the registry for
// its oven.
TEST_F(ShippedPizzaLineLinksTest, TheStationsTraysAndOvenGoThroughTheRegistryInstalledAtStartUp) {
    ASSERT_TRUE(links().notifyPurchasableItemChanged && links().findExternalStorageToFillWith &&
                links().groupObjectGetConnectedPizzaOvenFor && links().createNewIngredientInMachine &&
                links().tryToShowTutorialForOrderAppButton);
    game::QVPfPrepTrayBase* sauce =
        station->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_TomatoSauce);
    game::QVPfPrepTrayBase* cheese = station->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_Cheese);
    game::QVPfPrepTrayBase* dough = station->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_Dough);
    ASSERT_TRUE(sauce && cheese && dough);
    EXPECT_GT(sauce->GetContainingIngredientCount(), 0);
    EXPECT_TRUE(filed(sauce));
    EXPECT_TRUE(filed(cheese));
    ASSERT_EQ(dough->GetContainingIngredientCount(), 0) << "dough comes in a box on a fresh save";
    EXPECT_FALSE(filed(dough));

    // Count the calls on the way into the installed link.
    auto create = links().createNewIngredientInMachine;
    int creations = 0;
    links().createNewIngredientInMachine = [&](game::QVPfMachineBase* machine, QVCookingStatus status,
                                               QVType type) {
        ++creations;
        EXPECT_EQ(machine, station);
        EXPECT_EQ(type, QVType::Ingredient_Dough);
        return create(machine, status, type);
    };
    game::ArchiveCityDataWrapper* city = game::Managers::Instance()->Archive()->CurrentCityData();
    const int added = station->_FillTray(city, dough, false);
    links().createNewIngredientInMachine = create;
    EXPECT_GT(added, 0);
    EXPECT_EQ(creations, added);
    EXPECT_EQ(dough->GetContainingIngredientCount(), added);
    EXPECT_EQ(dough->GetContainingIngredientCount(), dough->GetTotalContainerSpaceCount());
    EXPECT_TRUE(filed(dough));
    EXPECT_EQ(city->StockMachine().GetIngredientCount(station->ID(), QVCookingStatus::Raw,
                                                      QVType::Ingredient_Dough),
              added);

    auto findOven = links().groupObjectGetConnectedPizzaOvenFor;
    int searches = 0;
    links().groupObjectGetConnectedPizzaOvenFor = [&](game::QVPfMachineBase* machine) {
        ++searches;
        return findOven(machine);
    };
    EXPECT_EQ(station->ConnectedPizzaOven(), oven);
    links().groupObjectGetConnectedPizzaOvenFor = findOven;
    EXPECT_EQ(searches, 1);
    // No rack stands outside the machines in the shipped store.
    EXPECT_EQ(links().findExternalStorageToFillWith(QVMenuType::PizzaCheese), nullptr);
}

// A machine the player occupies asks the player's task for the one-time pointer on the phone button.
TEST_F(ShippedPizzaLineLinksTest, AnOccupiedMachineReachesTheTasksOrderAppPointer) {
    game::IQVPfCharacterPlayer* player = task->MainCharacter();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(run->findFirstObjectOfType<game::QVPfUITutorialMenuButton>(), nullptr);
    (station->*StationAccess::requestOrderApp())(QVType::Ingredient_Dough, false);
    EXPECT_EQ(run->findFirstObjectOfType<game::QVPfUITutorialMenuButton>(), nullptr)
        << "a machine nobody occupies has no task to ask";

    ASSERT_TRUE(station->Occupy(player));
    (station->*StationAccess::requestOrderApp())(QVType::Ingredient_Dough, false);
    EXPECT_NE(run->findFirstObjectOfType<game::QVPfUITutorialMenuButton>(), nullptr);
    EXPECT_EQ(game::GameState::Current().TempTutorial_OrderApp_IngredientToOrder,
              static_cast<std::int32_t>(QVType::Ingredient_Dough));
}

// The third cut books the boxed pizza on the oven's rack at once, and the box lands there half a second
// later: a serve asked for in between is refused with the reason shown and takes nothing; once the box lies
// on the rack the order goes out with it, booked off once.
TEST_F(ShippedPizzaLineLinksTest, APizzaBookedBeforeItsBoxLandsIsServedOnlyOnceItLiesOnTheRack) {
    auto* player = dynamic_cast<game::QVPfCharacterPlayer*>(task->MainCharacter());
    auto* front =
        dynamic_cast<game::QVPfMenuServeTable*>(stock->MenuServeTable_Get(QVType::MenuServeTable_Front));
    ASSERT_TRUE(player && front);
    showAround(*oven);
    showAround(*front);
    ASSERT_NO_FATAL_FAILURE(bakedInTheOven(QVMenuType::PizzaCheese));
    run->runFor(0.6);
    ASSERT_TRUE(oven->Occupy(player));
    ASSERT_NO_FATAL_FAILURE(tap(*oven, *oven->OvenOven()));
    run->runFor(1.0);
    ASSERT_TRUE(oven->SliceDesk_HasMenu());
    for (int cut = 0; cut < 3; ++cut)
        ASSERT_NO_FATAL_FAILURE(tap(*oven, *oven->PizzaSliceDesk()));
    ASSERT_EQ(city()->CompletedMenu_GetCount(QVMenuType::PizzaCheese), 1) << "booked at the third cut";
    ASSERT_EQ(stock->CountCompletedMenuObjects(QVMenuType::PizzaCheese), 0) << "the box is on its way";

    city()->CustomerWaitingMenu().AddCustomerWaitingMenu(QVType::MenuServeTable_Front, 77, 9,
                                                         game::DescriptorElement::QVCustomerType::Customer1,
                                                         7.3f, 0.0f, 0.0f, {QVMenuType::PizzaCheese}, false);
    auto* row = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfUIMenuServeTableAppItem>(
        game::QVObjectPoolItemType::QVPfUIMenuServeTableAppItem, nullptr);
    ASSERT_NE(row, nullptr);
    game::QVPfUIMenuServeTableAppItem::MenuCounts menus;
    menus[QVMenuType::PizzaCheese] = 1;
    row->SetOrderedMenuType(77, menus);
    auto handled = [] {
        return city()->CustomerWaitingMenu().MenuServeTable_HasOrderInTable(QVType::MenuServeTable_Front, 77);
    };
    (player->*PlayerAccess::serve())(front, row);
    EXPECT_FALSE(handled());
    EXPECT_EQ(front->Tray_PeekTray(77), nullptr);
    EXPECT_EQ(city()->CompletedMenu_GetCount(QVMenuType::PizzaCheese), 1) << "nothing unbooked";

    run->runFor(1.0);
    ASSERT_EQ(stock->CountCompletedMenuObjects(QVMenuType::PizzaCheese), 1) << "the box landed";
    (player->*PlayerAccess::serve())(front, row);
    EXPECT_TRUE(handled());
    EXPECT_NE(front->Tray_PeekTray(77), nullptr);
    EXPECT_EQ(stock->CountCompletedMenuObjects(QVMenuType::PizzaCheese), 0);
    EXPECT_EQ(city()->CompletedMenu_GetCount(QVMenuType::PizzaCheese), 0);
}

} // namespace
