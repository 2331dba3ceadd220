/*
 * Runs a cooking station from the moment a person occupies it: it finds its prep trays, decides
 * which may be tapped, and answers questions about stock and rack space. _VerifyAwake builds the
 * tray caches that the tray lookups read, so it must run before them. SetPossibleMenu turns menus
 * into the ingredient table that unlocks trays and limits which empty trays may be refilled.
 * Occupying switches taps on and offers the refill panel, and leaving undoes both. A refill goes
 * from panel to rewarded ad to _FillTray, which adds the objects and updates the city save
 * together.
 */
#include "game/map/interactable/Machine/QVPfMachineBase.h"

#include "game/archive/ArchiveManager.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "game/input/QVInputHandler3DClick.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/interactable/Machine/MachinePool.h"
#include "game/map/interactable/Machine/MachineStockLinks.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/staticdata/QVStaticDataMenuInfo.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

#include <set>
#include <utility>

namespace game {

namespace {

// Ids under which the archive counts tutorial showings. _IsTutorialCompletedForFillTrayRVButton
// wants the two pizza ones shown twice each and the two fryer ones once each.
constexpr int TutorialMachinePizzaChooseMenuToCook = 10001;
constexpr int TutorialMachinePizzaBake = 10011;
constexpr int TutorialMachineFryerCookMenu = 11001;
constexpr int TutorialMachineFryerGrill = 11011;

using machinepool::Pool;

// The machine's own ingredient when the registry is not linked: a pooled cookable pushed straight in.
bool _CreateIngredientInMachine(QVPfMachineBase* machine, QVInteractableType::QVCookingStatus status,
                                QVInteractableType::QVType type) {
    // A linked function replaces the pooled path completely: if it returns false, that is the
    // result and nothing below is tried.
    if (auto& create = MachineStockLinks::Current().createNewIngredientInMachine)
        return create(machine, status, type);
    ObjectPoolManager* pool = Pool();
    if (!pool || !machine) return false;
    auto* ingredient = pool->PopupInteractableItem<QVPfCookableObjectBase>(type, &machine->transform());
    if (!ingredient) return false;
    ingredient->TryToSliceIngredient();
    // The status has to be set before the push, because PrepTray_PushIngredient reads it from the
    // object to pick a tray.
    ingredient->SetCookingStatus(status);
    if (machine->PrepTray_PushIngredient(ingredient, false, false, nullptr, nullptr, nullptr, nullptr, 0.0f,
                                         false))
        return true;
    // No tray accepted the object and the push leaves it with its caller, so it is destroyed here
    // instead of staying under the machine.
    ingredient->DestroySelf(0.0f, 0.0f);
    return false;
}

} // namespace

void QVPfMachineBase::describe(engine::FieldList<QVPfMachineBase>& fields) {
    using T = QVPfMachineBase;
    // The cast on the id is needed because _id is inherited: a pointer to it has the base class's
    // member type, while the list is typed for this class.
    fields.inherit<QVPfStaffOccupyFacilityBase>()
        .field("_rootPrepTray", &T::_rootPrepTray)
        .field("_checkIngredientCookedPeriod", &T::_checkIngredientCookedPeriod)
        .field("_defaultCompletedMenuStorageContainer", &T::_defaultCompletedMenuStorageContainer)
        .field("_defaultReadyToCookMenuStorageContainer", &T::_defaultReadyToCookMenuStorageContainer)
        .field("_inputHandlerTap", &T::_inputHandlerTap)
        // A machine placed in the scene carries its default id (1 to 1000) in the document.
        .field("_id", static_cast<std::uint64_t T::*>(&T::_id));
}

void QVPfMachineBase::_MyAwake() {
    QVPfStaffOccupyFacilityBase::_MyAwake();
    _VerifyAwake();
}

void QVPfMachineBase::_VerifyAwake() {
    // The code below appends to the tray caches without clearing them first, so a second pass
    // would list each tray twice.
    if (_IsVerifyAwaked()) return;
    QVPfStaffOccupyFacilityBase::_VerifyAwake();
    // A handler already assigned to the field wins; the one on the machine's own object is only a
    // fallback.
    if (!_inputHandlerTap) _inputHandlerTap = gameObject().getComponent<QVInputHandler3DClick>();
    if (_inputHandlerTap) {
        // The callback holds a Ref and tests it before use, so a tap that arrives when the machine
        // is gone does nothing.
        engine::Ref<QVPfMachineBase> self(this);
        _inputHandlerTap->SetOnClickObject([self](engine::Collider* collider) {
            if (self) self->_OnTapObject(collider);
        });
        // Taps start disabled; _UpdateTappableObject enables the handler once a player occupies
        // the machine.
        _inputHandlerTap->SetEnabled(false);
    }
    // Without a tray root the caches stay empty, and every tray lookup then reports that there is
    // no tray.
    if (!_rootPrepTray) return;
    // Children are read in order, and one without a tray component is skipped without ending the
    // scan. For tray A, a plain object, tray B, a None tray and tray C, the caches hold A and B.
    for (engine::Transform* child : _rootPrepTray->children()) {
        auto* tray = child->gameObject().getComponent<QVPfPrepTrayBase>();
        if (!tray) continue;
        // A tray of no stock type closes the list: later children are not read.
        if (tray->StockType() == QVType::None) break;
        // Child order is kept in each cache and matters later: PrepTray_Find takes the first match
        // of a type, while pushing starts from the last.
        _prepTrayListCache.push_back(tray);
        if (tray->AcceptableCookingStatus() == QVCookingStatus::Raw) _prepRawTrayListCache.push_back(tray);
        _prepTrayMapCache[tray->StockType()].push_back(tray);
    }
}

void QVPfMachineBase::update() {
    _MyUpdate();
    // Counts down to the next cooking check. With a period of 0.5 and frames of 0.2, the remainder
    // goes 0.3, 0.1, -0.1, so the check runs on the third frame. The timer then restarts at the
    // full period, so one long frame causes a single check, not several.
    _remainedCheckIngredientCooked -= engine().time().deltaTime;
    if (_remainedCheckIngredientCooked > 0.0f) return;
    _OnCheckIngredientCooked();
    _remainedCheckIngredientCooked = _checkIngredientCookedPeriod;
}

void QVPfMachineBase::Cleanup() {
    // The reset comes first so that an overriding machine can still reach the contents of its
    // racks and trays before they are cleaned up below.
    ResetMachine(false, true);
    if (_defaultCompletedMenuStorageContainer) _defaultCompletedMenuStorageContainer->Cleanup();
    for (QVPfPrepTrayBase* tray : _prepTrayListCache)
        if (tray) tray->Cleanup();
    QVPfStaffOccupyFacilityBase::Cleanup();
}

// ---- Taps and occupation

void QVPfMachineBase::_OnTapObject(engine::Collider* collider) {
    if (!collider) return;
    auto* object = UtilComponentFinder::FindComponent<QVPfInteractableObjectBase>(&collider->gameObject());
    // The tap is reported as the player's. The base _OnObjectTapped does nothing and returns
    // false, so the reaction comes from the machine that overrides it.
    if (object) _OnObjectTapped(object, true);
}

void QVPfMachineBase::_OnOccupyingByPlayer(IQVPfCharacterPlayer* player) {
    QVPfStaffOccupyFacilityBase::_OnOccupyingByPlayer(player);
    _TryToShowUIFillTrayByRV(true);
    // The flag makes the tray update run only when the tap state really changes. SetPossibleMenu
    // also reads it, so menus that change during occupation keep the right tap state.
    if (!_canTapObjectInMachine) {
        _canTapObjectInMachine = true;
        _UpdateTappableObject(true, _possibleMenusCache, _possibleIngredientCache);
    }
    // While the player works here, the trays take the taps and the machine itself is not a target;
    // leaving reverses this.
    SetInteractable(false);
    _OnTryToShowTutorialHand(true);
}

void QVPfMachineBase::_OnUnoccupyingByPlayer(IQVPfCharacterPlayer* player) {
    QVPfStaffOccupyFacilityBase::_OnUnoccupyingByPlayer(player);
    // The refill panel is only for a player at the machine, so it goes back to its pool on
    // leaving.
    _ClearUIFillTrayByRV();
    if (_canTapObjectInMachine) {
        _canTapObjectInMachine = false;
        // Trays that the menus use stay unlocked; only their interaction and the tap handler are
        // switched off.
        _UpdateTappableObject(false, _possibleMenusCache, _possibleIngredientCache);
    }
    SetInteractable(true);
    _OnTryToClearTutorialHand(true);
}

// ---- Possible menus

void QVPfMachineBase::SetPossibleMenu(const std::vector<QVMenuType>& menus) {
    QVStaticData* data = QVStaticData::Instance();
    // Returning before the caches are cleared keeps the previous menus and tray states when the
    // menu table is unavailable.
    if (!data || !data->MenuInfo) return;
    // This call may come before the machine has awoken, and the tray update below needs the tray
    // cache to be filled.
    _VerifyAwake();
    _possibleMenusCache.clear();
    _possibleIngredientCache.clear();
    for (QVMenuType menu : menus)
        _possibleMenusCache[menu] = true;
    // If the table gives no ingredients, the cache stays empty and the update below locks every
    // tray.
    if (auto ingredients = data->MenuInfo->AllIngridientTypesFor(&menus))
        for (const auto& [type, units] : *ingredients)
            _possibleIngredientCache[type] = units;
    _UpdateTappableObject(_canTapObjectInMachine, _possibleMenusCache, _possibleIngredientCache);
    // The refill offer depends on the ingredient table just rebuilt, so it is evaluated again
    // after the trays are updated.
    _TryToShowUIFillTrayByRV(IsOccupiedByPlayer());
}

void QVPfMachineBase::_UpdateTappableObject(bool canTapObjectInMachine,
                                            const std::map<QVMenuType, bool>& /*possibleMenus*/,
                                            const std::map<QVType, int>& possibleIngredients) {
    if (_inputHandlerTap) _inputHandlerTap->SetEnabled(canTapObjectInMachine);
    for (QVPfPrepTrayBase* tray : _prepTrayListCache) {
        if (!tray) continue;
        // Unlocking follows the menus alone, while interaction also needs taps to be on. A tray
        // whose stock is in use at an unoccupied machine is thus unlocked but cannot be tapped.
        const bool used = possibleIngredients.contains(tray->StockType());
        tray->SetUnlocked(used);
        tray->SetInteractable(used && canTapObjectInMachine);
    }
}

bool QVPfMachineBase::CanCookMenu(QVMenuType menu) const {
    // Decided by the kind of machine alone; the menus given to SetPossibleMenu are not consulted.
    return QVInteractableType::IsMenuTypeCanBeCookedInMachine(_interactableType, menu);
}

// The recipe's rows are summed per status and type; only the first tray of each type is asked.
bool QVPfMachineBase::HasAllIngredientToMakeMenu(QVMenuType menu) {
    QVStaticData* data = QVStaticData::Instance();
    if (!data || !data->MenuInfo) return false;
    const auto* row = data->MenuInfo->MenuInfoOf(menu);
    // A menu without recipe rows counts as not makeable, so an empty recipe does not pass as
    // already satisfied.
    if (!row || row->Ingredients.empty()) return false;
    // Summing first stops two rows from each claiming the same stock. Rows of 2 and 1 raw units of
    // one type become 3, so a tray holding 2 fails although it would satisfy each row alone.
    std::map<QVCookingStatus, std::map<QVType, int>> needed;
    for (const QVDataTypeIngredientType& entry : row->Ingredients)
        needed[entry.CookingStatus][entry.IngredientType] += entry.IngredientCount;
    for (const auto& [status, types] : needed)
        for (const auto& [type, units] : types) {
            // PrepTray_Find returns null for a None status or type, so a recipe row carrying
            // either makes the menu unavailable.
            QVPfPrepTrayBase* tray = PrepTray_Find(status, type);
            if (!tray || tray->GetContainingIngredientCount() < units) return false;
        }
    return true;
}

// ---- Spaces for menus

bool QVPfMachineBase::HasSpaceToStoreReadyToCookMenu(QVMenuType /*menu*/) const {
    // The menu plays no part in the answer: any free place on the ready-to-cook rack will do,
    // provided the game services and a city exist.
    if (!_defaultReadyToCookMenuStorageContainer || !Managers::HasInstance() ||
        !QVGameManager::HasInstance() || !_CurrentCity())
        return false;
    return _defaultReadyToCookMenuStorageContainer->FindStorageToFill() != nullptr;
}

bool QVPfMachineBase::_HasSpaceToStoreCompletedMenu(QVMenuType menu) {
    if (!_defaultCompletedMenuStorageContainer || !Managers::HasInstance() || !QVGameManager::HasInstance())
        return false;
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!city) return false;
    // Space is sought in order: the machine's own rack, then external storage through the link
    // when one is set, and last the waiting customers.
    if (_defaultCompletedMenuStorageContainer->FindStorageToFill()) return true;
    if (auto& find = MachineStockLinks::Current().findExternalStorageToFillWith; find && find(menu))
        return true;
    // Full racks: the menu may still be made for customers who wait for it.
    if (city->CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll() <= 0) return false;
    const auto waiting = city->CustomerWaitingMenu().GetAllCustomerWaitingMenus(true);
    if (!waiting) return false;
    const auto completed = city->CompletedMenu_GetCountAll();
    if (!completed) return false;
    // A menu absent from a table counts as zero, so the comparisons below need no separate missing
    // case.
    auto countOf = [](const auto& table, QVMenuType m) {
        const auto* count = table.find(m);
        return count ? static_cast<int>(*count) : 0;
    };
    // A fryer looks only at the requested menu and needs unmet demand for it. With 3 waiting, 2
    // completed allows another and 3 completed does not; with nobody waiting the answer is false.
    if (QVInteractableType::IsInteractableKindFryerMachine(_interactableType)) {
        const int w = countOf(*waiting, menu);
        return w >= 1 && countOf(*completed, menu) < w;
    }
    // An oven looks at every waiting menu it can cook, not just the requested one, and a single
    // match is enough. With 2 waiting, up to 2 completed still gives true and 3 does not.
    if (QVInteractableType::IsInteractableKindPizzaOvenMachine(_interactableType)) {
        for (const auto& [waitingMenu, w] : *waiting) {
            if (waitingMenu == QVMenuType::None || !CanCookMenu(waitingMenu)) continue;
            const int c = countOf(*completed, waitingMenu);
            if (c == 0 || c <= w) return true;
        }
    }
    // Other kinds of machine get no allowance for waiting customers: without a free place they
    // have no space.
    return false;
}

// ---- Prep trays

QVPfPrepTrayBase* QVPfMachineBase::PrepTray_Find(QVCookingStatus cookedStatus, QVType type) const {
    // Returns the first matching tray in child order, whether it is full, empty or in between, so
    // callers must check its contents themselves.
    if (cookedStatus == QVCookingStatus::None || type == QVType::None) return nullptr;
    auto it = _prepTrayMapCache.find(type);
    if (it == _prepTrayMapCache.end()) return nullptr;
    for (QVPfPrepTrayBase* tray : it->second)
        if (tray && tray->AcceptableCookingStatus() == cookedStatus) return tray;
    return nullptr;
}

bool QVPfMachineBase::PrepTray_IsAcceptableIngredient(QVCookingStatus cookingStatus, QVType type) const {
    // Tells only whether a fitting tray exists. A full tray still counts, so true here does not
    // promise that a push will succeed.
    auto it = _prepTrayMapCache.find(type);
    if (it == _prepTrayMapCache.end()) return false;
    for (QVPfPrepTrayBase* tray : it->second)
        if (tray && tray->AcceptableCookingStatus() == cookingStatus) return true;
    return false;
}

QVPfPrepTrayBase* QVPfMachineBase::PrepTray_GetAvailableTrayToPushOf(QVCookingStatus cookedStatus,
                                                                     QVType type) const {
    auto it = _prepTrayMapCache.find(type);
    if (it == _prepTrayMapCache.end()) return nullptr;
    // Searches from the last tray to the first and skips full ones. With two free trays of one
    // type, the second is filled before the first, the reverse of the order PrepTray_Find uses.
    for (auto tray = it->second.rbegin(); tray != it->second.rend(); ++tray)
        if (*tray && (*tray)->AcceptableCookingStatus() == cookedStatus && !(*tray)->IsContainerSpaceFull())
            return *tray;
    return nullptr;
}

bool QVPfMachineBase::PrepTray_PushIngredient(QVPfCookableObjectBase* ingredient, bool withEffect,
                                              bool withShowVisualEffect,
                                              TransformList overrideSlicedObjectMoveFrom, Curve movePatternX,
                                              Curve movePatternY, Curve movePatternZ, float delay,
                                              bool refreshRetainingStock) {
    // A false result, here or below, leaves the ingredient with the caller, which has to place it
    // elsewhere or dispose of it, as _CreateIngredientInMachine does.
    if (!ingredient) return false;
    QVPfPrepTrayBase* tray =
        PrepTray_GetAvailableTrayToPushOf(ingredient->GetCookingStatus(), ingredient->InteractableType());
    if (!tray) return false;
    if (!tray->PushInventoryItemInContainerSpace(ingredient, withEffect, withShowVisualEffect,
                                                 overrideSlicedObjectMoveFrom, movePatternX, movePatternY,
                                                 movePatternZ, delay, refreshRetainingStock))
        return false;
    // The tray's visual is reset only after the tray has accepted the ingredient, so a refused
    // push does not touch it.
    if (withShowVisualEffect) tray->ShowVisual_Reset(0.0f, 0.5f);
    return true;
}

std::optional<QVPfMachineBase::TrayList>
QVPfMachineBase::PrepTray_FindAllForCookingStatus(QVCookingStatus cookedStatus) const {
    if (cookedStatus == QVCookingStatus::None) return std::nullopt;
    TrayList trays;
    for (QVPfPrepTrayBase* tray : _prepTrayListCache)
        if (tray && tray->AcceptableCookingStatus() == cookedStatus) trays.push_back(tray);
    // Absence is reported as nullopt, so a list that is returned holds at least one tray.
    if (trays.empty()) return std::nullopt;
    return trays;
}

std::optional<QVPfMachineBase::TrayList>
QVPfMachineBase::PrepTray_GetAvailableTrayToCook(bool randomly) const {
    QVStaticData* data = QVStaticData::Instance();
    // Without the item table nothing can be confirmed as needing cooking, so no tray qualifies and
    // the result is nullopt.
    const QVStaticDataInventoryItemInfoWrapper* items = data ? data->InventoryItemInfo() : nullptr;
    TrayList trays;
    for (QVPfPrepTrayBase* tray : _prepTrayListCache)
        if (tray && tray->GetContainingIngredientCount() > 0 &&
            tray->AcceptableCookingStatus() == QVCookingStatus::Raw && items &&
            items->ShouldBeCooked(tray->StockType()))
            trays.push_back(tray);
    if (trays.empty()) return std::nullopt;
    // Mixes the order with five random swaps. Both picks may hit the same index, which changes
    // nothing, so the original order can survive. Using the picks as indices relies on GetRange
    // excluding its upper bound.
    if (randomly && trays.size() >= 2) {
        RandomGenerator& random = RandomGenerator::Instance();
        const int count = static_cast<int>(trays.size());
        for (int swap = 0; swap < 5; ++swap)
            std::swap(trays[random.GetRange(0, count)], trays[random.GetRange(0, count)]);
    }
    return trays;
}

std::vector<IQVPfPrepTrayBase*>
QVPfMachineBase::PrepTray_GetAvailableTrayToPopup(QVCookingStatus cookingStatus, QVType ingredientType) {
    // Unlike the two list queries above, this returns an empty vector when nothing matches. Every
    // tray with stock is listed, in child order.
    std::vector<IQVPfPrepTrayBase*> trays;
    auto it = _prepTrayMapCache.find(ingredientType);
    if (it == _prepTrayMapCache.end()) return trays;
    for (QVPfPrepTrayBase* tray : it->second)
        if (tray && tray->AcceptableCookingStatus() == cookingStatus &&
            tray->GetContainingIngredientCount() > 0)
            trays.push_back(tray);
    return trays;
}

// ---- Racks

QVPfStorageBase* QVPfMachineBase::CompletedMenuStorage_GetStorageOf(int storageIndex) {
    return _defaultCompletedMenuStorageContainer
               ? _defaultCompletedMenuStorageContainer->GetStorageOf(storageIndex)
               : nullptr;
}

QVPfStorageBase* QVPfMachineBase::CompletedMenuStorage_FindStorageToPopUpMenu(QVMenuType menuType) {
    if (!_defaultCompletedMenuStorageContainer) return nullptr;
    // The container also reports the menu object and its index; both are discarded because callers
    // here want only the storage.
    QVPfCookableObjectBase* menuObject = nullptr;
    int index = -1;
    return _defaultCompletedMenuStorageContainer->FindStorageToPopupMenu(menuType, menuObject, index);
}

QVPfStorageBase* QVPfMachineBase::ReadyToCookMenuStorage_GetStorageOf(int storageIndex) {
    return _defaultReadyToCookMenuStorageContainer
               ? _defaultReadyToCookMenuStorageContainer->GetStorageOf(storageIndex)
               : nullptr;
}

QVPfStorageBase* QVPfMachineBase::ReadyToCookMenuStorage_FindStorageToFill() const {
    return _defaultReadyToCookMenuStorageContainer
               ? _defaultReadyToCookMenuStorageContainer->FindStorageToFill()
               : nullptr;
}

QVPfStorageBase* QVPfMachineBase::ReadyToCookMenuStorage_GetLastStorage() const {
    return _defaultReadyToCookMenuStorageContainer ? _defaultReadyToCookMenuStorageContainer->GetLastStorage()
                                                   : nullptr;
}

bool QVPfMachineBase::ReadyToCookMenuStorage_FindStoragePosition(const QVPfCookableObjectBase* menuObject,
                                                                 int& storageIndex, int& spacePoint) const {
    // Both outputs are set to -1 before any check, so a caller sees -1 for each whenever the
    // result is false.
    storageIndex = -1;
    spacePoint = -1;
    if (!_defaultReadyToCookMenuStorageContainer || !menuObject) return false;
    // The search writes to locals, so a partial result from a failed search does not reach the
    // caller's outputs.
    QVPfStorageBase* storage = nullptr;
    int point = -1;
    if (!_defaultReadyToCookMenuStorageContainer->FindStorageOfObject(menuObject, storage, point) || !storage)
        return false;
    storageIndex = storage->StorageIndex;
    spacePoint = point;
    return true;
}

std::optional<std::vector<QVPfCookableObjectBase*>>
QVPfMachineBase::ReadyToCookMenuStorage_GetAllReadyToCooklMenus() const {
    if (!_defaultReadyToCookMenuStorageContainer) return std::nullopt;
    std::vector<QVPfCookableObjectBase*> boards;
    for (int index = 0; index < _defaultReadyToCookMenuStorageContainer->GetStorageCount(); ++index) {
        QVPfStorageBase* storage = _defaultReadyToCookMenuStorageContainer->GetStorageOf(index);
        const auto* menus = storage ? storage->GetAllRetainedMenus() : nullptr;
        // A missing storage or one without a menu table is skipped, and the remaining storages are
        // still read.
        if (!menus) continue;
        for (const auto& [slot, menu] : *menus)
            if (menu && menu->InteractableType() == QVType::PizzaWorkingBoard) boards.push_back(menu.get());
    }
    // Only pizza working boards were collected, so a rack holding nothing but other objects also
    // gives nullopt. The returned pointers are plain ones and do not keep the boards alive.
    if (boards.empty()) return std::nullopt;
    return boards;
}

// ---- Fill trays by rewarded video

std::optional<QVPfMachineBase::TrayList>
QVPfMachineBase::_GetRawPrepTrayListToFillByRV(QVCookingStatus cookingStatus) const {
    // Only raw trays can be refilled this way; any other status gives no candidates.
    if (cookingStatus != QVCookingStatus::Raw || _prepRawTrayListCache.empty()) return std::nullopt;
    QVGameManager* manager = QVGameManager::Instance();
    // No refill is offered through the first day; it can start from day 2.
    if (!manager || manager->GetCurrentDay() <= 1) return std::nullopt;
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!city || !_IsTutorialCompletedForFillTrayRVButton()) return std::nullopt;
    // A candidate must hold stock that a possible menu uses and have at least one space. The saved
    // count is kept per machine, status and type, not per tray, so two raw trays of one type share
    // it.
    TrayList candidates;
    // Empty by the save, not by the objects on the tray.
    for (QVPfPrepTrayBase* tray : _prepRawTrayListCache)
        if (tray && _possibleIngredientCache.contains(tray->StockType()) &&
            tray->GetTotalContainerSpaceCount() > 0 &&
            city->StockMachine().GetIngredientCount(ID(), QVCookingStatus::Raw, tray->StockType()) <= 0)
            candidates.push_back(tray);
    if (candidates.empty()) return std::nullopt;
    return candidates;
}

bool QVPfMachineBase::_IsTutorialCompletedForFillTrayRVButton() const {
    const QVTaskType::QVTask task = _CurrentQuestTask();
    // The tutorial condition applies only while the quest is to grill or cook. During any other
    // task, or with none, the offer is open.
    if (task != QVTaskType::QVTask::Task_GrillIngredient && task != QVTaskType::QVTask::Task_CookMenu)
        return true;
    // Both pizza tutorials must reach two showings: counts of 2 and 1 still hold the offer back.
    if (QVInteractableType::IsInteractableKindPizzaMachine(_interactableType))
        return _TutorialShownCount(TutorialMachinePizzaChooseMenuToCook) >= 2 &&
               _TutorialShownCount(TutorialMachinePizzaBake) >= 2;
    if (QVInteractableType::IsInteractableKindFryerMachine(_interactableType))
        return _TutorialShownCount(TutorialMachineFryerCookMenu) >= 1 &&
               _TutorialShownCount(TutorialMachineFryerGrill) >= 1;
    return true;
}

QVInteractableType::QVType QVPfMachineBase::_ChooseIngredientToFillByRV(const TrayList& candidates) const {
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (candidates.empty() || !city) return QVType::None;
    // A single candidate needs neither the random pick nor the menu shortage lookup.
    if (candidates.size() == 1) return candidates.front()->StockType();
    const int count = static_cast<int>(candidates.size());
    // The random choice is made up front as the fallback, used when the shortage data is missing
    // or when no candidate serves a short menu.
    const QVType chosenByDefault = candidates[RandomGenerator::Instance().GetRange(0, count)]->StockType();
    QVStaticData* data = QVStaticData::Instance();
    const auto notEnough = city->Util_GetNotEnoughMenus(_interactableType);
    if (!notEnough || !data || !data->MenuInfo) return chosenByDefault;
    // Gathers each ingredient that the short menus need at least one of. Menus without a table row
    // add nothing.
    std::set<QVType> wanted;
    for (const auto& [menu, flag] : *notEnough)
        if (const auto* row = data->MenuInfo->MenuInfoOf(menu))
            for (const QVDataTypeIngredientType& entry : row->Ingredients)
                if (entry.IngredientType != QVType::None && entry.IngredientCount >= 1)
                    wanted.insert(entry.IngredientType);
    // The first match in tray order wins, not a random one: for candidates A, B and C with B and C
    // wanted, the result is B.
    for (QVPfPrepTrayBase* tray : candidates)
        if (wanted.contains(tray->StockType())) return tray->StockType();
    return chosenByDefault;
}

void QVPfMachineBase::_TryToShowUIFillTrayByRV(bool byPlayer) {
    // Without a player this returns at once and does not close a panel that is already shown.
    if (!byPlayer || !Managers::HasInstance()) return;
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!city) return;
    if (const auto candidates = _GetRawPrepTrayListToFillByRV(QVCookingStatus::Raw)) {
        IQVPfUIFillTrayByRV* shown = UIFillTrayByRV();
        // A panel whose ingredient is still out of stock is left alone, so repeated calls do not
        // change the offer while the player is looking at it.
        if (shown && city->StockMachine().GetIngredientCount(ID(), QVCookingStatus::Raw,
                                                             shown->IngredientTypeToFill()) <= 0)
            return;
        const QVType ingredient = _ChooseIngredientToFillByRV(*candidates);
        if (ingredient != QVType::None) {
            // An open panel whose ingredient has been restocked is pointed at the new choice
            // instead of being replaced.
            if (shown) {
                shown->SetIngredientTypeToFill(ingredient);
                return;
            }
            auto* panel = machinepool::PopupInterface<IQVPfUIFillTrayByRV>(
                QVObjectPoolItemType::QVPfUIFillTrayByRV, &transform(), _uiFillTrayByRVObject);
            if (!panel) return;
            // UIFillTrayByRV() returns this pointer only while _uiFillTrayByRVObject is set, so
            // the two have to be set and cleared together.
            _uiFillTrayByRV = panel;
            engine::Ref<QVPfMachineBase> self(this);
            panel->SetOnButtonFillTrayByRV(
                [self](IQVPfUIFillTrayByRV* button, engine::Component*, QVPfUISimpleButton*) {
                    if (self) self->_OnButtonFillTrayByRV(button);
                });
            panel->SetIngredientTypeToFill(ingredient);
            panel->ShowDialog(this, [self](IQVPfUIFillTrayByRV* closed, engine::Component*) {
                // The fields are cleared only if the closing panel is still the current one; a
                // late close from an earlier panel must not drop its successor.
                if (self && self->_uiFillTrayByRV == closed) {
                    self->_uiFillTrayByRV = nullptr;
                    self->_uiFillTrayByRVObject = nullptr;
                }
            });
            return;
        }
    }
    // Reached when no tray qualifies or no ingredient could be chosen, so an outdated offer is
    // taken down.
    _ClearUIFillTrayByRV();
}

void QVPfMachineBase::_ClearUIFillTrayByRV() {
    // The panel is fetched through the accessor, so a pointer whose object is gone is dropped
    // without being called.
    if (IQVPfUIFillTrayByRV* panel = UIFillTrayByRV()) panel->ReturnToPool();
    _uiFillTrayByRV = nullptr;
    _uiFillTrayByRVObject = nullptr;
}

void QVPfMachineBase::_OnButtonFillTrayByRV(IQVPfUIFillTrayByRV* panel) {
    if (!panel) return;
    const QVType ingredient = panel->IngredientTypeToFill();
    if (ingredient == QVType::None) return;
    QVPfPrepTrayBase* tray = PrepTray_Find(QVCookingStatus::Raw, ingredient);
    // The offered ingredient has no raw tray here, so the panel cannot be honoured and is removed.
    if (!tray) {
        _ClearUIFillTrayByRV();
        return;
    }
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!city || !Managers::HasInstance()) return;
    // No ad is started when the save already shows the tray as full: with 6 spaces, a saved count
    // of 6 or more stops here.
    if (city->StockMachine().GetIngredientCount(ID(), QVCookingStatus::Raw, ingredient) >=
        tray->GetTotalContainerSpaceCount())
        return;
    engine::Ref<QVPfMachineBase> self(this);
    Managers::Instance()->ShowRewardADWrapper(
        QVRewardElement::QVRewardADType::FillTrayInCookingMachine, std::any{},
        [self, ingredient](bool success, bool complete, QVRewardElement::QVRewardADType adType, std::any) {
            if (self) self->_OnRewardFillTray(success, complete, static_cast<int>(adType), ingredient);
        });
}

// The panel may have been cleared meanwhile: the tray is found again by its ingredient.
void QVPfMachineBase::_OnRewardFillTray(bool success, bool complete, int adType, QVType ingredientToFill) {
    // The reward needs all three: the ad succeeded, it was watched to completion, and it was the
    // one for filling trays.
    if (!success || !complete ||
        adType != static_cast<int>(QVRewardElement::QVRewardADType::FillTrayInCookingMachine))
        return;
    // The old panel is closed before the refill because _ProcessFillTrays may open a new one for
    // another empty tray.
    _ClearUIFillTrayByRV();
    _ProcessFillTrays(QVCookingStatus::Raw, ingredientToFill);
}

void QVPfMachineBase::_ProcessFillTrays(QVCookingStatus cookingStatus, QVType ingredient) {
    QVPfPrepTrayBase* tray = PrepTray_Find(cookingStatus, ingredient);
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!tray || !city) return;
    // If nothing was added, the sound, the message and the new panel check are all skipped.
    if (_FillTray(city, tray, true) <= 0) return;
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxUpgraded();
    if (QVLocaleHandler::HasInstance())
        Managers::Instance()->UtilShowInformMessage(
            QVLocaleHandler::Instance().GetLocalizedString("MessageFillTraySuccess"));
    // The save now includes the refill, so this check passes over the filled ingredient and can
    // offer the next empty one.
    _TryToShowUIFillTrayByRV(IsOccupiedByPlayer());
}

int QVPfMachineBase::_FillTray(ArchiveCityDataWrapper* city, QVPfPrepTrayBase* tray, bool updateArchive) {
    if (!city || !tray) return 0;
    // The free space is measured once and caps the number of attempts. A tray with 6 spaces
    // holding 2 gets at most 4.
    int freeSlots = tray->GetTotalContainerSpaceCount() - tray->GetContainingIngredientCount();
    int added = 0;
    while (!tray->IsContainerSpaceFull() && freeSlots > 0) {
        if (_CreateIngredientInMachine(this, tray->AcceptableCookingStatus(), tray->StockType())) {
            // The save is raised only for an ingredient that was really created, which keeps the
            // stored count in step with the objects.
            city->StockMachine().PushIngredient(ID(), tray->AcceptableCookingStatus(), tray->StockType(), 1,
                                                false);
            ++added;
        }
        // Counts down after failures too, so repeated failed creations cannot keep the loop
        // running. If 1 of 4 attempts fails, 3 are added.
        --freeSlots;
    }
    // The archive is written once after the loop rather than per ingredient, and not at all when
    // nothing changed.
    if (updateArchive && added > 0) city->StockMachine().Save();
    return added;
}

// ---- Quest reports and tutorials

QVTaskMyGameMain* QVPfMachineBase::_PlayerTask() const {
    return _occupiedPlayer ? _occupiedPlayer->GetParentTask() : nullptr;
}

void QVPfMachineBase::_UserTask_TryToProcess(QVTaskType::QVTask taskType, QVType param1, QVMenuType param2,
                                             std::optional<int> param5TargetInt) {
    // Without an occupying player there is no task to report to, so work done by staff alone does
    // not advance a quest through this call.
    if (QVTaskMyGameMain* task = _PlayerTask())
        task->UserTask_ProcessComplete(taskType, param1, param2, {}, {}, param5TargetInt);
}

void QVPfMachineBase::_TryToRequestTutorialForOrderAppButton(QVType ingredientToOrder, bool isByTask) {
    if (ingredientToOrder == QVType::None) return;
    QVTaskMyGameMain* task = _PlayerTask();
    if (!task) return;
    // The request is dropped silently when no link is set.
    if (auto& show = MachineStockLinks::Current().tryToShowTutorialForOrderAppButton)
        show(task, ingredientToOrder, isByTask);
}

void QVPfMachineBase::_TryToClearTutorialHand() {
    // The hand object goes back to its pool and the interface pointer is cleared with it, so
    // TutorialHand() cannot return a hand already given back.
    machinepool::Return(_tutorialHandObject);
    _tutorialHand = nullptr;
}

void QVPfMachineBase::_TryToShowTutorialHand(engine::Transform* handPoint, bool isWorldObject) {
    // The old hand is removed before the checks, so at most one is held, and calling with a null
    // point simply takes the current hand away.
    _TryToClearTutorialHand();
    if (!Managers::HasInstance() || !handPoint) return;
    auto* hand = machinepool::PopupInterface<IQVPfUITutorialTap>(QVObjectPoolItemType::QVPfUITutorialTap,
                                                                 &transform(), _tutorialHandObject);
    if (!hand) return;
    _tutorialHand = hand;
    // Touch behaviour, space and target are all set before StartTutorial, so the hand begins with
    // its target known.
    hand->SetDestroyOnMouseTouch(false);
    hand->SetIsTargetInWorld(isWorldObject);
    hand->SetTapTarget(handPoint);
    hand->StartTutorial(0.0f);
}

void QVPfMachineBase::_TryToShowTutorialHandAt(QVPfInteractableObjectBase* interactableObject,
                                               bool isWorldObject) {
    // Unlike passing a null point to _TryToShowTutorialHand, a null object or one without a centre
    // point leaves the current hand in place.
    if (!interactableObject) return;
    if (engine::Transform* center = interactableObject->GetCenterPoint())
        _TryToShowTutorialHand(center, isWorldObject);
}

ArchiveCityDataWrapper* QVPfMachineBase::_CurrentCity() {
    return services::CityData();
}

int QVPfMachineBase::_TutorialShownCount(int tutorialID) {
    // Without an archive the count reads as 0, which is the same as not yet shown, so the refill
    // offer stays closed during grill and cook quests.
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return 0;
    return Managers::Instance()->Archive()->Tutorial().GetTutorialShowCountForTutorialID(tutorialID);
}

void QVPfMachineBase::_AddTutorialShownCount(int tutorialID, bool save) {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    // Adds one showing; the caller decides through `save` whether that flag asks for the archive
    // to be written.
    Managers::Instance()->Archive()->Tutorial().AddTutorialShowCountForTutorialID(tutorialID, 1, save);
}

QVTaskType::QVTask QVPfMachineBase::_CurrentQuestTask() {
    QVStaticData* data = QVStaticData::Instance();
    ArchiveCityDataWrapper* city = _CurrentCity();
    if (!data || !data->TaskInfo || !city) return QVTaskType::QVTask::None;
    // The row is looked up from the city's working index on each call, so the result follows quest
    // progress without a cached copy to refresh.
    const QVStaticTaskInfoData* row = data->TaskInfo->TaskOf(city->Task().GetCurrentWorkingTaskIndex());
    return row ? row->TaskType : QVTaskType::QVTask::None;
}

} // namespace game
