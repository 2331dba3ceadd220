#pragma once

#include "game/archive/ArchiveCityDataTrashInTable.h"
#include "game/datatype/QVInteractableType.h"
#include "game/map/store/StoreFixtureServices.h"

#include <optional>
#include <vector>

namespace engine {
class AnimationCurve;
class Transform;
} // namespace engine

namespace game {

class IQVPfNPCCustomer;
class QVPfCustomerCupBase;
class QVPfMenuObjectBase;
class IQVPfMenuServeTableTray;
class QVPfMenuServeTableTray;
class IQVPfNPCStaffBase;
class QVPfInteractableObjectBase;
class QVPfCookableObjectBase;
class QVPfFoodWrapper;
class QVPfStorageBase;

// What the stock registry and its searches hold and ask of the kitchen machines, their grills and prep
// trays, and the dining tables. Each of those classes is an interactable object (its id, object type,
// wait line, relocation flag, interactability and destruction come from `QVPfInteractableObjectBase`)
// and implements its interface below on the same component; the registry finds it by interface on the
// registered object. Counters, kiosks (counters whose type is a kiosk type) and pick-up tables are
// reached through `IQVPfCounterBase` and `IQVPfMenuServeTable` of StoreFixtureServices.h.

// One grill of a machine: a fryer basket or the pizza oven's chamber (`QVPfMachineGrillBase`).
class IQVPfMachineGrillBase {
public:
    virtual ~IQVPfMachineGrillBase() = default;
    // Only when the grill is not working yet.
    virtual void TryToStartCooking() = 0;
    // Only when the grill is not complete yet: everything cooking becomes cooked.
    virtual void TryToMakeCookingComplete() = 0;
};

// A prep tray of a machine, holding one ingredient type at one cooking status (`QVPfPrepTrayBase`).
class IQVPfPrepTrayBase {
public:
    virtual ~IQVPfPrepTrayBase() = default;
    // None when the tray is empty or has no space.
    virtual QVInteractableType::QVType GetCurrentIngredientType() const = 0;
    // The tray's capacity; 0 without a space.
    virtual int GetTotalContainerSpaceCount() const = 0;
    // Items now in the tray; 0 without a space.
    virtual int GetContainingIngredientCount() const = 0;
};

// A pizza station, pizza oven, fryer or drink machine (`QVPfMachineBase`).
class IQVPfMachineBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVCookingStatus = QVInteractableType::QVCookingStatus;
    using Curve = const engine::AnimationCurve*;
    using TransformList = const std::vector<engine::Transform*>*;

    virtual ~IQVPfMachineBase() = default;

    // The menus this machine may make now; unlocks the trays their ingredients need.
    virtual void SetPossibleMenu(const std::vector<QVMenuType>& menus) = 0;
    // Whether this kind of machine makes the menu.
    virtual bool CanCookMenu(QVMenuType menu) const = 0;
    // Units of the ingredient lying on the pizza station's working board; 0 for every other machine.
    virtual int WorkingDesk_GetPendingIngredientCount(QVType ingredientType) const = 0;

    // Whether some tray of that stock type accepts that cooking status.
    virtual bool PrepTray_IsAcceptableIngredient(QVCookingStatus cookingStatus, QVType type) const = 0;
    // A tray of that type and status that is not full, searched from the last backwards; null when full.
    virtual IQVPfPrepTrayBase* PrepTray_GetAvailableTrayToPush(QVCookingStatus cookedStatus, QVType type) = 0;
    // The trays of that type and status holding at least one item; empty when none.
    virtual std::vector<IQVPfPrepTrayBase*> PrepTray_GetAvailableTrayToPopup(QVCookingStatus cookingStatus,
                                                                             QVType ingredientType) = 0;
    // Puts the ingredient into the tray that takes its status and type; false when null or no room.
    virtual bool PrepTray_PushIngredient(QVPfCookableObjectBase* ingredient, bool withEffect,
                                         bool withShowVisualEffect,
                                         TransformList overrideSlicedObjectMoveFrom, Curve movePatternX,
                                         Curve movePatternY, Curve movePatternZ, float delay,
                                         bool refreshRetainingStock) = 0;

    // The machine's own finished-menu rack at that index; null out of range or without racks.
    virtual QVPfStorageBase* CompletedMenuStorage_GetStorageOf(int storageIndex) = 0;
    // The first own finished-menu rack holding a menu of that type; null when none.
    virtual QVPfStorageBase* CompletedMenuStorage_FindStorageToPopUpMenu(QVMenuType menuType) = 0;
    // The ready-to-cook rack at that index; null out of range or without racks.
    virtual QVPfStorageBase* ReadyToCookMenuStorage_GetStorageOf(int storageIndex) = 0;

    // The grill at that index, counted from 0; null when there is none.
    virtual IQVPfMachineGrillBase* Grill_GetGrill(int grillIndex) = 0;
    virtual bool Grill_TryToPushIngredientAt(int grillIndex, int grillingPointIndex,
                                             QVPfCookableObjectBase* ingredient, bool withEffect,
                                             float delay) = 0;
    // Lays a pizza box on the pizza oven's slice desk; nothing for every other machine.
    virtual void SliceDesk_Push(QVPfFoodWrapper* pizzaWrapper, float duration) = 0;
};

// A dining table with its chairs (`QVPfTableBase`).
class IQVPfTableBase {
public:
    virtual ~IQVPfTableBase() = default;
    // Seats the customer on a free chair; false and chairIndex -1 when nothing is free.
    virtual bool TryOccupyTableForCustomer(IQVPfNPCCustomer* customer, int& chairIndex) = 0;
    // Frees the chair's customer record, whichever customer is recorded there.
    virtual void UnOccupyCustomer(int chairIndex, IQVPfNPCCustomer* customer) = 0;
    // Chairs minus seated customers; unless includeTrashChair, also minus chairs holding a trash tray.
    virtual int GetEmptyChairCountForCustomer(bool includeTrashChair) const = 0;
    // The first chair whose trash tray no busser reserved; -1 when none.
    virtual int GetChairIndexToClean() const = 0;
    // The chair is filed and no staff member is on it.
    virtual bool Staff_CanOccupy(int chairIndex) const = 0;
    // What keeps the table from being relocated: a seated customer, a busser at work on it.
    virtual bool HasSeatedCustomer() const { return false; }
    virtual bool IsBusserWorking() const { return false; }

    // What a busser uses. The defaults suit a table without chairs.
    virtual int GetChairCount() const { return 0; }
    virtual bool IsChairOccupiedByCustomer(int /*chairIndex*/) const { return false; }
    virtual bool HasTrayTrash(int /*chairIndex*/) const { return false; }
    // Marks the chair's dirty tray as reserved by a busser, or takes that mark back.
    virtual bool ReserveTableToClean(int /*chairIndex*/) { return false; }
    virtual bool UnreserveTableToClean(int /*chairIndex*/) { return false; }
    // Hands over the chair's dirty tray (`QVPfCustomerTrayTrash`), not interactable and without outline;
    // null when there is none.
    virtual QVPfInteractableObjectBase* PopupTrayTrash(int /*chairIndex*/) { return nullptr; }
    // Takes the chair's staff slot; true also when the staff member already holds one.
    virtual bool Staff_Occupy(IQVPfNPCStaffBase* /*staff*/, int /*chairIndex*/) { return false; }
    // Releases the staff member's chair slot; false when it held none.
    virtual bool Staff_Unoccupy(IQVPfNPCStaffBase* /*staff*/) { return false; }
    // Lays the saved leftovers of a chair back on the table (the store restore); a table without trays
    // ignores it.
    virtual bool CreateTrashTrayAt(int /*chairIndex*/,
                                   const ArchiveCityDataTrashInTable::ArchiveCityDataTrashData* /*record*/) {
        return false;
    }
};

// What a walking customer does at a self-serve drink machine (`QVPfMachineDrink`), beside its
// `IQVPfMachineBase`: takes the machine, puts a cup under the drink's outlet, pours and takes it back.
class IQVPfMachineDrinkForCustomer {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    virtual ~IQVPfMachineDrinkForCustomer() = default;
    virtual bool Customer_IsCustomerOccupying() const = 0;
    virtual void Customer_Occupy(IQVPfNPCCustomer* customer) = 0;
    // Only when the machine is held by that customer.
    virtual void Customer_Unoccupy(IQVPfNPCCustomer* customer) = 0;
    // Under the outlet of the cup's drink when that outlet is free, moved there over durationPush; false
    // otherwise.
    virtual bool PushCustomerCup(QVPfCustomerCupBase* cup, float durationPush) = 0;
    // The cup under the drink's outlet, given to `parent`; null when none.
    virtual QVPfCustomerCupBase* PopupCustomerCup(QVMenuType drinkMenuType, engine::Transform* parent) = 0;
    virtual void TryToStartFillCustomerCup(QVMenuType drinkMenuType) = 0;
    virtual void TryToStopFillCustomerCup(QVMenuType drinkMenuType) = 0;
};

// What a walking customer does at the dining table it sits at (`QVPfTableBase`), beside its
// `IQVPfTableBase`.
class IQVPfTableForCustomer {
public:
    virtual ~IQVPfTableForCustomer() = default;
    // The chair's table-entering point; the table itself when the chair or the point is missing.
    virtual engine::Transform* GetCustomerEnteringTablePoint(int chairIndex) = 0;
    // A 0.5 s tween onto the chair's food point, replacing any tray there; false without that chair.
    virtual bool PushTrayOn(IQVPfMenuServeTableTray* tray, int chairIndex) = 0;
    // A random menu object off the chair's tray; null when none.
    virtual QVPfMenuObjectBase* PopupMenuFromTray(int chairIndex) = 0;
    // False when the chair has no tray or the tray refuses the menu.
    virtual bool PushMenuIntoTray(int chairIndex, QVPfMenuObjectBase* menu) = 0;
    // The chair's tray becomes a pooled trash tray carrying the cash tip; saved when asked. False when the
    // chair holds no tray or already a trash tray.
    virtual bool ChangeTrayToTrash(int chairIndex, float cashTip, bool updateArchive) = 0;
};

// The next walking customer's order, as the stock registry draws it
// (`QVGameManagerStock::GetNextCustomerMenuToOrder`); none when nothing can be ordered.
class IQVCustomerOrderSource {
public:
    virtual ~IQVCustomerOrderSource() = default;
    virtual std::optional<std::vector<QVInteractableType::QVMenuType>> GetNextCustomerMenuToOrder() const = 0;
};

} // namespace game
