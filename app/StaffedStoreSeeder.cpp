#include "app/StaffedStoreSeeder.h"

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/ArchiveTutorial.h"
#include "game/config/GameState.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVDataTypeInteractableInfo.h"
#include "game/managers/Managers.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"
#include "game/map/store/QVPfCity.h"
#include "game/registry/GameBoot.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <system_error>

namespace pizzeria {

namespace {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVStaffType = game::DescriptorElement::QVStaffType;
using QVStoreServiceType = game::DescriptorElement::QVStoreServiceType;
using game::QVTutorialID;

// The store level and section that unlock every hire and both services the staffed day uses.
constexpr int kStoreLevel = 8;
constexpr int kStoreSection = 2;
constexpr float kMoney = 50000.0f;
// The ingredients of the licensed pizzas.
constexpr std::array kStockTypes{QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce,
                                 QVType::Ingredient_Cheese, QVType::Ingredient_Pepperoni};
// Full boxes of each at the delivery point, enough for a busy day of about 30 pizzas (a box holds 9; a
// pizza takes one dough and one sauce, and one or two each of cheese and pepperoni).
struct StockBoxes {
    QVType stock;
    int boxes;
};
constexpr std::array kStockBoxes{
    StockBoxes{QVType::Ingredient_Dough, 3}, StockBoxes{QVType::Ingredient_TomatoSauce, 3},
    StockBoxes{QVType::Ingredient_Cheese, 4}, StockBoxes{QVType::Ingredient_Pepperoni, 4}};
// Boxes stand in rows beside the delivery point, this far apart, so none starts inside another; a row
// holds this many before the next stands behind it, away from the wall.
constexpr float kBoxSpacing = 0.7f;
constexpr int kBoxesPerRow = 8;

// Every tutorial the store shows once its quests are done, counted as seen so none holds the day.
constexpr std::array kSeenTutorials{QVTutorialID::InitialIntroductionGameScreen,
                                    QVTutorialID::InitialIntroductionTaskScreen,
                                    QVTutorialID::SetPriceDragSlider,
                                    QVTutorialID::SetPriceConfirmButton,
                                    QVTutorialID::OrderApp_Exit,
                                    QVTutorialID::TaskOpenStore,
                                    QVTutorialID::MenuButton_OrderApp,
                                    QVTutorialID::TapDrinkToDeliver,
                                    QVTutorialID::TapDrinkToDeliver_UIHand,
                                    QVTutorialID::TapRecipeToCompleteOrder,
                                    QVTutorialID::TapRecipeToCompleteOrder_UIHand,
                                    QVTutorialID::TapPaymentMethod,
                                    QVTutorialID::TapPaymentMethod_UIHand,
                                    QVTutorialID::TapStoreOpenSign,
                                    QVTutorialID::TapTryTrash,
                                    QVTutorialID::TrashCleanUpTable,
                                    QVTutorialID::CloseStore_CloseButton,
                                    QVTutorialID::DailyReport_CloseButton,
                                    QVTutorialID::CurrentOrder_SpeedUpButton,
                                    QVTutorialID::AimDirectionLineToTarget,
                                    QVTutorialID::Checkout_Cash,
                                    QVTutorialID::Checkout_Card,
                                    QVTutorialID::PickUpContainerBox,
                                    QVTutorialID::OpenContainerBox,
                                    QVTutorialID::LeavePizzaStation,
                                    QVTutorialID::LeavePizzaOven,
                                    QVTutorialID::LeaveCounter,
                                    QVTutorialID::MenuServeTable_ServeButton,
                                    QVTutorialID::Machine_Pizza_ChooseMenuToCook,
                                    QVTutorialID::Machine_Pizza_Bake,
                                    QVTutorialID::Machine_Pizza_TakeOutFromOven,
                                    QVTutorialID::Machine_Pizza_Slice,
                                    QVTutorialID::Machine_Fryer_CookMenu,
                                    QVTutorialID::Machine_Fryer_Grill};
// Shown twice: the tutorials that skip their task only after a second showing.
constexpr int kTutorialShowings = 2;

// Two four-seat tables on the customer side, as offsets from the player's starting point in the built
// store (which faces the counters, so the customer side lies towards -z): one between the front door and
// the first front desk's wait line, one on the last section's dining floor clear of its trash can. Their
// tops carve and their chairs' entering points lie 1.4 m out, so every point keeps its margin from the
// walls, the service band and the wait lines; on the staff side they would close the passage behind the
// kitchen machines, where a seated customer's entering point stops the stock clerk for good.
constexpr std::array kTableOffsets{glm::vec3(-4.2f, 0.0f, -6.0f), glm::vec3(7.6f, 0.0f, -9.7f)};

void seedStoreState(game::ArchiveCityDataGlobal& global) {
    global.StoreLevel_SetCurrentLevel(kStoreLevel, false);
    global.SetCurrentStoreSectionLevel(kStoreSection, false);
    global.SetStoreOpened(true, false);
    for (QVStoreServiceType service : {QVStoreServiceType::DriveThru, QVStoreServiceType::Delivery})
        global.StoreService_SetOpened(service, false);
    for (QVType counter : {QVType::Counter_FrontDesk1, QVType::Counter_DriveThru1, QVType::Counter_Delivery1})
        global.Counter_SetOpened(counter, false);
    for (QVType table :
         {QVType::MenuServeTable_Front, QVType::MenuServeTable_DriveThru, QVType::MenuServeTable_Delivery})
        global.MenuServeTable_SetOpened(table, false);
    global.Save();
}

// Every quest done: the store is built and no quest screen or guide waits for the player.
void completeAllTasks(game::ArchiveCityDataTask& tasks) {
    while (!tasks.IsAllTaskCleared())
        tasks.SetCurrentTaskComplete(false);
    tasks.Save();
}

void markTutorialsSeen(game::ArchiveTutorial& tutorials) {
    for (QVTutorialID::TutorialID id : kSeenTutorials)
        if (tutorials.GetTutorialShowCountForTutorialID(id) < kTutorialShowings)
            tutorials.AddTutorialShowCountForTutorialID(id, kTutorialShowings, false);
    tutorials.Save();
}

// A closed, full box of `stock` standing at `position`: the box's id first, then one per slot.
std::shared_ptr<game::QVArchiveTypeContainerBox> fullBox(game::ArchiveCityDataWrapper& city,
                                                         const game::QVPfCity& pfCity, QVType stock,
                                                         const glm::vec3& position) {
    game::QVStaticData* tables = game::QVStaticData::Instance();
    game::QVStaticDataInventoryItemInfoWrapper* info = tables ? tables->InventoryItemInfo() : nullptr;
    const auto* row = info ? info->InventoryInfoItemOf(stock) : nullptr;
    if (!row) return nullptr;
    auto box = std::make_shared<game::QVArchiveTypeContainerBox>();
    box->ID = city.ID().GetNextInteractableID();
    box->SelfType = row->DeliveryBox;
    box->StockType = stock;
    box->ContainerBoxSpaceType = row->SpaceType;
    const int slots = game::QVInteractableType::ContainableCountOf(row->SpaceType);
    for (int i = 0; i < slots; ++i)
        box->PushStock(city.ID().GetNextInteractableID());
    box->SetPosition(position);
    box->SetRotation(pfCity.GetDeliveryBoxRotation());
    box->SetLocalScale(glm::vec3(1.0f));
    box->IsOpened = false;
    return box;
}

std::optional<std::string> seedBoxes(game::ArchiveCityDataWrapper& city, const game::QVPfCity& pfCity) {
    const glm::vec3 origin = pfCity.GetDeliveryPoint();
    const glm::vec3 along = pfCity.GetDeliveryBoxRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 behind = pfCity.GetDeliveryBoxRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    int index = 0;
    for (const auto& [stock, boxes] : kStockBoxes)
        for (int copy = 0; copy < boxes; ++copy, ++index) {
            // Alternating sides of the delivery point, widening: 0, +1, -1, +2, -2, ...
            const int place = index % kBoxesPerRow;
            const float step = static_cast<float>((place + 1) / 2) * ((place % 2 == 1) ? 1.0f : -1.0f);
            const float row = static_cast<float>(index / kBoxesPerRow);
            auto box = fullBox(city, pfCity, stock,
                               origin + along * (step * kBoxSpacing) + behind * (row * kBoxSpacing));
            if (!box) return "no inventory row for a stock box";
            city.StockContainerBox().AddNewBox(box, false);
        }
    city.StockContainerBox().Save();
    return std::nullopt;
}

void seedTables(game::ArchiveCityDataWrapper& city, const game::QVPfCity& pfCity) {
    const glm::vec3 start = pfCity.GetCharacterStartingPosition();
    for (const glm::vec3& offset : kTableOffsets) {
        auto table = std::make_shared<game::QVDataTypeInteractableInfo>();
        table->ItemID = city.ID().GetNextInteractableID();
        table->SelfType = QVType::Table_TableAnd4Chair_1;
        table->SetPosition(glm::vec3(start.x + offset.x, 0.0f, start.z + offset.z));
        table->SetLocalScale(glm::vec3(1.0f));
        city.StockEtc().AddNewStock(table, false);
    }
    city.StockEtc().Save();
}

// The pizza station's raw trays filled up, as a restock would leave them, so the chefs can start before the
// stock clerk has carried the first box in.
void fillStationTrays(game::ArchiveCityDataWrapper& city, const game::QVPfMachinePizza& station) {
    using Raw = game::QVInteractableType::QVCookingStatus;
    const auto trays = station.PrepTray_FindAllForCookingStatus(Raw::Raw);
    if (!trays) return;
    for (game::QVPfPrepTrayBase* tray : *trays) {
        if (std::find(kStockTypes.begin(), kStockTypes.end(), tray->StockType()) == kStockTypes.end())
            continue;
        const int free = tray->GetTotalContainerSpaceCount() - tray->GetContainingIngredientCount();
        if (free > 0)
            city.StockMachine().PushIngredient(station.ID(), Raw::Raw, tray->StockType(), free, false);
    }
    city.StockMachine().Save();
}

// The pizza station and the oven the store was built with, by their saved ids.
std::optional<std::string> seedStaff(engine::Engine& e, game::ArchiveCityDataWrapper& city) {
    auto* station = e.findFirstObjectOfType<game::QVPfMachinePizza>(true);
    auto* oven = e.findFirstObjectOfType<game::QVPfMachinePizzaOven>(true);
    if (!station || !oven) return "the store has no pizza station or oven";
    if (!city.StockMachine().MachineOf(station->ID()) || !city.StockMachine().MachineOf(oven->ID()))
        return "the pizza station (" + std::to_string(station->ID()) + ") or the oven (" +
               std::to_string(oven->ID()) + ") is not filed in the save";
    game::ArchiveCityDataStaff& staff = city.Staff();
    for (QVStaffType hire :
         {QVStaffType::Cashier1, QVStaffType::Cashier2, QVStaffType::Cashier3, QVStaffType::Chef1,
          QVStaffType::Chef2, QVStaffType::StockClerk1, QVStaffType::Busser1, QVStaffType::Busser2}) {
        staff.HireStaffPermanantly(hire, false);
        // Upgraded as far as they go (the money allows it): quicker walking and working.
        while (!staff.IsStaffLevelMax(hire))
            if (staff.UpgradeStaffLevelOf(hire, false) == 0) break;
    }
    // The hire's own choice follows the order counters and machines were filed in: set each explicitly.
    staff.Cashier_SetWorkingCounter(QVStaffType::Cashier1, QVType::Counter_FrontDesk1, false);
    staff.Cashier_SetWorkingCounter(QVStaffType::Cashier2, QVType::Counter_DriveThru1, false);
    staff.Cashier_SetWorkingCounter(QVStaffType::Cashier3, QVType::Counter_Delivery1, false);
    staff.Chef_SetWorkingMachine(QVStaffType::Chef1, station->ID(), false);
    staff.Chef_SetWorkingMachine(QVStaffType::Chef2, oven->ID(), false);
    staff.Save();
    fillStationTrays(city, *station);
    return std::nullopt;
}

} // namespace

bool isSaveFolderEmpty(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) return true;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file(error)) return false;
    return true;
}

std::optional<std::string> seedStaffedStore(engine::Engine& e) {
    if (!game::Managers::HasInstance()) return "the game's services are not running";
    game::ArchiveManager& archive = *game::Managers::Instance()->Archive();
    game::ArchiveCityDataWrapper* city = archive.CurrentCityData();
    auto* task = e.findFirstObjectOfType<game::QVTaskMyGameMain>();
    const auto* pfCity = task ? dynamic_cast<const game::QVPfCity*>(task->City()) : nullptr;
    if (!city || !pfCity) return "the play scene has no city";

    if (auto error = seedStaff(e, *city)) return error;
    seedStoreState(city->GlobalData());
    completeAllTasks(city->Task());
    markTutorialsSeen(archive.Tutorial());
    city->MenuPrice().AcquireMenu(QVMenuType::PizzaPepperoni, true);
    if (auto error = seedBoxes(*city, *pfCity)) return error;
    seedTables(*city, *pfCity);
    archive.Items().SetMoney(kMoney);
    archive.Items().Save();
    city->ID().Save();
    return std::nullopt;
}

namespace {

std::filesystem::path stagingFolderOf(const std::string& folder) {
    std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
    if (path.filename().empty()) path = path.parent_path();
    return path.parent_path() / (path.filename().string() + ".seeding");
}

std::optional<std::string> seedInto(const engine::EngineSettings& settings, const std::string& firstScene) {
    constexpr double kPlayReadySeconds = 5.0;
    engine::Engine e(settings);
    if (!game::bootGame(e)) return "the game does not boot";
    if (!e.scenes().openNow(firstScene)) return "the first scene \"" + firstScene + "\" cannot be opened";
    e.runFor(kPlayReadySeconds);
    if (e.scenes().activeSceneName() != "scene_play") return "the start-up does not reach the play scene";
    auto error = seedStaffedStore(e);
    e.sendQuit();
    return error;
}

} // namespace

bool removeCutSeeding(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path staging = stagingFolderOf(folder);
    if (!std::filesystem::exists(staging, error)) return false;
    std::filesystem::remove_all(staging, error);
    return true;
}

std::optional<std::string> seedStaffedSaveFolder(const engine::EngineSettings& settings,
                                                 const std::string& firstScene) {
    // The store is seeded beside the folder and moved into place whole: a seeding cut short leaves the
    // folder as it was, never a half-seeded store that the next run would play.
    const std::string target = settings.persistentDataPath;
    const std::filesystem::path staging = stagingFolderOf(target);
    removeCutSeeding(target);
    std::error_code fsError;
    std::filesystem::create_directories(staging, fsError);
    if (fsError) return "cannot create " + staging.string() + ": " + fsError.message();
    engine::EngineSettings stagingSettings = settings;
    stagingSettings.persistentDataPath = staging.string();
    if (auto error = seedInto(stagingSettings, firstScene)) {
        removeCutSeeding(target);
        return error;
    }
    // The folder holds no file (it may hold empty folders): it gives way to the seeded one.
    if (!isSaveFolderEmpty(target)) return target + " is no longer empty; the seeded store is left in " + staging.string();
    std::filesystem::remove_all(target, fsError);
    std::filesystem::rename(staging, target, fsError);
    if (fsError) return "cannot move the seeded store into " + target + ": " + fsError.message();
    return std::nullopt;
}

} // namespace pizzeria
