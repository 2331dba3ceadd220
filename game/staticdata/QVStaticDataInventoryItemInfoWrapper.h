#pragma once

#include "engine/core/Component.h"
#include "game/staticdata/QVStaticDataInventoryItemInfo.h"

#include <unordered_map>
#include <vector>

namespace game {

// The one item lookup over the food, furniture and decoration tables. A type with rows in several tables
// keeps the row of the latest table, so a decoration row overrides a furniture row and that a food row.
class QVStaticDataInventoryItemInfoWrapper : public engine::Component {
public:
    using QVType = QVInteractableType::QVType;
    using QVContainerSpaceType = QVInteractableType::QVContainerSpaceType;
    using Row = QVStaticDataInventoryItemInfo::QVStaticInventoryItemData;
    using MachineTable = std::unordered_map<QVType, bool>;

    // The tables in merge order; null entries are skipped. The rows must outlive the wrapper's use.
    void InitializeData(const std::vector<const QVStaticDataInventoryItemInfo*>* assets);

    // Null for a type without row, and for `None`.
    const Row* InventoryInfoItemOf(QVType type) const;
    float GetPriceOfInventory(QVType type) const;
    bool ShouldBeCooked(QVType type) const;
    float CookingDurationOf(QVType type) const;
    bool CanPlaceInStorage(QVType itemToPlace, QVType storageType) const;
    // The one machine that takes the item; null for a type without row.
    const MachineTable* GetAllMachineTypesToPlace(QVType ingredientToPlace) const;
    QVContainerSpaceType GetSpaceTypeOf(QVType type) const;
    QVType Util_ContainerBoxOf(QVType type) const;

private:
    void _Initialize(const std::vector<const QVStaticDataInventoryItemInfo*>* assets);

    std::unordered_map<QVType, const Row*> _inventoryItemsCache;
    std::unordered_map<QVType, MachineTable> _acceptableMachineCache;
};

} // namespace game
