/*
 * Keeps the lookup tables for what stands in the store, by object id or by type, and tears them
 * down again. Placed items enter through `AddOrUpdateInstallableInventoryItem`, which files them
 * in `_interactables` and then in the table for their kind; counters, serve tables, trash cans and
 * install areas have register calls of their own. The tables hold handles that can outlive their
 * objects, so lookups can return null for an id still on file. Removal has to clear an id from
 * each table it may be in. The same class sorts the acquired menus, shows the install guides and
 * runs the countdown of a single gift box.
 */
#include "game/map/gamemanager/QVGameManagerStock.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/interactable/QVPfStorageBase.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/QVPfStoreSection.h"
#include "game/ui/hud/QVPfUIWhatToDo.h"

#include <algorithm>

namespace game {

namespace {

using QVType = QVInteractableType::QVType;

constexpr std::uint64_t kLastDefaultID = 1000;

// Both ends are included: 1 and 1000 are default ids, 0 and 1001 are not. `Cleanup` uses this to
// decide which objects outlive it.
bool IsDefaultID(std::uint64_t id) {
    return id >= 1 && id <= kLastDefaultID;
}

template <class T> void AddCanOnce(std::vector<engine::Ref<T>>& cans, engine::Component* component) {
    // The list's element type decides what is accepted: null or a component of another class is
    // ignored, as is a can already listed.
    T* can = dynamic_cast<T*>(component);
    if (!can || std::ranges::any_of(cans, [can](const auto& held) { return held.get() == can; })) return;
    cans.emplace_back(can);
}

template <class H> void FileTrayOnce(std::vector<H>& trays, IQVPfPrepTrayBase* tray) {
    // A tray can report the same kind of content many times, so it is filed once and keeps its
    // place.
    if (std::ranges::any_of(trays, [tray](const H& held) { return held.Is(tray); })) return;
    trays.emplace_back(tray);
}

template <class H> void DropTray(std::vector<H>& trays, IQVPfPrepTrayBase* tray) {
    // Besides the given tray this sweeps out handles whose tray is gone, which `FileTrayOnce`
    // leaves in the list.
    std::erase_if(trays, [tray](const H& held) { return held.Is(tray) || !held; });
}

template <class H> std::vector<IQVPfPrepTrayBase*> LiveTrays(const std::vector<H>& trays) {
    // The result is a snapshot of raw pointers in filing order; it does not follow trays that go
    // away later.
    std::vector<IQVPfPrepTrayBase*> live;
    for (const H& held : trays)
        if (IQVPfPrepTrayBase* tray = held.get()) live.push_back(tray);
    return live;
}

} // namespace

engine::Transform* QVGameManagerStock::_Root() {
    // Without an assigned root, objects are placed under the manager's own transform.
    return _rootInteractableObject ? _rootInteractableObject.get() : &transform();
}

// ---- registration ----

bool QVGameManagerStock::AddOrUpdateInstallableInventoryItem(QVPfInteractableObjectBase* item,
                                                             bool enableInteractable,
                                                             bool parentingAtManager) {
    if (!item) return false;
    if (parentingAtManager) item->transform().setParent(_Root(), true);
    item->RevertRendererMaterialToOriginal();
    item->ShowOutline(false, false);
    item->SetInteractable(enableInteractable);
    item->SetIsValid(true);
    // The general table must know the id, because `RemoveInteractableObject` clears the rack,
    // shelf and group tables only for ids it finds here.
    _interactables.set(item->ID(), engine::Ref<QVPfInteractableObjectBase>(item));
    _RegisterKind(*item, enableInteractable);
    return true;
}

void QVGameManagerStock::_RegisterKind(QVPfInteractableObjectBase& item, bool enableInteractable) {
    const QVType type = item.InteractableType();
    const std::uint64_t id = item.ID();
    // The first kind that matches decides the table. An item that lacks the expected component
    // stays in the general table alone.
    if (QVInteractableType::IsInteractableKindInventoryStorageContainer(type)) {
        if (auto* rack = item.getComponent<QVPfStorageContainer>()) _storageContainerCaches.set(id, rack);
    } else if (QVInteractableType::IsInteractableKindInventoryBoxStorageContainer(type)) {
        if (auto* shelf = item.getComponent<QVPfBoxStorageContainer>())
            _boxStorageContainerCaches.set(id, shelf);
    } else if (QVInteractableType::IsInteractableKindGroupObject(type)) {
        // Group members are filed one by one through the public method, so a machine or table
        // inside a group can be found by its own id as well.
        auto* group = item.getComponent<QVPfInteractableObjectGroup>();
        if (!group) return;
        _objectGroupsCaches.set(id, group);
        // Members are parts of the group's object: they stay where the group put them.
        for (const auto& member : group->GetAllObjects())
            if (member) AddOrUpdateInstallableInventoryItem(member.get(), enableInteractable, false);
    } else if (QVInteractableType::IsInteractableKindMachine(type)) {
        _RegisterMachine(item);
    } else if (QVInteractableType::IsInteractableKindInventoryTable(type)) {
        if (auto* table = item.getComponent<IQVPfTableBase>())
            _tableCache.set(id, StockHandle<IQVPfTableBase>(table));
    } else if (QVInteractableType::IsInteractableTypeKiosk(type)) {
        // A kiosk arrives as a placed item but works as a counter, so it also goes into the
        // counter tables. A missing component is passed on as null, which `Counter_Register`
        // ignores.
        Counter_Register(item.getComponent<IQVPfCounterBase>());
    }
}

void QVGameManagerStock::_RegisterMachine(QVPfInteractableObjectBase& object) {
    auto* machine = object.getComponent<IQVPfMachineBase>();
    if (!machine) return;
    const MachineHandle handle(machine);
    // Machines of all types share this table; the four types that have a map of their own are
    // filed there a second time under the same id.
    _machineAllCache.set(object.ID(), handle);
    if (IdMap<MachineHandle>* ofType = _MachineMapOf(object.InteractableType()))
        ofType->set(object.ID(), handle);
}

QVGameManagerStock::IdMap<QVGameManagerStock::MachineHandle>* QVGameManagerStock::_MachineMapOf(QVType type) {
    // The switch is written once, in the const overload. `as_const` selects that overload, without
    // which this call would recurse forever, and the cast only removes a const that was added
    // here.
    return const_cast<IdMap<MachineHandle>*>(std::as_const(*this)._MachineMapOf(type));
}

const QVGameManagerStock::IdMap<QVGameManagerStock::MachineHandle>*
QVGameManagerStock::_MachineMapOf(QVType type) const {
    switch (type) {
    case QVType::PizzaMachine_PizzaMachine:
        return &_machinePizzaCache;
    case QVType::PizzaOvenMachine_PizzaOven:
        return &_machinePizzaOvenCache;
    case QVType::FryerMachine_Fryer:
        return &_machineFryerCache;
    case QVType::DrinkMachine_Drink:
        return &_machineDrinkCache;
    default:
        // Null means the type has no map of its own, and callers must test for it.
        return nullptr;
    }
}

std::size_t QVGameManagerStock::MachineCountOf(QVType machineType) const {
    const IdMap<MachineHandle>* map = _MachineMapOf(machineType);
    // Counts the entries on file without asking whether each machine still exists; a type without
    // its own map counts as 0.
    return map ? map->size() : 0;
}

void QVGameManagerStock::Counter_Register(IQVPfCounterBase* counter) {
    if (!counter) return;
    // A counter brings its own install areas for beverage machines; areas already listed are not
    // added again.
    InstallableArea_TryToAdd(counter->InstallableAreaForBeverageMachine());
    const QVType type = counter->CounterType();
    const CounterHandle handle(counter);
    // This table is written at each registration, whereas the lists and single slots below keep
    // the counter they have for as long as it lives.
    _countersCache.set(type, handle);
    // A dead handle does not count as the same type, so a replacement counter can join the list
    // after the old one is gone.
    auto sameType = [type](const CounterHandle& held) { return held && held.get()->CounterType() == type; };
    if (QVInteractableType::IsInteractableTypeFrontDesk(type)) {
        if (std::ranges::none_of(_counterFrontCache, sameType)) _counterFrontCache.push_back(handle);
    } else if (QVInteractableType::IsInteractableTypeDriveThruDesk(type)) {
        // The slot is refilled only when it is empty or its desk no longer exists, so a second
        // live desk does not push out the first.
        if (!_counterDriveThruDeskCache) _counterDriveThruDeskCache = handle;
    } else if (QVInteractableType::IsInteractableTypeDeliveryDesk(type)) {
        if (!_counterDeliveryDeskCache) _counterDeliveryDeskCache = handle;
    } else if (QVInteractableType::IsInteractableTypeKiosk(type)) {
        if (std::ranges::none_of(_counterKioskCache, sameType)) _counterKioskCache.push_back(handle);
    }
}

void QVGameManagerStock::MenuServeTable_Register(IQVPfMenuServeTable* table) {
    if (!table) return;
    // Filed by table type rather than by object id, which is also how `MenuServeTable_Get` asks
    // for it.
    _menuServeTableCache.set(table->MenuServeTableType(), StockHandle<IQVPfMenuServeTable>(table));
}

void QVGameManagerStock::RegisterTrashCanForPlayer(engine::Component* trashCan) {
    AddCanOnce(_trashCanForPlayer, trashCan);
}

void QVGameManagerStock::RegisterTrashCanForPlayer(const std::vector<engine::Component*>& trashCans) {
    for (engine::Component* can : trashCans)
        RegisterTrashCanForPlayer(can);
}

void QVGameManagerStock::RegisterIndoorTrashCan(engine::Component* trashCan) {
    AddCanOnce(_trashCanIndoor, trashCan);
}

void QVGameManagerStock::RegisterIndoorTrashCan(const std::vector<engine::Component*>& trashCans) {
    for (engine::Component* can : trashCans)
        RegisterIndoorTrashCan(can);
}

void QVGameManagerStock::InstallableArea_TryToAdd(const std::vector<IQVPfFurnitureInstallableArea*>& areas) {
    for (IQVPfFurnitureInstallableArea* candidate : areas) {
        // Only areas of the concrete class are kept, since the guide calls further down are made
        // on that class.
        auto* area = dynamic_cast<QVPfFurnitureInstallableArea*>(candidate);
        if (!area) continue;
        if (std::ranges::any_of(_allInstallAreaCache,
                                [area](const auto& held) { return held.get() == area; }))
            continue;
        _allInstallAreaCache.emplace_back(area);
    }
}

void QVGameManagerStock::InstallableArea_RemoveAll() {
    // Forgets the areas without touching their guides, so a visible guide has to be hidden before
    // this runs.
    _allInstallAreaCache.clear();
}

std::vector<QVPfFurnitureInstallableArea*> QVGameManagerStock::InstallAreas() const {
    std::vector<QVPfFurnitureInstallableArea*> areas;
    for (const auto& area : _allInstallAreaCache)
        if (area) areas.push_back(area.get());
    return areas;
}

// ---- removal ----

bool QVGameManagerStock::RemoveInteractableObject(std::uint64_t id, float durationEffect,
                                                  bool destroyObject) {
    bool found = false;
    bool destroyed = false;
    // One object can be on file as an item and also as a machine or table. The shared flag makes
    // sure it is destroyed once per call, whichever entry gets there first.
    auto destroy = [&](QVPfInteractableObjectBase* object) {
        if (!object || destroyed) return;
        object->SetInteractable(false);
        object->DestroySelf(0.0f, durationEffect);
        destroyed = true;
    };

    if (const auto* held = _interactables.find(id)) {
        found = true;
        QVPfInteractableObjectBase* object = held->get();
        // A box still standing in a shelf slot is taken out first and its link to the slot cut.
        // This needs the box table, so it comes before the id is removed from it.
        if (const auto* box = _containerBoxCaches.find(id); box && box->get()) {
            if (QVPfBoxStorageBase* slot = (*box)->BoxStorageRef()) {
                slot->PopupBox(&transform());
                (*box)->SetBoxStorageRef(nullptr);
            }
        }
        _containerBoxCaches.remove(id);
        _storageContainerCaches.remove(id);
        _boxStorageContainerCaches.remove(id);
        // Reads the kiosk component from the object, so it has to run before the object is
        // destroyed.
        if (object) _UnregisterKiosk(*object);
        // Members are struck off while the group can still list them. The group's own id is
        // skipped because the surrounding steps deal with it.
        if (const auto* group = _objectGroupsCaches.find(id); group && group->get()) {
            for (const auto& member : (*group)->GetAllObjects())
                if (member && member->ID() != id) _UnregisterEverywhere(member->ID());
        }
        _objectGroupsCaches.remove(id);
        if (destroyObject) destroy(object);
        // Comes last because `held` points into this table.
        _interactables.remove(id);
    }
    // A separate test rather than an else: the id may be on file here as well as in the general
    // table, or here alone.
    if (const MachineHandle* machine = _machineAllCache.find(id)) {
        found = true;
        destroy(machine->object());
        _machineAllCache.remove(id);
        // The entry does not say which type it was filed under, so each per-type map is asked to
        // drop the id.
        for (QVType type : QVInteractableType::GetAllInteractableMachineTypes())
            if (IdMap<MachineHandle>* ofType = _MachineMapOf(type)) ofType->remove(id);
    }
    if (const auto* table = _tableCache.find(id)) {
        found = true;
        destroy(table->object());
        _tableCache.remove(id);
    }
    return found;
}

void QVGameManagerStock::_UnregisterKiosk(QVPfInteractableObjectBase& object) {
    auto* kiosk = object.getComponent<IQVPfCounterBase>();
    if (!kiosk || !QVInteractableType::IsInteractableTypeKiosk(kiosk->CounterType())) return;
    std::erase_if(_counterKioskCache, [kiosk](const CounterHandle& held) { return held.Is(kiosk); });
    // Another kiosk of the same type may have taken the entry since, so it is removed only if it
    // still names this one.
    if (const CounterHandle* listed = _countersCache.find(kiosk->CounterType()); listed && listed->Is(kiosk))
        _countersCache.remove(kiosk->CounterType());
}

// A group member goes with its group's object: it only leaves the registries.
void QVGameManagerStock::_UnregisterEverywhere(std::uint64_t id) {
    // The kiosk step finds the object through the general table, so it must come before the id is
    // removed there.
    if (const auto* held = _interactables.find(id); held && held->get()) _UnregisterKiosk(*held->get());
    _interactables.remove(id);
    _containerBoxCaches.remove(id);
    _storageContainerCaches.remove(id);
    _boxStorageContainerCaches.remove(id);
    _objectGroupsCaches.remove(id);
    _machineAllCache.remove(id);
    for (QVType type : QVInteractableType::GetAllInteractableMachineTypes())
        if (IdMap<MachineHandle>* ofType = _MachineMapOf(type)) ofType->remove(id);
    _tableCache.remove(id);
}

// ---- clean-up ----

void QVGameManagerStock::_ClearCounters() {
    _countersCache.clear();
    _counterFrontCache.clear();
    _counterKioskCache.clear();
    _menuServeTableCache.clear();
    // An empty handle reopens the slot, so the next desk to register is accepted.
    _counterDriveThruDeskCache = CounterHandle();
    _counterDeliveryDeskCache = CounterHandle();
}

void QVGameManagerStock::Cleanup() {
    // Dropped before the objects are cleaned up, so a tray that reports a change during the
    // teardown no longer reaches the listener.
    OnAvailableRecipeChanged = nullptr;
    _ClearCounters();
    // A destroyed object returns to the pool and runs its own clean-up, which may reach back here: walk a
    // copy, never the map itself.
    std::vector<std::pair<std::uint64_t, engine::Ref<QVPfInteractableObjectBase>>> objects(
        _interactables.begin(), _interactables.end());
    for (auto& [id, held] : objects) {
        // Read through the handle at each step, since destroying an earlier object may have taken
        // this one with it.
        QVPfInteractableObjectBase* object = held.get();
        if (!object) continue;
        object->Cleanup();
        // Default objects are cleaned but kept for reuse: id 1000 stays in the scene, id 1001 is
        // destroyed.
        if (!IsDefaultID(id)) object->DestroySelf(0.0f, 0.0f);
    }
    _interactables.clear();
    _containerBoxCaches.clear();
    _storageContainerCaches.clear();
    _boxStorageContainerCaches.clear();
    _objectGroupsCaches.clear();
    _machineAllCache.clear();
    _machinePizzaCache.clear();
    _machinePizzaOvenCache.clear();
    _machineFryerCache.clear();
    _machineDrinkCache.clear();
    // Must run while the areas are still listed. With an empty list it returns early, the shown
    // type would stay set, and the next `InstallArea_ShowFor` for that type would do nothing.
    InstallArea_Hide();
    InstallableArea_RemoveAll();
    _tableCache.clear();
    _allStockIngredientCache.clear();
    _allStockSelfSellableCache.clear();
    _availableMenuPizzaCache.clear();
    _availableMenuDrinkCache.clear();
    _availableMenuSideCache.clear();
    _trashCanForPlayer.clear();
    _trashCanIndoor.clear();
    // The gift box has its own handle instead of an entry in the item table, so the loop above
    // does not reach it.
    TryToClearADContainerBox();
}

void QVGameManagerStock::_OnStopGame() {
    _ClearCounters();
    std::vector<engine::Ref<QVPfInteractableObjectBase>> objects;
    // The handles are copied first, because destroying an object may change the table being
    // walked. Unlike `Cleanup`, this spares no default ids.
    objects.reserve(_interactables.size());
    for (const auto& entry : _interactables)
        objects.push_back(entry.second);
    for (const auto& held : objects)
        if (QVPfInteractableObjectBase* object = held.get()) object->DestroySelf(0.0f, 0.0f);
    _interactables.clear();
}

// ---- notifications and menus ----

void QVGameManagerStock::NotifyPurchasableItemChanged(IQVPfPrepTrayBase* prepTray,
                                                      bool refreshRetainingStock) {
    if (!prepTray) return;
    const QVType type = prepTray->GetCurrentIngredientType();
    // An emptied tray no longer tells what it held, so it is dropped from both lists.
    if (type == QVType::None) {
        DropTray(_allStockIngredientCache, prepTray);
        DropTray(_allStockSelfSellableCache, prepTray);
    } else if (QVInteractableType::IsInteractableKindIngredient(type)) {
        FileTrayOnce(_allStockIngredientCache, prepTray);
    } else {
        FileTrayOnce(_allStockSelfSellableCache, prepTray);
    }
    // A caller that changes several trays can pass false and then call
    // `RefreshAvailableStockAndRecipe` once at the end.
    if (refreshRetainingStock && OnAvailableRecipeChanged) OnAvailableRecipeChanged();
}

std::vector<IQVPfPrepTrayBase*> QVGameManagerStock::AllStockIngredientTrays() const {
    return LiveTrays(_allStockIngredientCache);
}

std::vector<IQVPfPrepTrayBase*> QVGameManagerStock::AllStockSelfSellableTrays() const {
    return LiveTrays(_allStockSelfSellableCache);
}

void QVGameManagerStock::RefreshAcquiredMenu() {
    ArchiveCityDataWrapper* city = services::CityData();
    // Without city data the lists keep their previous content instead of being emptied.
    if (!city) return;
    _availableMenuPizzaCache.clear();
    _availableMenuDrinkCache.clear();
    _availableMenuSideCache.clear();
    // The three lists are rebuilt from nothing, so repeated calls add no duplicates. A menu of
    // none of these kinds is left out.
    for (QVMenuType menu : city->Util_GetAllAcquiredMenus()) {
        if (QVInteractableType::IsMenuTypePizza(menu))
            _availableMenuPizzaCache.push_back(menu);
        else if (QVInteractableType::IsMenuTypeDrink(menu))
            _availableMenuDrinkCache.push_back(menu);
        else if (QVInteractableType::IsMenuTypeSide(menu))
            _availableMenuSideCache.push_back(menu);
    }
}

void QVGameManagerStock::RefreshAvailableStockAndRecipe() {
    if (OnAvailableRecipeChanged) OnAvailableRecipeChanged();
}

void QVGameManagerStock::NotifyMenuLicenseAcquired(QVMenuType /*menu*/) {
    ArchiveCityDataWrapper* city = services::CityData();
    if (_machineAllCache.empty() || !city) return;
    // The new menu is not needed by itself: each machine's choice is worked out again from the
    // whole acquired list, so the order in which licences arrive does not matter.
    const std::vector<QVMenuType>& acquired = city->Util_GetAllAcquiredMenus();
    for (const auto& [id, held] : _machineAllCache) {
        IQVPfMachineBase* machine = held.get();
        QVPfInteractableObjectBase* object = held.object();
        if (!machine || !object) continue;
        // A machine type without possible menus is given an empty list, which replaces whatever it
        // had before.
        machine->SetPossibleMenu(
            QVInteractableType::GetPossibleMenusInMachine(object->InteractableType(), &acquired)
                .value_or(std::vector<QVMenuType>{}));
    }
}

void QVGameManagerStock::NotifyStoreSectionChanged(QVPfStore* store) {
    ArchiveCityDataWrapper* city = services::CityData();
    QVPfStoreSection* section = store ? store->GetCurrentStoreSection() : nullptr;
    QVPfFurnitureInstallableArea* wall = section ? section->InstallAreaWall() : nullptr;
    // Nothing moves unless the current section has an install wall, since the saved positions are
    // converted through that wall.
    if (!city || !wall) return;
    for (const auto& [id, record] : city->StockEtc().GetAllStocks()) {
        // For these items the record holds a position relative to the wall. Converting it again
        // through the new section's wall moves them along with it; other stock keeps its place.
        if (!record || !record->IsPlacedOnExtensionWall) continue;
        if (QVPfInteractableObjectBase* object = _GetInteractableItemOf(record->ItemID))
            object->transform().setPosition(wall->LocalPositionToWorld(record->GetPosition()));
    }
}

QVGameManagerStock::QVMenuType
QVGameManagerStock::_ChooseRandomRecipe(const std::vector<QVMenuType>* menus) const {
    if (!menus || menus->empty()) return QVMenuType::None;
    // The size is passed as an exclusive upper bound: three menus give the range 0 to 3 and must
    // yield an index of 0, 1 or 2.
    const int index = RandomGenerator::Instance().GetRange(0, static_cast<int>(menus->size()));
    return (*menus)[static_cast<std::size_t>(index)];
}

// ---- lookups ----

IQVPfCounterBase* QVGameManagerStock::Counter_Get(QVType type) const {
    // Null has two meanings here and in the lookups below: nothing was filed under the key, or the
    // object filed there is gone.
    const CounterHandle* held = _countersCache.find(type);
    return held ? held->get() : nullptr;
}

IQVPfMenuServeTable* QVGameManagerStock::MenuServeTable_Get(QVType type) const {
    const auto* held = _menuServeTableCache.find(type);
    return held ? held->get() : nullptr;
}

QVPfInteractableObjectGroup* QVGameManagerStock::GroupObject_Get(std::uint64_t id) const {
    const auto* held = _objectGroupsCaches.find(id);
    return held ? held->get() : nullptr;
}

IQVPfMachineBase* QVGameManagerStock::Machine_Get(std::uint64_t id) const {
    return _MachineOf(id);
}

IQVPfMachineBase* QVGameManagerStock::_MachineOf(std::uint64_t id) const {
    const MachineHandle* held = _machineAllCache.find(id);
    return held ? held->get() : nullptr;
}

IQVPfTableBase* QVGameManagerStock::Table_Get(std::uint64_t id) const {
    const auto* held = _tableCache.find(id);
    return held ? held->get() : nullptr;
}

QVPfContainerBox* QVGameManagerStock::FindContainerBoxFor(std::uint64_t id) const {
    const auto* held = _containerBoxCaches.find(id);
    return held ? held->get() : nullptr;
}

QVPfInteractableObjectBase* QVGameManagerStock::_GetInteractableItemOf(std::uint64_t id) const {
    const auto* held = _interactables.find(id);
    return held ? held->get() : nullptr;
}

std::vector<std::uint64_t> QVGameManagerStock::InteractableIDs() const {
    // A copy, so the caller can remove objects while going through it. It may include ids whose
    // object no longer exists.
    std::vector<std::uint64_t> ids;
    ids.reserve(_interactables.size());
    for (const auto& entry : _interactables)
        ids.push_back(entry.first);
    return ids;
}

IQVPfMachineBase*
QVGameManagerStock::GroupObject_GetConnectedPizzaOvenFor(IQVPfMachineBase* pizzaMachine) const {
    // The link to the group sits on the object, not on the machine interface, hence the cast
    // across. A machine outside a group gives null.
    auto* object = dynamic_cast<QVPfInteractableObjectBase*>(pizzaMachine);
    QVPfInteractableObjectGroup* group = object ? object->ParentGroupObjectRef() : nullptr;
    if (!group) return nullptr;
    for (const auto& member : group->GetAllObjects()) {
        // The first member of the oven type that carries a machine component is the answer, so a
        // group with two ovens yields the earlier one.
        if (!member || member->InteractableType() != QVType::PizzaOvenMachine_PizzaOven) continue;
        if (auto* oven = member->getComponent<IQVPfMachineBase>()) return oven;
    }
    return nullptr;
}

QVPfStorageBase* QVGameManagerStock::FindExternalStorageToFillWith(QVMenuType menu) const {
    if (menu == QVMenuType::None) return nullptr;
    // Racks are tried in table order and storages by index; the first with room that accepts the
    // menu wins, without regard to distance or fill level.
    for (const auto& [id, rack] : _storageContainerCaches) {
        if (!rack) continue;
        for (int i = 0; i < rack->GetStorageCount(); ++i) {
            QVPfStorageBase* storage = rack->GetStorageOf(i);
            if (storage && !storage->IsStorageFull() && storage->IsAcceptableMenu(menu)) return storage;
        }
    }
    return nullptr;
}

QVPfStorageBase* QVGameManagerStock::FindExternalStorageToPopUp(QVMenuType menu) const {
    if (menu == QVMenuType::None) return nullptr;
    for (const auto& [id, rack] : _storageContainerCaches) {
        if (!rack) continue;
        for (int i = 0; i < rack->GetStorageCount(); ++i) {
            QVPfStorageBase* storage = rack->GetStorageOf(i);
            // `HasMenuInSpace` needs somewhere to put the object and index it finds. Only its yes
            // or no is used, so the caller has to look up the item in the returned storage itself.
            QVPfCookableObjectBase* menuObject = nullptr;
            int pushPointIndex = -1;
            if (storage && storage->HasMenuInSpace(menu, menuObject, pushPointIndex)) return storage;
        }
    }
    return nullptr;
}

// ---- install-area guides ----

void QVGameManagerStock::InstallArea_ShowFor(QVType type) {
    // With no areas listed the type is not recorded, so the same request still takes effect once
    // areas have been added.
    if (type == _installAreaShowingType || _allInstallAreaCache.empty()) return;
    // Each area is told yes or no, so going straight from one type to another also switches off
    // the guides that no longer fit, without a hide in between.
    for (const auto& area : _allInstallAreaCache)
        if (area) area->ShowGuide(area->CanInteractableTypeBeInstalled(type));
    _installAreaShowingType = type;
}

void QVGameManagerStock::InstallArea_Hide() {
    // Does nothing when no guide is up, which lets `Cleanup` call it unconditionally.
    if (_installAreaShowingType == QVType::None || _allInstallAreaCache.empty()) return;
    for (const auto& area : _allInstallAreaCache)
        if (area) area->ShowGuide(false);
    _installAreaShowingType = QVType::None;
}

// ---- gift box ----

namespace {

// The hint line tells the player in green that a free box is waiting.
void AnnounceNewGift() {
    // The hint is optional: without the hint line or the locale handler the gift still appears,
    // just unannounced.
    if (!QVPfUIWhatToDo::HasInstance() || !QVLocaleHandler::HasInstance()) return;
    const std::string text =
        QVLocaleHandler::Instance().GetLocalizedString(QVLocaleHandler::TextNewGiftArrived);
    if (!text.empty()) QVPfUIWhatToDo::Instance()->ShowWhatToDo("<#00ff00>" + text + "</color>");
}

} // namespace

void QVGameManagerStock::CreateNewADContainerBoxAt(QVType productType, int productCount,
                                                   engine::Transform* spawnAt, float duration) {
    // One gift at a time: a request made while a box exists is dropped, not queued.
    if (productType == QVType::None || !spawnAt || _adContainerBox) return;
    Managers* managers = Managers::Instance();
    ObjectPoolManager* pool = managers ? managers->ObjectPool() : nullptr;
    auto* box =
        pool ? pool->PopupObject<QVPfADContainerBox>(QVObjectPoolItemType::QVPfADContainerBoxItem, _Root())
             : nullptr;
    if (!box) return;
    box->transform().setPositionAndRotation(spawnAt->position(), spawnAt->rotation());
    box->transform().setLocalScale(glm::vec3(1.0f));
    box->ShowBox(productType, productCount);
    // Adding 0.99 before the cast rounds up to whole seconds: 30.0 shows 30, and 29.2 becomes
    // 30.19 and also shows 30.
    box->SetRemainedTime(static_cast<int>(duration + 0.99f));
    _adContainerBox = box;
    _adContainerBoxDuration = duration;
    _adContainerBoxElapsed = 0.0f;
    AnnounceNewGift();
}

void QVGameManagerStock::TryToPauseADContainerBoxTime() {
    // Ignored when there is no box, so a stray call cannot make the next gift start paused.
    if (_adContainerBox) _adContainerBoxPaused = true;
}

void QVGameManagerStock::TryToClearADContainerBox() {
    // The box may already be gone by other means; the timer and the pause are reset all the same,
    // so the next gift starts fresh.
    if (QVPfADContainerBox* box = _adContainerBox.get()) box->DestroySelf(0.0f, 0.0f);
    _adContainerBox = nullptr;
    _adContainerBoxPaused = false;
    _adContainerBoxDuration = 0.0f;
    _adContainerBoxElapsed = 0.0f;
}

void QVGameManagerStock::_MyUpadate() {
    if (!IsGameStarted()) return;
    QVPfADContainerBox* box = _adContainerBox.get();
    // While paused, neither the elapsed time nor the number on the box moves.
    if (!box || _adContainerBoxPaused) return;
    _adContainerBoxElapsed += engine().time().deltaTime;
    // For a duration of 60, an elapsed 59.5 leaves 0.5 + 0.99 = 1.49 and shows 1. At 60 it shows
    // 0, and the next line removes the box.
    box->SetRemainedTime(static_cast<int>(_adContainerBoxDuration - _adContainerBoxElapsed + 0.99f));
    if (_adContainerBoxElapsed >= _adContainerBoxDuration) TryToClearADContainerBox();
}

void QVGameManagerStock::_DestroyLeftover(QVPfInteractableObjectBase* object) {
    // Null is accepted, so callers can pass the result of a lookup without testing it.
    if (object) object->DestroySelf(0.0f, 0.0f);
}

} // namespace game
