// The stock registry's creation of placed objects from saved records.

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVArchiveTypeGrillWorkingStatus.h"
#include "game/datatype/QVArchiveTypeGroupObjects.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/datatype/QVDataTypeIngredientType.h"
#include "game/datatype/QVDataTypeInteractableInfo.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/QVPfCookableObjectBase.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"
#include "game/map/interactable/QVPfStorageBase.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaWorkingBoard.h"

#include <string>

namespace game {

namespace {

using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using QVCookingStatus = QVInteractableType::QVCookingStatus;

// Looked up afresh on each call and null while there is no Managers instance, so callers test the
// result before they use it.
ObjectPoolManager* Pool() {
    Managers* managers = Managers::Instance();
    return managers ? managers->ObjectPool() : nullptr;
}

// A pooled cookable of the ingredient type in its sliced form; null without a pool or a template.
QVPfCookableObjectBase* PopupSlicedIngredient(QVType ingredientType, engine::Transform* parent) {
    ObjectPoolManager* pool = Pool();
    auto* ingredient =
        pool ? pool->PopupInteractableItem<QVPfCookableObjectBase>(ingredientType, parent) : nullptr;
    if (ingredient) ingredient->TryToSliceIngredient();
    return ingredient;
}

// Null without a pool, which callers handle the same way as a pool that has nothing to give.
QVPfMenuObjectBase* PopupFilledMenu(QVMenuType menu, engine::Transform* parent) {
    ObjectPoolManager* pool = Pool();
    return pool ? pool->PopupMenu<QVPfMenuObjectBase>(menu, true, parent) : nullptr;
}

QVPfFoodWrapper* PopupWrapper(QVMenuType menu, engine::Transform* parent) {
    ObjectPoolManager* pool = Pool();
    return pool ? pool->PopupFoodWrapper<QVPfFoodWrapper>(menu, parent) : nullptr;
}

// Ends with the object either in the storage or destroyed, so a refused unit is not left in the
// scene. A null object is ignored, which lets callers pass the result of a Popup helper straight
// in. The push index goes to the storage unchanged.
void PushOrDestroy(QVPfStorageBase& storage, int pushIndex, QVPfCookableObjectBase* object) {
    if (object && !storage.TryToPushMenuItem(pushIndex, object, false)) object->DestroySelf(0.0f, 0.0f);
}

} // namespace

// Gives a pooled object its saved identity and pose, and marks it valid last, once both are set.
// It enters the object in no cache: the callers do that themselves, under the same ID.
void QVGameManagerStock::_Place(QVPfInteractableObjectBase& object, std::uint64_t id,
                                QVInteractableType::QVRotationType rotationType, const glm::vec3& position,
                                const glm::quat& rotation) {
    object.SetID(id);
    object.SetRotationType(rotationType);
    object.transform().setPositionAndRotation(position, rotation);
    object.SetIsValid(true);
}

// Pops a box, places it, fills it unit by unit, sets the lid and then registers it. Null comes
// back before anything is registered when the record, the pool, the city data or the box itself is
// missing. A unit that cannot be stored does not fail the call: the box is returned with less
// stock.
QVPfContainerBox* QVGameManagerStock::CreateNewContainerBoxAt(const QVArchiveTypeContainerBox* boxInfo,
                                                              const glm::vec3& spawnAt,
                                                              const glm::quat& boxRotation,
                                                              std::uint64_t idForBoxName) {
    ObjectPoolManager* pool = Pool();
    ArchiveCityDataWrapper* city = services::CityData();
    // The city data is needed further down, for the IDs of group members. Testing it here means
    // the call cannot stop halfway through the filling.
    if (!boxInfo || !pool || !city) return nullptr;
    auto* box = pool->PopupInteractableItem<QVPfContainerBox>(boxInfo->SelfType, _Root());
    if (!box) return nullptr;
    // The parameter acts as a switch: any value but 0 asks for a name, while the number in the
    // name comes from the record. With idForBoxName 7 and a record ID of 42 the name is the type
    // name followed by "-42".
    if (idForBoxName != 0)
        box->gameObject().setName(
            QVInteractableType::NamesOf(QVType{}).NameOf(static_cast<std::int32_t>(boxInfo->SelfType)) + "-" +
            std::to_string(boxInfo->ID));
    _Place(*box, boxInfo->ID, boxInfo->RotationType, spawnAt, boxRotation);

    QVPfContainerBoxSpace* space = box->ContainerBoxSpace();
    // The index ties a unit to its saved ID, so a unit the pool cannot supply is skipped together
    // with its ID. If unit 1 of three is missing, units 0 and 2 still get the IDs saved for them.
    for (int i = 0; i < boxInfo->GetStockCount(); ++i) {
        auto* item = pool->PopupInteractableItem<QVPfInteractableObjectBase>(boxInfo->StockType, _Root());
        if (!item) continue;
        item->SetID(boxInfo->StockIDOf(i));
        // Interaction and gravity go off before the push, so a stored unit neither falls nor
        // answers on its own while it lies in the box.
        item->SetInteractable(false);
        item->EnableGravity(false);
        // The order of the tests matters: the space is checked for null before it is asked about
        // the type, and the push is tried last. A failure of any of the three destroys the unit.
        if (!space || !space->CanPushItem(boxInfo->StockType) ||
            !space->TryToPushInventoryItem(item, false)) {
            item->DestroySelf(0.0f, 0.0f);
            continue;
        }
        // The record supplies one ID per stocked unit, and for a group that one went to the group
        // object. Its members therefore draw fresh IDs from the city data.
        if (auto* group = item->getComponent<QVPfInteractableObjectGroup>())
            for (const auto& member : group->GetAllObjects())
                if (member) member->SetID(city->ID().GetNextInteractableID());
    }
    // Furniture is never shown lying in an open box.
    const bool holdsFurniture = QVInteractableType::CanInstallInteractableTypeAtPlace(boxInfo->StockType);
    if (boxInfo->IsOpened && !holdsFurniture)
        box->OpenBox(false);
    else
        box->CloseBox(false);
    if (QVInteractableType::IsInteractableKindContainerBox(boxInfo->SelfType)) {
        box->SetInteractable(true);
        box->EnableGravity(true);
    }
    // The two maps are written together or not at all: an ID already held in either one keeps its
    // present entry.
    if (!_interactables.contains(boxInfo->ID) && !_containerBoxCaches.contains(boxInfo->ID)) {
        _interactables.add(boxInfo->ID, engine::Ref<QVPfInteractableObjectBase>(box));
        _containerBoxCaches.add(boxInfo->ID, engine::Ref<QVPfContainerBox>(box));
    }
    return box;
}

// Serves both to create a rack and to top one up. A rack already cached under the record's ID
// stays where it stands, since position and rotation are applied to a new rack alone. The
// completed menus are then pushed in either case, so calling twice with the same menus adds them
// twice as far as there is room.
QVPfStorageContainer* QVGameManagerStock::CreateOrAddMenuInStorageContainerAt(
    const QVDataTypeInteractableInfo* record, const CompletedMenuSlots* completedMenus,
    const glm::vec3& position, const glm::quat& rotation) {
    if (!record) return nullptr;
    QVPfStorageContainer* rack = nullptr;
    // A cached handle whose rack is gone yields null here, which leads to a new rack under the
    // same ID.
    if (const auto* held = _storageContainerCaches.find(record->ItemID)) rack = held->get();
    if (!rack) {
        ObjectPoolManager* pool = Pool();
        rack = pool ? pool->PopupInteractableItem<QVPfStorageContainer>(record->SelfType, _Root()) : nullptr;
        if (!rack) return nullptr;
        _Place(*rack, record->ItemID, record->RotationType, position, rotation);
    }
    if (completedMenus) {
        for (const auto& [slot, data] : *completedMenus) {
            // An empty entry is passed over before the storage lookup, because a failed lookup
            // ends the whole call with null.
            if (data.MenuTypes.empty()) continue;
            QVPfStorageBase* storage = rack->GetStorageOf(slot);
            if (!storage) return nullptr;
            for (QVMenuType menu : data.MenuTypes) {
                if (menu == QVMenuType::None) continue;
                QVPfCookableObjectBase* object = nullptr;
                // A menu with a wrapper is restored as the wrapper alone, told which menu it
                // stands for, with no food object pushed into it. Other menus are restored as the
                // menu object itself.
                if (QVInteractableType::IsMenuHaveWrapper(menu)) {
                    if (QVPfFoodWrapper* wrapper = PopupWrapper(menu, _Root())) {
                        wrapper->SetMenuType(menu);
                        object = wrapper;
                    }
                } else {
                    object = PopupFilledMenu(menu, _Root());
                }
                PushOrDestroy(*storage, -1, object);
            }
        }
    }
    // Set rather than add: for a reused rack this rewrites the same entry, and for a new one it
    // replaces a handle whose rack is gone.
    _interactables.set(record->ItemID, engine::Ref<QVPfInteractableObjectBase>(rack));
    _storageContainerCaches.set(record->ItemID, engine::Ref<QVPfStorageContainer>(rack));
    return rack;
}

// Restores a pizza machine group as one pooled object and then hands out the saved IDs to its
// members. True means that the ID is registered, whether built now or known before, so a repeated
// call builds nothing.
bool QVGameManagerStock::CreateNewGroupObjectAt(QVTaskMyGameMain* /*task*/,
                                                const QVArchiveTypeGroupObjects* record,
                                                const glm::vec3& position, const glm::quat& rotation,
                                                const std::vector<QVMenuType>* /*menus*/) {
    if (!record) return false;
    // This comes before the type test, so a known ID answers true whatever type the record names.
    if (_interactables.contains(record->ID)) return true;
    if (record->SelfType != QVType::InteractableGroup_PizzaMachine) return false;
    ObjectPoolManager* pool = Pool();
    auto* group = pool ? pool->PopupObject<QVPfInteractableObjectGroup>(
                             QVObjectPoolItemType::QVPfPizzaMachineGroup, _Root())
                       : nullptr;
    if (!group) return false;
    _Place(*group, record->ID, record->RotationType, position, rotation);
    group->SetInteractable(true);
    _interactables.set(record->ID, engine::Ref<QVPfInteractableObjectBase>(group));
    _objectGroupsCaches.set(record->ID, engine::Ref<QVPfInteractableObjectGroup>(group));
    const auto& members = group->GetAllObjects();
    // The position in the group picks the saved ID, so a null member skips its ID instead of
    // shifting the later ones. The order of the group's objects must therefore match the order in
    // the record.
    for (std::size_t i = 0; i < members.size(); ++i) {
        QVPfInteractableObjectBase* member = members[i].get();
        if (!member) continue;
        member->SetID(record->GetObjectIDAtIndex(static_cast<int>(i)));
        // Members are entered beside their group under their own IDs, so a lookup by ID reaches
        // one without going through the group.
        _interactables.set(member->ID(), engine::Ref<QVPfInteractableObjectBase>(member));
        if (QVInteractableType::IsInteractableKindMachine(member->InteractableType()))
            _RegisterMachine(*member);
    }
    return true;
}

// Restores a single machine that stands outside a group. As with groups, an ID already registered
// answers true and leaves the existing object as it is.
bool QVGameManagerStock::CreateNewMachineAt(QVTaskMyGameMain* /*task*/,
                                            const QVArchiveTypeMachineData* record, const glm::vec3& position,
                                            const glm::quat& rotation, const std::vector<QVMenuType>* menus) {
    if (!record) return false;
    if (_interactables.contains(record->ID)) return true;
    if (!QVInteractableType::IsInteractableKindMachine(record->SelfType)) return false;
    ObjectPoolManager* pool = Pool();
    auto* object =
        pool ? pool->PopupInteractableItem<QVPfInteractableObjectBase>(record->SelfType, _Root()) : nullptr;
    if (!object) return false;
    _Place(*object, record->ID, record->RotationType, position, rotation);
    object->SetInteractable(true);
    // When there is no menu list for this machine type, an empty list is passed on, so the setter
    // runs in either case.
    if (auto* machine = object->getComponent<IQVPfMachineBase>())
        machine->SetPossibleMenu(QVInteractableType::GetPossibleMenusInMachine(record->SelfType, menus)
                                     .value_or(std::vector<QVMenuType>{}));
    _interactables.set(record->ID, engine::Ref<QVPfInteractableObjectBase>(object));
    _RegisterMachine(*object);
    return true;
}

// The type decides which extra cache learns of the object: tables, kiosks or box shelves. Whatever
// the branch, the object also ends up in the general map, where the test at the top finds it on a
// repeated call.
bool QVGameManagerStock::CreateNewInventoryAt(QVTaskMyGameMain* task,
                                              const QVDataTypeInteractableInfo* record,
                                              const glm::vec3& position, const glm::quat& rotation) {
    if (!record) return false;
    if (_interactables.contains(record->ItemID)) return true;
    ObjectPoolManager* pool = Pool();
    auto* object =
        pool ? pool->PopupInteractableItem<QVPfInteractableObjectBase>(record->SelfType, _Root()) : nullptr;
    if (!object) return false;
    const QVType type = record->SelfType;
    const std::uint64_t id = record->ItemID;
    if (QVInteractableType::IsInteractableKindInventoryTable(type)) {
        _Place(*object, id, record->RotationType, position, rotation);
        object->SetInteractable(true);
        if (auto* table = object->getComponent<IQVPfTableBase>())
            _tableCache.set(id, StockHandle<IQVPfTableBase>(table));
    } else if (QVInteractableType::IsInteractableTypeKiosk(type)) {
        // Without a counter component the object is still placed and registered as an
        // interactable, but stays off the kiosk list.
        auto* kiosk = object->getComponent<IQVPfCounterBase>();
        if (kiosk) kiosk->SetParentTask(task);
        _Place(*object, id, record->RotationType, position, rotation);
        object->SetInteractable(true);
        // Only the kiosk list: the counter-by-type map hears of kiosks placed during the day alone.
        if (kiosk &&
            std::ranges::none_of(_counterKioskCache, [kiosk](const auto& held) { return held.Is(kiosk); }))
            _counterKioskCache.emplace_back(kiosk);
    } else {
        // Unlike the two branches above, this one does not touch the interactable flag, so the
        // object keeps the state it had from the pool.
        _Place(*object, id, record->RotationType, position, rotation);
        if (QVInteractableType::IsInteractableKindInventoryBoxStorageContainer(type))
            if (auto* shelf = object->getComponent<QVPfBoxStorageContainer>())
                _boxStorageContainerCaches.set(id, shelf);
    }
    _interactables.set(id, engine::Ref<QVPfInteractableObjectBase>(object));
    return true;
}

bool QVGameManagerStock::SetPossibleMenuForMachine(std::uint64_t machineID,
                                                   const std::vector<QVMenuType>& menus) {
    IQVPfMachineBase* machine = _MachineOf(machineID);
    if (!machine) return false;
    machine->SetPossibleMenu(menus);
    return true;
}

// Resolves the ID and leaves the work to the overload below, which the machine links also use. An
// unknown ID gives false.
bool QVGameManagerStock::CreateNewIngredientInMachine(std::uint64_t machineID, QVCookingStatus cookedStatus,
                                                      QVType ingredientType) {
    IQVPfMachineBase* machine = _MachineOf(machineID);
    return machine && CreateNewIngredientInMachine(*machine, cookedStatus, ingredientType);
}

// True means that one of the machine's prep trays now holds the new unit. Otherwise nothing of it
// remains.
bool QVGameManagerStock::CreateNewIngredientInMachine(IQVPfMachineBase& machine, QVCookingStatus cookedStatus,
                                                      QVType ingredientType) {
    QVPfCookableObjectBase* ingredient = PopupSlicedIngredient(ingredientType, &transform());
    if (!ingredient) return false;
    // Set before the push, because trays judge an ingredient by its cooking status as well as by
    // its type.
    ingredient->SetCookingStatus(cookedStatus);
    if (machine.PrepTray_PushIngredient(ingredient, false, false, nullptr, nullptr, nullptr, nullptr, 0.0f,
                                        false))
        return true;
    // A unit no tray takes would be left lying under the registry.
    _DestroyLeftover(ingredient);
    return false;
}

// Puts a saved unit back on its exact grill point. The ingredient type is looked at first, so the
// menu type counts only when the record names no ingredient. A record with neither gives false.
bool QVGameManagerStock::CreateNewCookingIngredientInMachine(std::uint64_t machineID, int grillIndex,
                                                             int pointIndex,
                                                             const QVDataTypeIngredientType& record) {
    IQVPfMachineBase* machine = _MachineOf(machineID);
    if (!machine) return false;
    QVPfCookableObjectBase* object = nullptr;
    if (record.IngredientType != QVType::None)
        object = PopupSlicedIngredient(record.IngredientType, &transform());
    else if (record.MenuType != QVMenuType::None)
        object = PopupFilledMenu(record.MenuType, &transform());
    if (!object) return false;
    object->SetCookingStatus(record.CookingStatus);
    // The saved start time goes on before the push, so the grill receives the unit with its old
    // time and not a new one.
    object->SetCookingStartTime(record.CookingStartTime);
    if (machine->Grill_TryToPushIngredientAt(grillIndex, pointIndex, object, false, 0.0f)) return true;
    _DestroyLeftover(object);
    return false;
}

// Brings the grill to its saved state through the grill's own transitions. Other statuses leave it
// as it is. True says that the grill was found, not that a transition took place.
bool QVGameManagerStock::SetGrillWorkingStatus(std::uint64_t machineID, int grillIndex,
                                               const QVArchiveTypeGrillWorkingStatus& record) {
    IQVPfMachineBase* machine = _MachineOf(machineID);
    IQVPfMachineGrillBase* grill = machine ? machine->Grill_GetGrill(grillIndex) : nullptr;
    if (!grill) return false;
    if (record.WorkingStatus == QVInteractableType::QVGrillWorkingStatus::Working)
        grill->TryToStartCooking();
    else if (record.WorkingStatus == QVInteractableType::QVGrillWorkingStatus::Complete)
        grill->TryToMakeCookingComplete();
    return true;
}

// Restores a pizza that is assembled but not yet baked: the pizza lies on a working board, and the
// board is what the storage holds. Menus other than pizza are ignored.
void QVGameManagerStock::CreateNewReadyToCookMenuInMachine(std::uint64_t machineID, int storageIndex,
                                                           int pushIndex, QVMenuType menu) {
    if (!QVInteractableType::IsMenuTypePizza(menu)) return;
    IQVPfMachineBase* machine = _MachineOf(machineID);
    QVPfStorageBase* storage = machine ? machine->ReadyToCookMenuStorage_GetStorageOf(storageIndex) : nullptr;
    ObjectPoolManager* pool = Pool();
    // Storage and pool are settled before anything is popped, so a wrong machine ID or storage
    // index uses up no pooled object.
    if (!storage || !pool) return;
    auto* board =
        pool->PopupObject<QVPfPizzaWorkingBoard>(QVObjectPoolItemType::QVPfPizzaWorkingBoard, &transform());
    if (!board) return;
    QVPfMenuObjectBase* pizza = PopupFilledMenu(menu, &transform());
    // The board already exists at this point, so it has to be given back, or it would stay empty
    // under the registry.
    if (!pizza) {
        _DestroyLeftover(board);
        return;
    }
    board->SetInteractable(true);
    board->SetFoodType(menu);
    board->PushFood(pizza, false);
    // The pizza was pushed onto the board first, so one push moves both. If the storage refuses,
    // it is the board that gets destroyed.
    PushOrDestroy(*storage, pushIndex, board);
}

// Restores a pizza waiting at the slice desk, in an open wrapper. True means that the wrapper was
// handed to the desk.
bool QVGameManagerStock::CreateNewMenuToSliceInMachine(std::uint64_t machineID, QVMenuType menu) {
    IQVPfMachineBase* machine = _MachineOf(machineID);
    if (!machine) return false;
    QVPfFoodWrapper* wrapper = PopupWrapper(menu, &transform());
    if (!wrapper) return false;
    wrapper->OpenLid(0.0f);
    QVPfMenuObjectBase* pizza = PopupFilledMenu(menu, &transform());
    if (!pizza) {
        _DestroyLeftover(wrapper);
        return false;
    }
    wrapper->PushFood(pizza, false);
    // The caller passes no status, because a pizza at the slice desk has already been baked.
    pizza->SetCookingStatus(QVCookingStatus::Cooked);
    machine->SliceDesk_Push(wrapper, 0.0f);
    return true;
}

// A pizza is restored as a wrapper that knows its food type, with no pizza object inside, and a
// side dish as its menu object. Other menus create nothing. The storage picks the place, as -1 is
// passed for the index.
void QVGameManagerStock::CreateNewCompletedMenuInMachine(std::uint64_t machineID, int storageIndex,
                                                         QVMenuType menu) {
    IQVPfMachineBase* machine = _MachineOf(machineID);
    QVPfStorageBase* storage = machine ? machine->CompletedMenuStorage_GetStorageOf(storageIndex) : nullptr;
    if (!storage) return;
    if (QVInteractableType::IsMenuTypePizza(menu)) {
        QVPfFoodWrapper* wrapper = PopupWrapper(menu, &transform());
        if (wrapper) wrapper->SetFoodType(menu);
        PushOrDestroy(*storage, -1, wrapper);
    } else if (QVInteractableType::IsMenuTypeSide(menu)) {
        PushOrDestroy(*storage, -1, PopupFilledMenu(menu, &transform()));
    }
}

} // namespace game
