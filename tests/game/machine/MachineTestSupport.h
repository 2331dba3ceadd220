#pragma once

#include "tests/game/stockobjects/StockObjectTestSupport.h"
#include "tests/support/NeighbourDoubles.h"

#include "engine/physics/Collider.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/input/QVInputHandler3DClick.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/interactable/Machine/MachineStockLinks.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"

#include <memory>
#include <vector>

namespace machinetest {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVCookingStatus = game::QVInteractableType::QVCookingStatus;

constexpr std::uint64_t StationID = 2;
constexpr std::uint64_t OvenID = 3;

// The shipped tables, the service holder, the game manager's clock and the shipped pizza group with its
// station and oven, filed in the city's machine part as the registry files them.
class MachineTest : public stocktest::StockObjectTest {
protected:
    void SetUp() override {
        StockObjectTest::SetUp();
        loadTables();
        buildHolder();
        city = game::Managers::Instance()->Archive()->CurrentCityData();
        ASSERT_NE(city, nullptr);
        build("GameManager", [](engine::GameObject& o) {
            o.addComponent<game::QVGameManager>();
            o.addComponent<game::QVGameManagerDayAndNight>();
        });
        ASSERT_TRUE(game::QVGameManager::HasInstance());
    }

    // The shipped group from the pool, its machines filed and making every pizza.
    void makeGroup() {
        group = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfInteractableObjectGroup>(
            game::QVObjectPoolItemType::QVPfPizzaMachineGroup, nullptr);
        ASSERT_NE(group, nullptr);
        station = group->FindObjectForType<game::QVPfMachinePizza>();
        oven = group->FindObjectForType<game::QVPfMachinePizzaOven>();
        ASSERT_NE(station, nullptr);
        ASSERT_NE(oven, nullptr);
        file(*station, StationID);
        file(*oven, OvenID);
        const std::vector<QVMenuType> pizzas{QVMenuType::PizzaCheese, QVMenuType::PizzaPepperoni,
                                             QVMenuType::PizzaSupreme};
        station->SetPossibleMenu(pizzas);
        oven->SetPossibleMenu(pizzas);
    }

    void file(game::QVPfMachineBase& machine, std::uint64_t id) {
        machine.SetID(id);
        auto record = std::make_shared<game::QVArchiveTypeMachineData>();
        record->ID = id;
        record->SelfType = machine.InteractableType();
        ASSERT_TRUE(city->StockMachine().AddMachine(record, false));
    }

    // Fills the tray of that raw ingredient to the top, in the world and in the save.
    int fill(game::QVPfMachineBase& machine, QVType type) {
        game::QVPfPrepTrayBase* tray = machine.PrepTray_Find(QVCookingStatus::Raw, type);
        return tray ? machine._FillTray(city, tray, false) : -1;
    }
    int saved(std::uint64_t machine, QVType type) {
        return city->StockMachine().GetIngredientCount(machine, QVCookingStatus::Raw, type);
    }

    // A tap through the machine's tap input, on the object's collider.
    void tap(game::QVPfMachineBase& machine, game::QVPfInteractableObjectBase& object) {
        auto* collider = object.gameObject().getComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        ASSERT_TRUE(machine.InputHandlerTap() && machine.InputHandlerTap()->OnClickObject);
        machine.InputHandlerTap()->OnClickObject(collider);
    }
    void tapTray(QVType type) { tap(*station, *station->PrepTray_Find(QVCookingStatus::Raw, type)); }
    int placed() const { return static_cast<int>(station->CookingCompleteIngredient().size()); }

    game::ArchiveCityDataWrapper* city = nullptr;
    game::QVPfInteractableObjectGroup* group = nullptr;
    game::QVPfMachinePizza* station = nullptr;
    game::QVPfMachinePizzaOven* oven = nullptr;
    testdoubles::NullPlayer player;
    testdoubles::NullStaff chef;
};

} // namespace machinetest
