/*
 * Merges the item tables into two maps keyed by item type and answers price, cooking, storage and
 * box queries from them. InitializeData must run first, since the queries are const and do not
 * build the maps. A missing row is replaced by a fallback that depends on the query. The item map
 * points into the assets' rows, so those vectors must not be resized while the wrapper is in use.
 */
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"

namespace game {

namespace {

// Names the same four machines as _GetAllMachineTypes, without None; a new machine has to be added
// to both lists.
bool isMachineStorage(QVInteractableType::QVType type) {
    using QVType = QVInteractableType::QVType;
    return type == QVType::PizzaMachine_PizzaMachine || type == QVType::PizzaOvenMachine_PizzaOven ||
           type == QVType::FryerMachine_Fryer || type == QVType::DrinkMachine_Drink;
}

} // namespace

void QVStaticDataInventoryItemInfoWrapper::InitializeData(
    const std::vector<const QVStaticDataInventoryItemInfo*>* assets) {
    _Initialize(assets);
}

void QVStaticDataInventoryItemInfoWrapper::_Initialize(
    const std::vector<const QVStaticDataInventoryItemInfo*>* assets) {
    // Both maps are emptied before the null check, so a null list leaves no pointers to earlier
    // rows.
    _inventoryItemsCache.clear();
    _acceptableMachineCache.clear();
    if (!assets) return;
    for (const QVStaticDataInventoryItemInfo* asset : *assets) {
        if (!asset) continue;
        for (const Row& row : asset->InventoryItems()) {
            _inventoryItemsCache[row.Inventory] = &row;
            // Assigning a fresh one-entry table replaces that of an earlier asset, which keeps
            // both maps on the same row. A row without a machine gets a table whose only key is
            // None.
            _acceptableMachineCache[row.Inventory] = MachineTable{{row.AcceptableMachine, true}};
        }
    }
}

const QVStaticDataInventoryItemInfoWrapper::Row*
QVStaticDataInventoryItemInfoWrapper::InventoryInfoItemOf(QVType type) const {
    if (type == QVType::None) return nullptr;
    const auto it = _inventoryItemsCache.find(type);
    return it == _inventoryItemsCache.end() ? nullptr : it->second;
}

float QVStaticDataInventoryItemInfoWrapper::GetPriceOfInventory(QVType type) const {
    const Row* row = InventoryInfoItemOf(type);
    return row ? row->BoxPrice() : 0.0f;
}

bool QVStaticDataInventoryItemInfoWrapper::ShouldBeCooked(QVType type) const {
    const Row* row = InventoryInfoItemOf(type);
    return row && row->CookingDuration > 0.0f;
}

float QVStaticDataInventoryItemInfoWrapper::CookingDurationOf(QVType type) const {
    const Row* row = InventoryInfoItemOf(type);
    return row ? row->CookingDuration : 0.0f;
}

bool QVStaticDataInventoryItemInfoWrapper::CanPlaceInStorage(QVType itemToPlace, QVType storageType) const {
    if (itemToPlace == QVType::None || storageType == QVType::None) return false;
    // Storage other than the four machines is refused even if a row names it as AcceptableMachine.
    if (!isMachineStorage(storageType)) return false;
    const Row* row = InventoryInfoItemOf(itemToPlace);
    return row && row->AcceptableMachine == storageType;
}

const QVStaticDataInventoryItemInfoWrapper::MachineTable*
QVStaticDataInventoryItemInfoWrapper::GetAllMachineTypesToPlace(QVType ingredientToPlace) const {
    if (ingredientToPlace == QVType::None) return nullptr;
    const auto it = _acceptableMachineCache.find(ingredientToPlace);
    return it == _acceptableMachineCache.end() ? nullptr : &it->second;
}

QVInteractableType::QVContainerSpaceType
QVStaticDataInventoryItemInfoWrapper::GetSpaceTypeOf(QVType type) const {
    const Row* row = InventoryInfoItemOf(type);
    return row ? row->SpaceType : QVContainerSpaceType::None;
}

QVInteractableType::QVType QVStaticDataInventoryItemInfoWrapper::Util_ContainerBoxOf(QVType type) const {
    const Row* row = InventoryInfoItemOf(type);
    // Only a type without row falls back to the small furniture box; a row whose DeliveryBox is
    // None returns None.
    return row ? row->DeliveryBox : QVType::ContainerBox_BoxFurnitureSmall;
}

} // namespace game
