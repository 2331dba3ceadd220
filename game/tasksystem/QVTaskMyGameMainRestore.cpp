// The store rebuilt from the city save at every load of the play scene: the objects placed in the scene,
// the opened services, every saved box, item, group and machine with its contents, the served trays, the
// shelved boxes, the delivery bags, the hired staff and the customers still waiting for their food.

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVArchiveTypeGroupObjects.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/datatype/QVDataTypeInteractableInfo.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/Counter/QVPfCounterDelivery.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/QVPfStoreSection.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace game {

namespace {

using QVType = QVInteractableType::QVType;
using QVStaffType = DescriptorElement::QVStaffType;

// Compared with a strict less-than, so a hire with exactly 300 seconds left is still kept.
constexpr float kTemporaryHireMinimumLeftSeconds = 300.0f;
constexpr float kHiredStaffSpawnRadius = 0.1f;
// Serves twice: as the wait between spawn tests and as the gap between one staff member and the
// next.
constexpr float kSpawnRetrySeconds = 0.25f;
// Ten tests with a quarter-second wait after each failed one bound the wait for one spawn point to
// about 2.5 seconds of waiting.
constexpr int kSpawnTestCount = 10;

// Null until a game manager exists, and possibly null after that, so callers test the result
// before use.
QVGameManagerStock* Stock() {
    QVGameManager* manager = services::GameManager();
    return manager ? manager->Stock() : nullptr;
}

// A null city, or one that is not a QVPfCity, gives null here because the cast fails quietly;
// callers then need just one check on the store.
QVPfStore* StoreOf(IQVPfCity* city) {
    auto* pfCity = dynamic_cast<QVPfCity*>(city);
    return pfCity ? pfCity->GetStore() : nullptr;
}

// A temporary hire that ends within five minutes of working time is not worth bringing back.
bool IsTemporaryHireEnding(const ArchiveCityDataStaff& staff, QVStaffType type) {
    QVGameManager* manager = services::GameManager();
    // A duration of zero or less counts as no running hire, and a missing manager gives false as
    // well, so in doubt the staff member is kept.
    const float duration = staff.GetTemporarilyStaffHiredDuration(type);
    if (!manager || duration <= 0.0f) return false;
    const float elapsed =
        manager->ElapsedSecondsForWorkingHour(staff.GetHiredStartDay(type), staff.GetHiredStartSeconds(type));
    // With a duration of 1800 and 1600 elapsed, 200 seconds are left and the result is true. A
    // hire already past its end gives a negative remainder, which also counts as ending.
    return duration - elapsed < kTemporaryHireMinimumLeftSeconds;
}

// Fills in just the id and the type; whatever else the record holds keeps its default value. The
// caller still has to add it to the archive.
std::shared_ptr<QVArchiveTypeMachineData> NewMachineRecord(std::uint64_t id, QVType type) {
    auto record = std::make_shared<QVArchiveTypeMachineData>();
    record->ID = id;
    record->SelfType = type;
    return record;
}

// The item can be the machine itself or carry it as a component, so the cast is tried first and
// the component lookup second. Null means the item is no machine in either sense.
QVPfMachineBase* MachineComponentOf(QVPfInteractableObjectBase& item) {
    if (auto* machine = dynamic_cast<QVPfMachineBase*>(&item)) return machine;
    return item.getComponent<QVPfMachineBase>();
}

// Same two-step lookup as MachineComponentOf. A group found here may still have no members, which
// the caller has to test separately.
QVPfInteractableObjectGroup* GroupComponentOf(QVPfInteractableObjectBase& item) {
    if (auto* group = dynamic_cast<QVPfInteractableObjectGroup*>(&item)) return group;
    return item.getComponent<QVPfInteractableObjectGroup>();
}

} // namespace

// ---- objects placed in the scene ---------------------------------------------------------------------

bool QVTaskMyGameMain::_RegisterDefaultInteractableObjects(IQVPfCity* city) {
    // Brings the objects already standing in the scene and the archive into line: objects without
    // a record get one, and existing records are left as they are. Running it again therefore adds
    // no second record for the same id. It fails only when the city data or the store is absent; a
    // missing stock merely skips the registrations.
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVPfStore* store = StoreOf(city);
    if (!cityData || !store) return false;
    ArchiveCityDataGlobal& global = cityData->GlobalData();
    QVGameManagerStock* stock = Stock();

    const std::pair<IQVPfCounterBase*, QVType> counters[] = {
        {store->CounterFront1(), QVType::Counter_FrontDesk1},
        {store->CounterFront2(), QVType::Counter_FrontDesk2},
        {store->CounterDriveThru(), QVType::Counter_DriveThru1},
        {store->CounterDelivery(), QVType::Counter_Delivery1}};
    for (const auto& [counter, type] : counters) {
        if (!counter) continue;
        counter->SetParentTask(this);
        // The saved state is applied first; the first front counter may be overridden just below
        // when the archive does not list it as open.
        counter->SetOpened(global.Counter_IsOpened(type));
    }
    IQVPfCounterBase* front1 = store->CounterFront1();
    // Of the four counters, just the two front ones are registered with the stock here. The
    // drive-thru and delivery counters get their parent task and opened state but no registration
    // at this point.
    if (stock && front1) stock->Counter_Register(front1);
    if (stock && store->CounterFront2()) stock->Counter_Register(store->CounterFront2());

    // The first front counter and the front pick-up table are always open, also in a new city.
    bool globalChanged = false;
    if (!global.Counter_IsOpened(QVType::Counter_FrontDesk1)) {
        global.Counter_SetOpened(QVType::Counter_FrontDesk1, false);
        // The loop above has already set this counter to closed from the archive, so the object
        // has to be opened as well as the record.
        if (front1) front1->SetOpened(true);
        globalChanged = true;
    }
    for (IQVPfMenuServeTable* table :
         {store->MenuServeTableFront(), store->MenuServeTableDriveThru(), store->MenuServeTableDelivery()})
        if (auto* serveTable = dynamic_cast<QVPfMenuServeTable*>(table)) serveTable->SetParentTask(this);
    if (stock && store->MenuServeTableFront()) stock->MenuServeTable_Register(store->MenuServeTableFront());
    if (!global.MenuServeTable_IsOpened(QVType::MenuServeTable_Front)) {
        global.MenuServeTable_SetOpened(QVType::MenuServeTable_Front, false);
        globalChanged = true;
    }

    bool groupsAdded = false;
    bool machinesAdded = false;
    bool stocksAdded = false;
    // Held by reference, so records added by the lambda below are seen by the later MachineOf
    // checks. That keeps a machine reached twice, once directly and once through a group, from
    // getting two records.
    ArchiveCityDataStockMachine& machines = cityData->StockMachine();
    auto addMachineRecord = [&](std::uint64_t id, QVType type) {
        machines.AddMachine(NewMachineRecord(id, type), false);
        // Runs after AddMachine, so the machine's record is already in the archive when its
        // default ingredients are added for the same id. Machines that already had a record never
        // get here and keep their saved contents.
        _TryToAddDefaultIngredientInArchive(cityData, id, type);
        machinesAdded = true;
    };
    for (IQVPfInventoryItemBase* entry : store->GetAllDefaultInventories()) {
        auto* item = dynamic_cast<QVPfInteractableObjectBase*>(entry);
        if (!item) continue;
        const std::uint64_t id = item->ID();
        QVPfInteractableObjectGroup* group = GroupComponentOf(*item);
        // The order of the three branches matters: an item that is both machine and group is
        // treated as a machine, and a group without members falls through to the plain stock
        // branch.
        if (MachineComponentOf(*item)) {
            if (!machines.MachineOf(id)) addMachineRecord(id, item->InteractableType());
        } else if (group && !group->GetAllObjects().empty()) {
            if (!cityData->StockGroupObjects().GroupObjectOf(id)) {
                auto record = std::make_shared<QVArchiveTypeGroupObjects>();
                record->ID = id;
                record->SelfType = item->InteractableType();
                const auto& members = group->GetAllObjects();
                // The index is the member's position in the group, with empty places kept. Members
                // A, null, C are stored at 0 and 2, so C does not slide into slot 1.
                for (std::size_t i = 0; i < members.size(); ++i)
                    if (QVPfInteractableObjectBase* member = members[i].get())
                        record->SetObjectIDAtIndex(static_cast<int>(i), member->ID());
                cityData->StockGroupObjects().AddGroupObject(record, false);
                groupsAdded = true;
            }
            // Done even when the group already had a record, so a member machine that lacks its
            // own machine record still gets one.
            for (const auto& memberRef : group->GetAllObjects()) {
                QVPfInteractableObjectBase* member = memberRef.get();
                if (member && QVInteractableType::IsInteractableKindMachine(member->InteractableType()) &&
                    !machines.MachineOf(member->ID()))
                    addMachineRecord(member->ID(), member->InteractableType());
            }
        } else if (!cityData->StockEtc().HasStockItem(id)) {
            // A plain item starts closed and empty, with None for both the stored stock and the
            // child type.
            auto record = std::make_shared<QVDataTypeInteractableInfo>();
            record->SelfType = item->InteractableType();
            record->ItemID = id;
            record->StockInStorage = QVType::None;
            record->ChildType = QVType::None;
            record->IsOpened = false;
            cityData->StockEtc().AddNewStock(record, false);
            stocksAdded = true;
        }
        // Reached for old and new records alike, because the stock has to know the scene object
        // whether or not the archive just changed.
        if (stock) stock->AddOrUpdateInstallableInventoryItem(item, true, false);
    }

    // Each section is saved at most once, after the loop, and only if its flag was raised. When
    // nothing was added, none of these four saves runs.
    if (globalChanged) global.Save();
    if (groupsAdded) cityData->StockGroupObjects().Save();
    if (machinesAdded) machines.Save();
    if (stocksAdded) cityData->StockEtc().Save();
    return true;
}

bool QVTaskMyGameMain::_HandleAllOpenedStoreService() {
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!cityData) return false;
    QVPfStore* store = StoreOf(City());
    // Having no store is treated as nothing to open and reported as success; only missing city
    // data counts as failure.
    if (!store) return true;
    // The types are collected first, so StoreService_Open is not called while the archive's own
    // container is being walked.
    std::vector<DescriptorElement::QVStoreServiceType> services;
    for (const auto& [type, value] : cityData->GlobalData().StoreService_GetAllOpenedService())
        services.push_back(type);
    for (DescriptorElement::QVStoreServiceType type : services)
        store->StoreService_Open(type, true);
    return true;
}

// ---- saved objects -----------------------------------------------------------------------------------

namespace {

// Puts the saved boxes back into the scene under their old ids. LoadShelvedBoxes later finds them
// by those ids, so this has to run before it.
void LoadContainerBoxes(ArchiveCityDataWrapper& cityData, QVGameManagerStock& stock) {
    QVStaticData* tables = QVStaticData::Instance();
    QVStaticDataInventoryItemInfoWrapper* info = tables ? tables->InventoryItemInfo() : nullptr;
    for (auto& [id, record] : cityData.StockContainerBox().GetAllBoxes()) {
        if (!record) continue;
        const auto* row = info ? info->InventoryInfoItemOf(record->StockType) : nullptr;
        // The box type is worked out again from the stock it holds, and written into the archive
        // record itself. Stock without a table row, or a missing table, falls back to the small
        // furniture box.
        record->SelfType = row ? row->DeliveryBox : QVType::ContainerBox_BoxFurnitureSmall;
        QVPfContainerBox* box =
            stock.CreateNewContainerBoxAt(record.get(), record->GetPosition(), record->GetRotation(), id);
        // Tracking begins once the box has been created at its saved place, and is skipped if
        // creation returned null.
        if (box) box->StartTrackingTransform();
    }
}

void LoadInventories(QVTaskMyGameMain& task, ArchiveCityDataWrapper& cityData, QVGameManagerStock& stock,
                     QVPfStore* store) {
    QVPfStoreSection* section = store ? store->GetCurrentStoreSection() : nullptr;
    QVPfFurnitureInstallableArea* wall = section ? section->InstallAreaWall() : nullptr;
    for (auto& [id, record] : cityData.StockEtc().GetAllStocks()) {
        if (!record) continue;
        // A local copy: the conversion below must not alter the saved position, or the next load
        // would convert an already converted value.
        glm::vec3 position = record->GetPosition();
        // Items on the extension wall are stored relative to that wall, so their position needs
        // converting to world space. The rotation is passed on unchanged, and without a wall area
        // the stored position is used as it is.
        if (record->IsPlacedOnExtensionWall && wall) position = wall->LocalPositionToWorld(position);
        // Storage containers take their own path because they are restored together with the
        // completed menus saved under the same id.
        if (QVInteractableType::IsInteractableKindInventoryStorageContainer(record->SelfType))
            stock.CreateOrAddMenuInStorageContainerAt(record.get(),
                                                      cityData.CompletedMenu().GetAllCompletedMenuFor(id),
                                                      position, record->GetRotation());
        else
            stock.CreateNewInventoryAt(&task, record.get(), position, record->GetRotation());
    }
}

void LoadTableTrashes(ArchiveCityDataWrapper& cityData, QVGameManagerStock& stock) {
    for (auto& [tableID, chairs] : cityData.TrashInTable().GetAllTrashes()) {
        // Trash is hung on a live table, so a table id that the stock cannot resolve at this
        // moment is passed over with its trash.
        IQVPfTableBase* table = stock.Table_Get(tableID);
        if (!table || chairs.empty()) continue;
        for (auto& [chairIndex, record] : chairs)
            if (record) table->CreateTrashTrayAt(chairIndex, record.get());
    }
}

// Fills machines that already stand in the scene; it creates none itself. It therefore follows the
// creation of groups and single machines in _LoadAllStuff, and takes the same list of acquired
// menus.
void LoadMachineContents(ArchiveCityDataWrapper& cityData, QVGameManagerStock& stock,
                         const std::vector<QVInteractableType::QVMenuType>& menus) {
    for (auto& [id, record] : cityData.StockMachine().GetAllMachines(false)) {
        if (id == 0 || !record) continue;
        // The possible menus are set before any contents are put in.
        stock.SetPossibleMenuForMachine(id, menus);
        for (QVInteractableType::QVCookingStatus status : QVInteractableType::GetAllCookedStatus()) {
            auto* ingredients = record->GetAllIngredients(status);
            if (!ingredients) continue;
            for (const auto& [type, count] : *ingredients) {
                if (type == QVType::None) continue;
                // The archive keeps a count per type, while the stock call adds one unit. A count
                // of 3 makes three calls; zero or a negative count makes none.
                for (int i = 0; i < count; ++i)
                    stock.CreateNewIngredientInMachine(id, status, type);
            }
        }
        // Food on the grills is kept apart from the stored ingredients above: it is addressed by
        // grill and by point on that grill, so each piece returns to its own place.
        if (auto grills = record->GetAllGrillIndicesHasIngredient()) {
            for (int grillIndex : *grills) {
                auto* points = record->GetAllIngredientsInGrill(grillIndex);
                if (!points) continue;
                for (const auto& [pointIndex, ingredient] : *points)
                    stock.CreateNewCookingIngredientInMachine(id, grillIndex, pointIndex, ingredient);
            }
        }
        // The working status is set after the grill's ingredients are back in place.
        for (const auto& [grillIndex, status] : record->GetAllGrillWorkingStatus())
            stock.SetGrillWorkingStatus(id, grillIndex, status);
        for (const auto& [storageIndex, pushes] : record->GetAllReadyToCoookMenus())
            for (const auto& [pushIndex, menu] : pushes)
                stock.CreateNewReadyToCookMenuInMachine(id, storageIndex, pushIndex, menu);
        // Only the menu at the head of the waiting-to-slice record is looked at, and it is
        // restored only when it is a pizza.
        const QVInteractableType::QVMenuType slicing = record->WaitingToSliceMenu_Peek();
        if (QVInteractableType::IsMenuTypePizza(slicing)) stock.CreateNewMenuToSliceInMachine(id, slicing);
        for (const auto& [storageIndex, list] : record->GetAllCompletedMenus())
            for (QVInteractableType::QVMenuType menu : list)
                stock.CreateNewCompletedMenuInMachine(id, storageIndex, menu);
    }
}

// Puts handled orders back on the trays of the serve tables. Table types that are not serve
// tables, tables the stock does not return, and orders without a waiting record are skipped one by
// one, so the rest still load.
void LoadServedTrays(ArchiveCityDataWrapper& cityData, QVGameManagerStock& stock) {
    ArchiveCityDataCustomerWaitingMenu& waiting = cityData.CustomerWaitingMenu();
    for (auto& [tableType, orders] : waiting.MenuServeTable_GetAllHandledOrderIDs()) {
        if (!QVInteractableType::IsInteractableTypeMenuServeTable(tableType) || orders.empty()) continue;
        auto* table = dynamic_cast<QVPfMenuServeTable*>(stock.MenuServeTable_Get(tableType));
        if (!table) continue;
        for (const auto& [orderID, orderType] : orders) {
            const auto* record = waiting.GetCustomerWaitingMenuOf(tableType, orderID);
            if (!record) continue;
            // The record lists menus one by one, while the tray wants amounts. An order of A, B, A
            // becomes A with 2 and B with 1.
            std::map<QVInteractableType::QVMenuType, int> counts;
            for (QVInteractableType::QVMenuType menu : record->OrderedMenu)
                ++counts[menu];
            table->Tray_TryToPutMenuOnTray(orderID, orderType, counts, false);
        }
    }
}

// Only places boxes that already exist: both the shelf and the box are looked up in the stock, so
// the boxes and inventories must have been loaded before.
void LoadShelvedBoxes(ArchiveCityDataWrapper& cityData, QVGameManagerStock& stock) {
    for (std::uint64_t shelfID : stock.InteractableIDs()) {
        auto* shelf = dynamic_cast<QVPfBoxStorageContainer*>(stock._GetInteractableItemOf(shelfID));
        if (!shelf) continue;
        auto* slots = cityData.BoxShelf().GetAllBoxesInShelf(shelfID);
        if (!slots) continue;
        for (const auto& [plateIndex, record] : *slots) {
            if (plateIndex < 0) continue;
            QVPfBoxStorageBase* plate = shelf->GetStorageOf(plateIndex);
            QVPfContainerBox* box = stock.FindContainerBoxFor(record.BoxID);
            // A full plate or an unknown box id leaves that entry out. The box itself is not
            // removed and stays where LoadContainerBoxes put it.
            if (plate && !plate->IsFull() && box) plate->AddBox(box, false);
        }
    }
}

} // namespace

// The order of the steps is the rule here: containers and furniture come before what is put in or
// on them, so boxes precede shelves and machines precede their contents. Missing city data is a
// failure, while a missing stock is reported as success with nothing loaded.
bool QVTaskMyGameMain::_LoadAllStuff() {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVGameManagerStock* stock = Stock();
    if (!cityData) return false;
    if (!stock) return true;
    // The creation calls below receive a pointer to this local list, which is valid only until
    // this function returns.
    const std::vector<QVInteractableType::QVMenuType> menus = cityData->Util_GetAllAcquiredMenus();

    LoadContainerBoxes(*cityData, *stock);
    LoadInventories(*this, *cityData, *stock, StoreOf(City()));
    LoadTableTrashes(*cityData, *stock);
    // Groups already known to the stock are not created again. Id 0 is skipped as well, since the
    // machine loop below uses 0 to mean that a machine has no parent group.
    for (auto& [id, record] : cityData->StockGroupObjects().GetAllGroupObjects())
        if (id != 0 && record && !stock->GroupObject_Get(id))
            stock->CreateNewGroupObjectAt(this, record.get(), record->GetPosition(), record->GetRotation(),
                                          &menus);
    ArchiveCityDataStockGroupObjects& groups = cityData->StockGroupObjects();
    for (auto& [id, record] : cityData->StockMachine().GetAllMachines(false))
        // A grouped machine comes with its group.
        if (id != 0 && record && groups.GetParentGroupObjectIDOf(id) == 0 && !stock->Machine_Get(id))
            stock->CreateNewMachineAt(this, record.get(), record->GetPosition(), record->GetRotation(),
                                      &menus);
    LoadMachineContents(*cityData, *stock, menus);
    LoadServedTrays(*cityData, *stock);
    LoadShelvedBoxes(*cityData, *stock);
    // Both refreshes come last, so they run with the restored objects and machine contents already
    // in the stock.
    stock->RefreshAvailableStockAndRecipe();
    stock->RefreshAcquiredMenu();
    return true;
}

bool QVTaskMyGameMain::_TryToLoadAllPendingDeliverItem() {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVGameManagerStock* stock = Stock();
    if (!cityData || !stock) return false;
    // A store without the delivery service has no bags to restore, so this is success. With the
    // service open, a missing delivery counter is a failure, which means the counter must be in
    // the stock before this call.
    if (!cityData->GlobalData().StoreService_IsOpened(DescriptorElement::QVStoreServiceType::Delivery))
        return true;
    auto* counter = dynamic_cast<QVPfCounterDelivery*>(stock->Counter_Get(QVType::Counter_Delivery1));
    if (!counter) return false;
    for (const auto& item : cityData->DeliveryItems().GetAllDeliveryItems())
        if (item) counter->DeliveryWaitLine_CreateNewItem(item.get());
    return true;
}

// ---- staff and waiting customers ---------------------------------------------------------------------

void QVTaskMyGameMain::_TryToRemoveTemporaryHiredStaff() {
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!cityData) return;
    ArchiveCityDataStaff& staff = cityData->Staff();
    // Ending hires are gathered first and removed afterwards, so the hired list is not changed
    // while it is being read.
    std::vector<QVStaffType> ending;
    if (auto hired = staff.GetAllHiredStaff(false, true))
        for (QVStaffType type : *hired)
            if (IsTemporaryHireEnding(staff, type)) ending.push_back(type);
    if (ending.empty()) return;
    for (QVStaffType type : ending)
        staff.RemoveStaff(type, false);
    // One save covers all the removals; with nobody ending, the function has returned before
    // reaching it.
    staff.Save();
}

// Finishes as soon as the spot is free, or after the last test when it never is. It reports
// nothing about which of the two happened, so the caller goes on to spawn in both cases.
engine::Routine QVTaskMyGameMain::_CoroutineWaitUntilSpawnable(glm::vec3 position, float radius) {
    for (int test = 0; test < kSpawnTestCount; ++test) {
        if (AfxGlobal::NavMesh_CanSpawnAt(position, radius)) co_return;
        co_await engine::WaitForSeconds{kSpawnRetrySeconds};
    }
}

engine::Routine QVTaskMyGameMain::_CoroutineTryToLoadAllHiredStaff(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    QVGameManager* manager = services::GameManager();
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    // When the clock says the store is closed, no staff are brought in. Without a clock the store
    // is treated as not closed.
    if (!manager || !cityData || (clock && clock->IsTimeStoreClosed())) co_return;
    auto hired = cityData->Staff().GetAllHiredStaff(true, true);
    if (!hired) co_return;
    for (QVStaffType type : *hired) {
        // The routine spans frames: the scene may be torn down meanwhile.
        cityData = services::CityData();
        manager = services::GameManager();
        QVPfStore* store = StoreOf(City());
        if (!cityData || !manager || !store) co_return;
        if (type == QVStaffType::None) continue;
        ArchiveCityDataStaff& staff = cityData->Staff();
        const bool permanent = staff.IsStaffHiredPermanantly(type);
        const bool temporary = staff.IsStaffHiredTemporarily(type);
        // A permanent hire passes at once; a temporary one needs enough time left. With 200
        // seconds remaining it is skipped here, but its archive entry stays, as removal belongs to
        // _TryToRemoveTemporaryHiredStaff.
        if (!permanent && (!temporary || IsTemporaryHireEnding(staff, type))) continue;
        engine::Transform* spawnPoint = store->GetStaffSpawnPoint(type);
        std::vector<engine::Transform*> readyPoints = store->GetStaffReadyPoints(type);
        // Ready points are required only for the staff types that need them; for the others an
        // empty list is acceptable.
        if (!spawnPoint || (DescriptorElement::Staff_NeedReadyPoint(type) && readyPoints.empty())) continue;
        // The wait below can last several frames, during which the spawn point may be destroyed.
        // The reference is tested afterwards, where the raw pointer could not show that.
        engine::Ref<engine::Transform> spawnRef(spawnPoint);
        co_await startRoutine(_CoroutineWaitUntilSpawnable(spawnPoint->position(), kHiredStaffSpawnRadius));
        QVGameManagerStaff* staffManager = manager->Staff();
        if (!spawnRef || !staffManager) continue;
        if (IQVPfNPCStaffBase* member = staffManager->CreateStaffAt(type, spawnRef.get(), &readyPoints)) {
            member->SetParentTask(this);
            member->StartWork();
            member->SetHiringStatus(permanent   ? QVHiringStatus::HiredPermanantly
                                    : temporary ? QVHiringStatus::HiredTemporary
                                                : QVHiringStatus::JobSeeking);
        }
        // Spaces out the arrivals: the next member's spawn test starts a quarter second after this
        // one was created, even when creation returned null.
        co_await engine::WaitForSeconds{kSpawnRetrySeconds};
    }
}

// Contains no wait, so once started it brings back both kinds of customer in a single run. Front
// customers come before the cars.
engine::Routine QVTaskMyGameMain::_CoroutineTryToLoadAllCustomerWaitingMenu() {
    QVGameManager* manager = services::GameManager();
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!manager || !cityData) co_return;
    // Restoring goes through a separate interface of the customer manager; if the manager does not
    // implement it, no waiting customer is brought back.
    auto* spawner = dynamic_cast<IQVGameManagerCustomerRestore*>(manager->Customer());
    if (!spawner) co_return;
    ArchiveCityDataCustomerWaitingMenu& waiting = cityData->CustomerWaitingMenu();
    if (auto front = waiting.GetAllCustomerWaitingMenu(QVType::MenuServeTable_Front, false)) {
        for (const auto& record : *front) {
            if (!record) continue;
            // Without a point the customer stands at the origin, unrotated; the scale is not used.
            QVTransformValue value;
            // A wait point is asked for anew for each record, so customers need not all share one
            // place.
            if (engine::Transform* point = manager->City_GetStoreRandomMenuWaitPointForCustomer()) {
                value.OriginalPosition = point->position();
                value.OriginalRotation = point->rotation();
            }
            spawner->SpawnCustomerWaitingMenu(record.get(), value);
        }
    }
    // Cars are given no transform here; they are handed over by order id and record alone.
    if (auto driveThru = waiting.GetAllCustomerWaitingMenu(QVType::MenuServeTable_DriveThru, false))
        for (const auto& record : *driveThru)
            if (record) spawner->SpawnCustomerCarWaitingMenu(record->OrderID, record.get());
}

void QVTaskMyGameMain::_TryToBeginSpawnCustomer() {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVPfStore* store = StoreOf(City());
    auto* sign = store ? dynamic_cast<QVPfSignBoardOpen*>(store->OpenSign()) : nullptr;
    // Spawns nobody directly: it only carries the saved open or closed state over to the sign, and
    // does nothing when the store has no such sign.
    if (cityData && sign) sign->SetOpened(cityData->GlobalData().IsStoreOpened(), false);
}

} // namespace game
