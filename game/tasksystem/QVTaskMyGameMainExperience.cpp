/*
 * Applies the order app's decisions to the running store. An event arrives with boxed parameters,
 * is unboxed by type and handed to a handler, which updates the live store, stock or staff
 * objects, reports the matching user task and, where money was spent, books an expense in the
 * day's report. The city data is the shared state: section level, opened counters, workplaces and
 * store level are read from it, so the caller's purchase must be recorded there before the event
 * is handled. Serving customers takes a separate path, from experience to a level reward and a
 * dialog whose closing updates the HUD. Managers and tables are looked up again on each call, and
 * a missing one makes the step a quiet no-op.
 */
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/controller/ControllerGame.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/controller/QVSceneManager.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerNPC.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/map/store/QVPfStore.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/tasksystem/QVLevelMapMyGame.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/orderapp/OrderAppServices.h"

#include <cmath>
#include <vector>

// The gameplay task's side of the order app's decisions, the store's experience and level rewards, the
// staff it puts to work or moves, the day's report and the day-end reload.

namespace game {

namespace {

using QVTask = QVTaskType::QVTask;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using QVStaffType = DescriptorElement::QVStaffType;
using QVEvent = DescriptorElement::QVCityChangeEventType;

// Null while there is no game manager, so callers test the result before using it.
QVGameManagerStock* Stock() {
    QVGameManager* manager = services::GameManager();
    return manager ? manager->Stock() : nullptr;
}

QVGameManagerStaff* StaffRegistry() {
    QVGameManager* manager = services::GameManager();
    return manager ? manager->Staff() : nullptr;
}

// The boxed value of an event parameter; null when it is empty or of another type.
template <class T> const T* Param(const std::any& value) {
    // The pointer form of any_cast never throws and matches the exact type. A level boxed as a
    // long, for example, gives null for Param<int>, and the event then has no effect.
    return std::any_cast<T>(&value);
}

// A vector of derived pointers does not convert to a vector of base pointers, so each one is
// copied over. The areas themselves are neither copied nor owned by the result.
std::vector<IQVPfFurnitureInstallableArea*> AsAreas(const std::vector<QVPfFurnitureInstallableArea*>& areas) {
    std::vector<IQVPfFurnitureInstallableArea*> out;
    out.reserve(areas.size());
    for (QVPfFurnitureInstallableArea* area : areas)
        out.push_back(area);
    return out;
}

// Ends the current work before beginning again. Callers save the new workplace first, so the
// restart happens with the record already up to date.
void RestartStaff(IQVPfNPCStaffBase& staff) {
    staff.StopWork();
    staff.StartWork();
}

// Restarts a staff member moved to a new workplace and the one it displaced, if any; false when either has
// no character in the store.
bool RestartMovedStaff(QVStaffType moved, QVStaffType displaced) {
    QVGameManagerStaff* registry = StaffRegistry();
    IQVPfNPCStaffBase* character = registry ? registry->FindStaff(moved) : nullptr;
    if (character) RestartStaff(*character);
    // With nobody displaced, the result depends on the moved character alone.
    if (displaced == QVStaffType::None) return character != nullptr;
    IQVPfNPCStaffBase* other = registry ? registry->FindStaff(displaced) : nullptr;
    // The moved character may already have been restarted by now, so false does not mean that
    // nothing happened.
    if (!other) return false;
    RestartStaff(*other);
    return character != nullptr;
}

} // namespace

// ---- order-app events --------------------------------------------------------------------------------

void QVTaskMyGameMain::InvokeOnCityChangedByOrderApp(QVTabMenuItemType page, QVEvent type,
                                                     const std::any& param1, const std::any& param2,
                                                     const std::any& param3) {
    _OnCityChangedByOrderApp(page, type, param1, param2, param3);
}

// Each case knows which types its event boxes in param1 and param2, and skips its work when a
// needed one does not match. Handlers run synchronously, one after another, inside this call.
void QVTaskMyGameMain::_OnCityChangedByOrderApp(QVTabMenuItemType page, QVEvent type, const std::any& param1,
                                                const std::any& param2, const std::any& /*param3*/) {
    switch (type) {
    case QVEvent::Store_InventoryOrdered:
        if (const auto* item = Param<QVType>(param1)) {
            UserTask_ProcessComplete(QVTask::Task_OrderInventory, *item);
            DailyReport_AddExpenseForOrder(*item);
        }
        break;
    case QVEvent::Store_SectionOpened:
        if (const auto* level = Param<int>(param1)) _ProcessAfterWorkForOpenSection(*level);
        break;
    case QVEvent::Store_RecipeLicenseChanged:
        if (const auto* menu = Param<QVMenuType>(param1)) {
            QVGameManagerStock* stock = Stock();
            // The licence and lock updates need a real menu and a stock manager. The task and the
            // expense below are attempted either way.
            if (*menu != QVMenuType::None && stock) {
                stock->NotifyMenuLicenseAcquired(*menu);
                stock->RefreshAvailableStockAndRecipe();
                stock->RefreshAcquiredMenu();
                // City() hands out the interface, while the concrete store is reached through
                // QVPfCity. The cast gives null for a null city as well, so one test covers both
                // cases.
                auto* city = dynamic_cast<QVPfCity*>(City());
                if (QVPfStore* store = city ? city->GetStore() : nullptr)
                    store->MenuTag_RefreshLockStatus(*menu);
            }
            UserTask_ProcessComplete(QVTask::Task_AcquireLicence, QVType::None, *menu);
            DailyReport_AddExpenseForAcquiringLicense(*menu);
        }
        break;
    case QVEvent::Store_RecipePriceChanged:
        if (const auto* menu = Param<QVMenuType>(param1)) {
            ArchiveCityDataWrapper* cityData = services::CityData();
            QVStaticData* tables = QVStaticData::Instance();
            // Leaves the switch, not just the block, so without city data neither the task nor the
            // price tag is touched.
            if (!cityData) break;
            const QVStaticTaskInfoData* row =
                tables && tables->TaskInfo
                    ? tables->TaskInfo->TaskOf(cityData->Task().GetCurrentWorkingTaskIndex())
                    : nullptr;
            // A price change counts only while the current task asks for one. If the player is
            // working on Task_ExpandStore, the types differ and nothing is completed, but the tag
            // below is still refreshed.
            if (row && row->TaskType == QVTask::Task_SetPriceOfMenuInApp)
                UserTask_ProcessComplete(QVTask::Task_SetPriceOfMenuInApp, QVType::None, *menu);
            MenuTag_RefreshMenuPrice(*menu);
        }
        break;
    case QVEvent::Store_StaffHiredPermantly:
        if (const auto* staff = Param<QVStaffType>(param1)) NotifyStaffHiredPermanantly(*staff);
        break;
    case QVEvent::Store_StaffHiredTemporarily:
        if (const auto* staff = Param<QVStaffType>(param1)) NotifyStaffHiredTemporarily(*staff);
        break;
    case QVEvent::Store_StaffUpgraded: {
        const auto* staff = Param<QVStaffType>(param1);
        const auto* level = Param<int>(param2);
        // Both values are needed: the staff type selects who was upgraded, the level selects the
        // price booked in the report.
        if (staff && level) _OnStaffUpgraded(*staff, *level);
        break;
    }
    case QVEvent::StoreService_Opened:
        if (const auto* service = Param<DescriptorElement::QVStoreServiceType>(param1))
            _OnStoreServiceOpened(*service);
        break;
    case QVEvent::Archive_ContainerBoxRemoved:
        // One event can carry several box ids. The stock is fetched once and then asked to remove
        // each of them in turn.
        if (const auto* ids = Param<std::vector<std::uint64_t>>(param1)) {
            if (QVGameManagerStock* stock = Stock())
                for (std::uint64_t id : *ids)
                    stock->RemoveInteractableObject(id, 0.0f, true);
        }
        break;
    case QVEvent::ExpansionPack_Unlocked:
        if (const auto* pack = Param<DescriptorElement::QVOrderAppServiceType>(param1)) {
            using Pack = DescriptorElement::QVOrderAppServiceType;
            // Two packs have an effect on the store: both bring in job seekers, and
            // StoreGrowthPack also opens the second front desk. Whatever the pack, the unlock is
            // reported to the user task afterwards.
            if (*pack == Pack::StoreGrowthPack) {
                TryToLoadJobSeekerStaff();
                _TryToOpenNewCounter(QVType::Counter_FrontDesk2);
            } else if (*pack == Pack::StaffPack) {
                TryToLoadJobSeekerStaff();
            }
            UserTask_ProcessComplete(QVTask::Task_UnlockServicePack, QVType::None, QVMenuType::None,
                                     QVStaffType::None, *pack);
        }
        break;
    case QVEvent::Cashier_ChangeWorkPlace: {
        const auto* staff = Param<QVStaffType>(param1);
        const auto* counter = Param<QVType>(param2);
        if (staff && counter) ProcessAssignCashierWorkstation(*staff, *counter);
        break;
    }
    case QVEvent::Chef_ChangeWorkPlace: {
        const auto* staff = Param<QVStaffType>(param1);
        const auto* machine = Param<std::uint64_t>(param2);
        if (staff && machine) ProcessAssignChefWorkingMachine(*staff, *machine);
        break;
    }
    case QVEvent::OrderApp_OnShowPage:
        // The pages the player saw while the app is open (a page shown under a hidden one is not seen);
        // closing the app reads them.
        if (page != QVTabMenuItemType::None && OrderApp() && OrderApp()->IsPageVisible(page))
            _orderAppShownPage[page] = true;
        break;
    default:
        break;
    }
}

// Zero and negative levels are ignored. The level passed in goes to the task and the report, while
// the refresh between them reads the current level from the city data.
void QVTaskMyGameMain::_ProcessAfterWorkForOpenSection(int sectionLevel) {
    if (sectionLevel <= 0) return;
    UserTask_ProcessComplete(QVTask::Task_ExpandStore, QVType::None, QVMenuType::None, QVStaffType::None,
                             DescriptorElement::QVOrderAppServiceType::None, sectionLevel);
    _RefreshStoreSections();
    IQVPfCity* city = City();
    // The expense is booked only when a city with a store is loaded, even though the task above
    // has already been reported.
    if (city && city->Store()) DailyReport_AddExpenseForExpandSection(sectionLevel);
}

// The registry is told the type alone; the level serves solely to look up the upgrade price for
// the report.
void QVTaskMyGameMain::_OnStaffUpgraded(QVStaffType staffType, int upgradeLevel) {
    if (QVGameManagerStaff* staff = StaffRegistry()) staff->NotifyStaffUpgraded(staffType);
    UserTask_ProcessComplete(QVTask::Task_UpgradeStaff, QVType::None, QVMenuType::None, staffType);
    DailyReport_AddExpenseForUpgradeStaff(staffType, upgradeLevel);
}

void QVTaskMyGameMain::_OnStoreServiceOpened(DescriptorElement::QVStoreServiceType serviceType) {
    using Service = DescriptorElement::QVStoreServiceType;
    auto* city = dynamic_cast<QVPfCity*>(City());
    QVPfStore* store = city ? city->GetStore() : nullptr;
    if (!store) return;
    // The store opens the service before the stock is told of it, since the stock is handed that
    // same store.
    store->StoreService_Open(serviceType, true);
    if (QVGameManagerStock* stock = Stock()) stock->NotifyStoreServiceOpened(serviceType, store);
    // Any service type is opened above, but only drive-thru and delivery have a task, a booked
    // cost and new job seekers. Others end here.
    if (serviceType != Service::DriveThru && serviceType != Service::Delivery) return;
    UserTask_ProcessComplete(serviceType == Service::DriveThru ? QVTask::Task_OpenDriveThru
                                                               : QVTask::Task_OpenDelivery);
    DailyReport_AddExpenseForOpenService(serviceType);
    TryToLoadJobSeekerStaff();
}

// ---- sections and counters ---------------------------------------------------------------------------

void QVTaskMyGameMain::_RefreshStoreSections() {
    QVGameManagerStock* stock = Stock();
    auto* city = dynamic_cast<QVPfCity*>(City());
    QVPfStore* store = city ? city->GetStore() : nullptr;
    ArchiveCityDataWrapper* cityData = services::CityData();
    // Everything is checked before the first change, so a missing piece leaves the sections as
    // they were rather than half refreshed.
    if (!Managers::HasInstance() || !QVStaticData::Instance() || !stock || !store || !cityData) return;

    const int sectionLevel = cityData->Util_GetCurrentStoreSectionLevel();
    store->SetSection(sectionLevel);
    stock->NotifyStoreSectionChanged(store);
    // Sections are numbered from 1 and the lower ones stay in use. At level 3 the loop visits 1, 2
    // and 3, not just the new one.
    for (int level = 1; level <= sectionLevel; ++level)
        _RegisterSectionContents(level);

    // The areas a counter brought along at its registration go too, unless the store lists them again.
    stock->InstallableArea_RemoveAll();
    // The list is rebuilt from two sources, the store's own areas and those of the current
    // section. This has to follow both the counter registration and the removal above, or the new
    // entries would be lost.
    stock->InstallableArea_TryToAdd(AsAreas(store->GetAllFurnitureInstallableAreaInStore()));
    stock->InstallableArea_TryToAdd(AsAreas(store->GetCurrentStoreSectionInstallableArea()));
    TryToApplyCurrentLightMap(sectionLevel);
}

// Connects one section's counter and indoor trash can to the task and the stock. Either may be
// absent from a section, and the other is still handled.
void QVTaskMyGameMain::_RegisterSectionContents(int sectionLevel) {
    QVGameManagerStock* stock = Stock();
    auto* city = dynamic_cast<QVPfCity*>(City());
    QVPfStore* store = city ? city->GetStore() : nullptr;
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    if (!stock || !store || !cityData || !tables) return;

    if (IQVPfCounterBase* counter = store->GetCounterOfSection(sectionLevel)) {
        const QVType type = counter->CounterType();
        // The counter gets its parent task before it is opened and registered.
        counter->SetParentTask(this);
        // Opened is kept in two places, the saved data and the live counter, and both are set
        // here. ProcessAssignCashierWorkstation consults the saved flag and refuses a counter that
        // lacks it.
        cityData->GlobalData().Counter_SetOpened(type, true);
        counter->SetOpened(true);
        // True the first time a counter of this type is seen. On later refreshes the stock already
        // has it, so neither the registration nor the job seeker loading is repeated.
        if (!stock->Counter_Get(type)) {
            stock->Counter_Register(counter);
            TryToLoadJobSeekerStaff();
        }
        // The unlock level itself counts as unlocked: if it were 3, store level 2 would hide the
        // box and 3 would show it. Without the table the box stays hidden.
        const bool tipBoxUnlocked = tables->TipBox && cityData->GlobalData().StoreLevel_GetCurrentLevel() >=
                                                          tables->TipBox->TipBoxUnlockStoreLevel;
        counter->TipBox_Show(tipBoxUnlocked);
        // The tip amounts are set through the concrete counter class. A true tipBoxUnlocked also
        // proves that the TipBox table exists, which the block relies on when it reads the
        // maximum.
        if (auto* withJar = dynamic_cast<QVPfCounterBase*>(counter); withJar && tipBoxUnlocked) {
            // The jar starts from the tip saved for this counter type, so a refresh shows the
            // amount on record.
            withJar->TipBox_SetCurrentTip(cityData->TipBox().GetTip(type));
            withJar->TipBox_SetMaxTip(tables->TipBox->MaxTipBoxAmountOf(type));
        }
    }
    // The stock takes an engine component, so the interface pointer is cast across to it.
    if (IQVPfTrashCanBase* trashCan = store->GetIndoorTrashCanOfSection(sectionLevel))
        stock->RegisterIndoorTrashCan(dynamic_cast<engine::Component*>(trashCan));
}

// Opens a counter that the stock already has registered; if it has none of this type, nothing is
// changed, not even the saved flag.
void QVTaskMyGameMain::_TryToOpenNewCounter(QVType counterType) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVGameManagerStock* stock = Stock();
    IQVPfCounterBase* counter = stock ? stock->Counter_Get(counterType) : nullptr;
    if (!Managers::HasInstance() || !cityData || !counter) return;
    cityData->GlobalData().Counter_SetOpened(counterType, true);
    counter->SetOpened(true);
    QVStaticData* tables = QVStaticData::Instance();
    // The counter is open by this point. Below the unlock level, or without the table, it simply
    // stays without a tip box.
    if (!services::GameManager() || !tables || !tables->TipBox ||
        cityData->GlobalData().StoreLevel_GetCurrentLevel() < tables->TipBox->TipBoxUnlockStoreLevel)
        return;
    counter->TipBox_Show(true);
    if (auto* withJar = dynamic_cast<QVPfCounterBase*>(counter))
        withJar->TipBox_SetMaxTip(tables->TipBox->MaxTipBoxAmountOf(withJar->TipBox_GetConnectedCounter()));
}

void QVTaskMyGameMain::MenuTag_RefreshMenuPrice(QVMenuType menuType) {
    auto* city = dynamic_cast<QVPfCity*>(City());
    if (QVPfStore* store = city ? city->GetStore() : nullptr) store->MenuTag_RefreshPriceFor(menuType);
}

// ---- staff -------------------------------------------------------------------------------------------

IQVPfNPCStaffBase* QVTaskMyGameMain::_PutHiredStaffToWork(QVStaffType staffType, bool temporary) {
    auto* city = dynamic_cast<QVPfCity*>(City());
    QVPfStore* store = city ? city->GetStore() : nullptr;
    QVGameManagerStaff* registry = StaffRegistry();
    if (staffType == QVStaffType::None || !store || !registry) return nullptr;

    if (IQVPfNPCStaffBase* existing = registry->FindStaff(staffType)) {
        // A terminated hire of any role but the cashier finishes leaving; only its status changes.
        const bool mayRestart = DescriptorElement::Staff_IsTypeCashier(staffType) ||
                                existing->HiringStatus() != QVHiringStatus::HiredTerminated;
        // Tests the status from before this hire, because callers change it after the return. A
        // chef with status HiredTerminated is left to finish leaving, whereas a cashier in the
        // same state is sent back to work if no longer counted as hired.
        if (!existing->IsStaffHired() && mayRestart) {
            // The status is set first, so that the work begins with the character heading for its
            // ready point.
            existing->SetStaffStatus(QVStaffStatus::Common_MoveToReadyPoint);
            existing->StartWork();
        }
        return existing;
    }
    // A local list whose address is passed on, so it must stay alive until CreateStaffAt returns.
    const std::vector<engine::Transform*> readyPoints = store->GetStaffReadyPoints(staffType);
    IQVPfNPCStaffBase* staff =
        registry->CreateStaffAt(staffType, store->GetStaffSpawnPoint(staffType), &readyPoints);
    if (!staff) return nullptr;
    // The parent task and the temporary status are both in place before StartWork, so the first
    // work step can already depend on them.
    staff->SetParentTask(this);
    if (temporary) staff->SetHiringStatus(QVHiringStatus::HiredTemporary);
    staff->StartWork();
    return staff;
}

// Unlike a temporary hire, this one books an expense. Status, task and expense are all skipped
// when no character could be put to work.
void QVTaskMyGameMain::NotifyStaffHiredPermanantly(QVStaffType staffType) {
    IQVPfNPCStaffBase* staff = _PutHiredStaffToWork(staffType, false);
    if (!staff) return;
    staff->SetHiringStatus(QVHiringStatus::HiredPermanantly);
    UserTask_ProcessComplete(QVTask::Task_HireStaffPermanantly, QVType::None, QVMenuType::None, staffType);
    DailyReport_AddExpenseForHireStaff(staffType);
}

void QVTaskMyGameMain::NotifyStaffHiredTemporarily(QVStaffType staffType) {
    QVGameManagerStaff* registry = StaffRegistry();
    // Has to be asked before the next call, which may create the character; afterwards a new one
    // and an old one look the same.
    const bool existed = registry && registry->FindStaff(staffType);
    IQVPfNPCStaffBase* staff = _PutHiredStaffToWork(staffType, true);
    if (!staff) return;
    // A new character got its status before it started work.
    if (existed) staff->SetHiringStatus(QVHiringStatus::HiredTemporary);
    UserTask_ProcessComplete(QVTask::Task_HireStaffTemporarily, QVType::None, QVMenuType::None, staffType);
}

// Does not create a character: it starts one that the NPC manager already holds for this type. The
// start day and second come from the saved data, so the hire is timed from its recorded start, not
// from this call.
void QVTaskMyGameMain::NotifyADStaffHired(QVStaffType staffType) {
    QVGameManager* manager = services::GameManager();
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVGameManagerNPC* npc = manager ? manager->NPC() : nullptr;
    IQVPfNPCADBase* character = npc ? npc->GetCurrentADStaff(staffType) : nullptr;
    if (!cityData || !character) return;
    const int startDay = cityData->GlobalData().PRStaff_GetHiredStartDay();
    const float startSecond = cityData->GlobalData().PRStaff_GetHiredStartSeconds();
    QVStaticData* tables = QVStaticData::Instance();
    // Only ADStaff_PRStaff takes a duration from the table. Other types, or a missing table, give
    // 0.
    const float duration = staffType == QVStaffType::ADStaff_PRStaff && tables && tables->StoreOption
                               ? tables->StoreOption->PRStaff_WorkingDuration
                               : 0.0f;
    // The route is set before the character is told it is hired. With no concrete city the
    // waypoints are left as they are.
    if (const auto* city = dynamic_cast<const QVPfCity*>(City()))
        character->SetWaypoints(city->ADStaff_GetWaypointFor(staffType));
    character->SetHired(startDay, startSecond, duration);
}

// Moves a cashier to an opened counter and finds another place for whoever stood there. False
// means a refused request or, after the record was saved, a character missing from the store.
bool QVTaskMyGameMain::ProcessAssignCashierWorkstation(QVStaffType cashier, QVType newWorkingCounter) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!DescriptorElement::Staff_IsTypeCashier(cashier) ||
        !QVInteractableType::IsTypeCounter(newWorkingCounter) || !cityData)
        return false;
    ArchiveCityDataStaff& record = cityData->Staff();
    // Already at that counter: success, with no save and no restart.
    if (record.Cashier_GetWorkingCounter(cashier) == newWorkingCounter) return true;
    if (!cityData->GlobalData().Counter_IsOpened(newWorkingCounter)) return false;

    // Must be read before the cashier is written to the counter, or the search could find the
    // cashier who is moving.
    const QVStaffType displaced = record.Cashier_FindCashierWorkingOnCounter(newWorkingCounter);
    const bool hasDisplaced = displaced != QVStaffType::None && displaced != cashier;
    if (hasDisplaced) record.Cashier_RemoveWorkingCounter(displaced, false);
    record.Cashier_SetWorkingCounter(cashier, newWorkingCounter, false);
    if (hasDisplaced) {
        // Asked for only after the move is recorded, so the counter the cashier just left can be
        // offered. Say A holds counter 1 and B counter 2: A moves to 2, and B may then take 1.
        const QVType emptyCounter = record.Cashier_GetEmptyCounter(displaced);
        // When no counter is free, the displaced cashier is left without one.
        if (emptyCounter != QVType::None) record.Cashier_SetWorkingCounter(displaced, emptyCounter, false);
    }
    // The steps above pass false and a single save follows, once the removal, the move and the
    // replacement are all in the record.
    record.Save();

    return RestartMovedStaff(cashier, hasDisplaced ? displaced : QVStaffType::None);
}

// The same exchange as for cashiers, but with machines named by id. An id of 0 stands for no
// machine, both as a request and as the answer when none is free.
bool QVTaskMyGameMain::ProcessAssignChefWorkingMachine(QVStaffType chef, std::uint64_t newMachineID) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!DescriptorElement::Staff_IsTypeChef(chef) || newMachineID == 0 || !cityData) return false;
    ArchiveCityDataStaff& record = cityData->Staff();
    if (record.Chef_GetWorkingMachine(chef) == newMachineID) return true;
    QVGameManagerStock* stock = Stock();
    // The machine must be known to the stock now; a saved or stale id alone is not enough.
    if (!stock || !stock->Machine_Get(newMachineID)) return false;

    const QVStaffType displaced = record.Chef_FindChefWorkingOnMachine(newMachineID);
    const bool hasDisplaced = displaced != QVStaffType::None && displaced != chef;
    if (hasDisplaced) record.Chef_RemoveWorkingMachine(displaced, false);
    record.Chef_SetWorkingMachine(chef, newMachineID, false);
    if (hasDisplaced) {
        const std::uint64_t emptyMachine = record.Chef_GetEmptyMachine(displaced);
        // With no empty machine, the displaced chef keeps no assignment but is still restarted
        // below.
        if (emptyMachine != 0) record.Chef_SetWorkingMachine(displaced, emptyMachine, false);
    }
    record.Save();

    return RestartMovedStaff(chef, hasDisplaced ? displaced : QVStaffType::None);
}

// ---- store experience --------------------------------------------------------------------------------

void QVTaskMyGameMain::AddStoreExpByServing(int servingCount) {
    ArchiveManager* archive = services::Archive();
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!archive || !cityData) return;
    // A negative checkout count (no save of this game holds one) is paid back before experience counts.
    ArchiveStatus& status = archive->Status();
    // The call that crosses zero earns nothing either. From -3, serving 2 leaves -1; serving 5
    // next leaves 4 and still returns here, and experience counts from the call after that.
    if (status.TotalCheckoutCount < 0) {
        status.TotalCheckoutCount += servingCount;
        status.Save();
        return;
    }
    const float exp = AfxNumberBalancing::StoreLevel_GetExpFromCheckoutCount(servingCount);
    if (exp <= 0.0f) return;
    int storeLevel = 0;
    // False means that the experience was added without reaching a new level. The HUD then shows
    // the gain, and storeLevel is not used.
    if (!cityData->GlobalData().StoreLevel_AddAndTryToUpgrade(exp, true, storeLevel)) {
        if (_parentLevel) _parentLevel->UIDayAndTime_StoreLevel_Refresh(true, exp);
        return;
    }

    UserTask_ProcessComplete(QVTask::Task_UpgradeStoreLevel, QVType::None, QVMenuType::None,
                             QVStaffType::None, DescriptorElement::QVOrderAppServiceType::None, storeLevel);
    int rewardEnergy = 0;
    float rewardMoney = 0.0f;
    _CalculateRewardByStoreLevelUpgrade(storeLevel, rewardEnergy, rewardMoney);
    ArchiveItems& items = archive->Items();
    // The reward is credited before the dialog opens, so it does not depend on the player closing
    // it. The dialog receives the amounts just to display them.
    if (rewardEnergy > 0) items.SetEnergy(items.GetEnergy() + rewardEnergy);
    if (rewardMoney > 0.0f) items.SetMoney(items.GetMoney() + rewardMoney);
    if (rewardEnergy > 0 || rewardMoney > 0.0f) items.Save();

    Managers* holder = Managers::Instance();
    ObjectPoolManager* pool = holder ? holder->ObjectPool() : nullptr;
    auto* item =
        pool ? pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUICafeLevelUpgraded, nullptr)
             : nullptr;
    auto* dialog = dynamic_cast<IQVPfUICafeLevelUpgraded*>(item);
    // Covers a missing pool, an empty popup and an item of another class. The reward is already
    // credited, so the bar is refreshed at once.
    if (!dialog) {
        if (_parentLevel) _parentLevel->UIDayAndTime_StoreLevel_Refresh(true, exp);
        return;
    }
    // The bar stays full while the dialog is open; _OnStoreLevelDialogClosed then refreshes it to
    // the new level.
    if (_parentLevel) _parentLevel->UIDayAndTime_StoreLevel_SetFull(true, exp);
    // The dialog may outlive this task, so the callback holds a reference and checks it before use
    // instead of capturing a bare this.
    engine::Ref<QVTaskMyGameMain> self(this);
    dialog->ShowDialogBox(storeLevel, rewardEnergy, rewardMoney, false, true,
                          [self, rewardEnergy, rewardMoney](IQVPfUICafeLevelUpgraded*) {
                              if (QVTaskMyGameMain* task = self.get())
                                  task->_OnStoreLevelDialogClosed(rewardEnergy, rewardMoney);
                          });
}

void QVTaskMyGameMain::_OnStoreLevelDialogClosed(int rewardEnergy, float rewardMoney) {
    ArchiveManager* archive = services::Archive();
    if (!_parentLevel || !archive) return;
    // The gain is 0 here because the experience was already passed to the HUD when the bar was
    // filled.
    _parentLevel->UIDayAndTime_StoreLevel_Refresh(true, 0.0f);
    // The totals are read from the archive at this moment, so they include changes made while the
    // dialog was open. The effect events below carry the reward alone, and are sent only when it
    // is not zero.
    Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_CHANGED, archive->Items().GetEnergy());
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, archive->Items().GetMoney());
    if (rewardEnergy != 0) Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_EARNING_EFFECT, rewardEnergy);
    if (rewardMoney != 0.0f) Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, rewardMoney);
    // The new store level may admit more job seekers and unlock the tip box, so both are tried
    // again.
    TryToLoadJobSeekerStaff();
    _TryToLoadTipBox();
}

// Both outputs are zeroed first, so a level below 2 or a missing table gives no reward rather than
// leftover values.
void QVTaskMyGameMain::_CalculateRewardByStoreLevelUpgrade(int storeLevel, int& rewardEnergy,
                                                           float& rewardMoney) {
    rewardEnergy = 0;
    rewardMoney = 0.0f;
    QVStaticData* tables = QVStaticData::Instance();
    if (storeLevel < 2 || !tables || !tables->StoreOption) return;
    const QVStaticDataStoreOption& option = *tables->StoreOption;
    // Level 2 is the first that can be reached by an upgrade and earns the plain base; each level
    // above it adds one step.
    const int steps = storeLevel - 2;
    // In double and with a little slack, so that a sum meant to be whole (1 + 0.2 x 5) is not truncated
    // to the integer below it.
    const double energy = static_cast<double>(option.RewardEnergyBase) +
                          static_cast<double>(option.RewardEnergyIncreaseStep) * steps;
    // With base 1 and step 0.2, level 7 has 5 steps and gives 2, while level 6 has 4 steps, 1.8,
    // and gives 1. Energy drops its fraction; money below keeps it.
    rewardEnergy = static_cast<int>(std::trunc(energy + 1e-4));
    rewardMoney = option.RewardMoneyBase + option.RewardMoneyIncreaseStep * static_cast<float>(steps);
}

// ---- day end -----------------------------------------------------------------------------------------

void QVTaskMyGameMain::NotifyReloadScene() {
    if (IQVPfCharacterPlayer* player = MainCharacter()) player->DestroySelf();
    // Drops the reference to the player just destroyed, so later code does not reach it through
    // this task.
    _mainCharacter = engine::Ref<engine::Component>();
    if (IQVPfUIMenuPlayingStore* hud = _parentLevel ? _parentLevel->HUD() : nullptr) hud->Cleanup();
    QVSceneManager::LoadPlay();
}

// ---- the day's report --------------------------------------------------------------------------------

void QVTaskMyGameMain::DailyReport_AddIncomeForSales(QVMenuType soldType, bool updateArchive) {
    if (ArchiveCityDataWrapper* cityData = services::CityData())
        cityData->DailyReport().AddIncomeForSales(soldType, cityData->MenuPrice().GetPriceOf(soldType),
                                                  updateArchive);
}

void QVTaskMyGameMain::DailyReport_AddCustomerCount(bool updateArchive) {
    if (ArchiveCityDataWrapper* cityData = services::CityData())
        cityData->DailyReport().AddCustomerCount(updateArchive);
}

void QVTaskMyGameMain::DailyReport_AddCustomerCarCount(bool updateArchive) {
    if (ArchiveCityDataWrapper* cityData = services::CityData())
        cityData->DailyReport().AddCustomerCarCount(updateArchive);
}

// Records one checkout as a sale per menu plus one customer. The sales pass false and the closing
// customer count passes true: three menus make three calls without an archive update and one with
// it. An empty list still counts the customer.
void QVTaskMyGameMain::DailyReport_AddCheckout(const std::vector<QVMenuType>& menus,
                                               DescriptorElement::QVCustomerType customerType) {
    for (QVMenuType menu : menus)
        DailyReport_AddIncomeForSales(menu, false);
    // A car customer goes into the car count instead of the ordinary one, not into both.
    if (DescriptorElement::IsCustomerTypeCar(customerType))
        DailyReport_AddCustomerCarCount(true);
    else
        DailyReport_AddCustomerCount(true);
}

// The amount is the price of a whole box from the inventory table. An item without a row there is
// not booked.
void QVTaskMyGameMain::DailyReport_AddExpenseForOrder(QVType orderedType) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    QVStaticDataInventoryItemInfoWrapper* info = tables ? tables->InventoryItemInfo() : nullptr;
    const auto* row = info ? info->InventoryInfoItemOf(orderedType) : nullptr;
    if (cityData && row)
        cityData->DailyReport().AddExpenseForOrderedInventory(orderedType, row->BoxPrice(), true);
}

void QVTaskMyGameMain::DailyReport_AddExpenseForExpandSection(int sectionLevel) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    if (cityData && tables && tables->StoreSection)
        cityData->DailyReport().AddExpenseForExpandSection(
            sectionLevel, tables->StoreSection->GetUnlockPrice(sectionLevel), true);
}

// The price comes from the menu's table row, so a menu without one, whatever the event said, adds
// no expense.
void QVTaskMyGameMain::DailyReport_AddExpenseForAcquiringLicense(QVMenuType recipe) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    const auto* row = tables && tables->MenuInfo ? tables->MenuInfo->MenuInfoOf(recipe) : nullptr;
    if (cityData && row)
        cityData->DailyReport().AddExpenseForAcquiringLicense(recipe, row->MenuAcquiringPrice, true);
}

// The price depends on both the staff type and the level passed by the upgrade event.
void QVTaskMyGameMain::DailyReport_AddExpenseForUpgradeStaff(QVStaffType staff, int upgradeLevel) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    if (cityData && tables && tables->StaffInfo)
        cityData->DailyReport().AddExpenseForUpgradeStaff(
            staff, tables->StaffInfo->UpgradingPriceOf(staff, upgradeLevel), true);
}

void QVTaskMyGameMain::DailyReport_AddExpenseForOpenService(
    DescriptorElement::QVStoreServiceType serviceType) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    if (cityData && tables && tables->StoreService)
        cityData->DailyReport().AddExpenseForOpenService(
            serviceType, tables->StoreService->GetOpeningCost(serviceType), true);
}

void QVTaskMyGameMain::DailyReport_AddExpenseForHireStaff(QVStaffType staff) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    // The hire price is converted because the report takes its amount as a float. Temporary hires
    // do not come through here.
    if (cityData && tables && tables->StaffInfo)
        cityData->DailyReport().AddExpenseForHireStaff(
            staff, static_cast<float>(tables->StaffInfo->PermanantHirePriceOf(staff)), true);
}

} // namespace game
