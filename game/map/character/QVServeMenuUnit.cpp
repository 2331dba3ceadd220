/*
 * Takes an order's menus out of the scene and out of the saved city data. The whole order is
 * compared with the stock first, and then each unit is removed: drinks as raw ingredients, other
 * menus as finished items. The removals only mark in QVServeSaveChanges which save they touched,
 * so a caller follows TakeMenusOutOfStorage with WriteServeSaveChanges to save the marked parts.
 */
#include "game/map/character/QVServeMenuUnit.h"

#include "game/map/character/QVPlayerWorkSupport.h"
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"
#include "game/map/interactable/QVPfCookableObjectBase.h"
#include "game/map/interactable/QVPfStorageBase.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/staticdata/QVStaticData.h"

namespace game {

using namespace playerwork;

namespace {

using QVMenuType = QVInteractableType::QVMenuType;
using QVCookingStatus = QVInteractableType::QVCookingStatus;

// Gives 0 for a null machine or one that is not an interactable object.
std::uint64_t IdOf(IQVPfMachineBase* machine) {
    auto* object = dynamic_cast<QVPfInteractableObjectBase*>(machine);
    return object ? object->ID() : 0;
}

void DestroyTaken(QVPfCookableObjectBase* item) {
    if (item) item->DestroySelf(0.0f, 0.0f);
}

bool TakeFinishedMenu(QVMenuType menu, engine::Transform* parent, QVServeSaveChanges& changes) {
    QVGameManagerStock* stock = Stock();
    ArchiveCityDataWrapper* city = CityData();
    if (!stock || !city) return false;
    IQVPfMachineBase* machine = nullptr;
    QVPfStorageBase* storage = nullptr;
    // The machine counts as the source only if the search succeeds and fills in both pointers.
    // Otherwise the external storages are searched.
    bool fromMachine =
        stock->FindMachineStorageToPopUpCompletedMenu(menu, machine, storage) && machine && storage;
    if (!fromMachine) {
        storage = stock->FindExternalStorageToPopUp(menu);
        machine = nullptr;
    }
    if (!storage) return false;
    // The object is destroyed at once, and a null one is tolerated. The save is updated below in
    // either case.
    DestroyTaken(storage->TryToPopupMenuItem(menu, parent));
    if (fromMachine) {
        city->StockMachine().CompletedMenu_RemoveMenu(IdOf(machine), storage->StorageIndex, menu, false);
        changes.machine = true;
    } else {
        // External stock is booked under its container's id and the storage index. A storage
        // without a container is booked under id 0.
        QVPfStorageContainer* container = storage->StorageContainerRef.get();
        city->CompletedMenu().ConsumeCompletedMenuAmount(container ? container->ID() : 0,
                                                         storage->StorageIndex, menu, false);
        changes.completedMenu = true;
    }
    return true;
}

void TakeDrinkIngredients(QVMenuType menu, engine::Transform* parent, QVServeSaveChanges& changes) {
    QVStaticData* data = QVStaticData::Instance();
    QVGameManagerStock* stock = Stock();
    ArchiveCityDataWrapper* city = CityData();
    if (!data || !data->MenuInfo || !stock || !city) return;
    const auto* row = data->MenuInfo->MenuInfoOf(menu);
    if (!row) return;
    for (const QVDataTypeIngredientType& ingredient : row->Ingredients) {
        IQVPfMachineBase* machine = nullptr;
        IQVPfPrepTrayBase* tray = nullptr;
        // An ingredient that no tray can supply is skipped, and the remaining ones are still
        // taken.
        if (!stock->FindMachinePreparationTryToPopupIngredient(QVCookingStatus::Raw,
                                                               ingredient.IngredientType, machine, tray) ||
            !machine || !tray)
            continue;
        if (auto* prepTray = dynamic_cast<QVPfPrepTrayBase*>(tray))
            DestroyTaken(prepTray->PopupInventoryItemInContainerSpace(parent, false, true));
        city->StockMachine().PopupIngredient(IdOf(machine), QVCookingStatus::Raw, ingredient.IngredientType,
                                             false);
        changes.machine = true;
    }
}

void TakeMenuUnitOutOfStorage(QVMenuType menu, engine::Transform* parent, QVServeSaveChanges& changes) {
    if (QVInteractableType::IsMenuTypeDrink(menu))
        TakeDrinkIngredients(menu, parent, changes);
    else
        TakeFinishedMenu(menu, parent, changes);
}

// The raw ingredient units the drinks of an order take: one of each ingredient its recipe lists, per drink.
std::map<QVInteractableType::QVType, int> DrinkIngredientsOf(const QVServeMenuCounts& menus) {
    // Needs are pooled over all drinks: two of one drink and one of another that share an
    // ingredient need 3 units of it. A drink without a menu row adds nothing, just as
    // TakeDrinkIngredients takes nothing for it.
    std::map<QVInteractableType::QVType, int> needs;
    QVStaticData* data = QVStaticData::Instance();
    if (!data || !data->MenuInfo) return needs;
    for (const auto& [menu, count] : menus) {
        if (!QVInteractableType::IsMenuTypeDrink(menu) || count <= 0) continue;
        if (const auto* row = data->MenuInfo->MenuInfoOf(menu))
            for (const QVDataTypeIngredientType& ingredient : row->Ingredients)
                needs[ingredient.IngredientType] += count;
    }
    return needs;
}

} // namespace

// Without the stock manager the answer is false; with it, an empty order counts as in hand.
bool HasAllMenusInHand(const QVServeMenuCounts& menus) {
    QVGameManagerStock* stock = Stock();
    if (!stock) return false;
    for (const auto& [menu, count] : menus)
        if (count > 0 && !QVInteractableType::IsMenuTypeDrink(menu) &&
            stock->CountCompletedMenuObjects(menu) < count)
            return false;
    // Drinks are checked by their summed ingredients because they draw on the same trays. With 2
    // units left, drinks needing 2 and 1 would each pass alone, but together they need 3 and fail.
    for (const auto& [ingredient, count] : DrinkIngredientsOf(menus))
        if (stock->CountRawIngredientObjects(ingredient) < count) return false;
    return true;
}

bool TakeMenusOutOfStorage(const QVServeMenuCounts& menus, engine::Transform* parent,
                           QVServeSaveChanges& changes) {
    // Checking the whole order before the first removal keeps a short order from being partly
    // taken.
    if (!HasAllMenusInHand(menus)) return false;
    for (const auto& [menu, count] : menus)
        for (int unit = 0; unit < count; ++unit)
            TakeMenuUnitOutOfStorage(menu, parent, changes);
    return true;
}

// Each marked save is written once, however many units were taken, and an unmarked one is left
// alone.
void WriteServeSaveChanges(const QVServeSaveChanges& changes) {
    ArchiveCityDataWrapper* city = CityData();
    if (!city) return;
    if (changes.machine) city->StockMachine().Save();
    if (changes.completedMenu) city->CompletedMenu().Save();
}

} // namespace game
