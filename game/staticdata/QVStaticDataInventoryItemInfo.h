#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <string>
#include <vector>

namespace game {

// One of the three item tables (food, furniture, decorations): what an orderable or placeable object costs,
// how it is delivered and where it goes.
class QVStaticDataInventoryItemInfo : public QVStaticDataBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVContainerSpaceType = QVInteractableType::QVContainerSpaceType;
    using QVCookingStatus = QVInteractableType::QVCookingStatus;

    struct QVStaticInventoryItemData {
        QVType Inventory = QVType::None;
        std::string _InventoryIcon;       // sprite resource name; empty for none
        std::string _InventoryCookedIcon; // sprite resource name; empty for none
        float CookingDuration = 0.0f;
        QVType DeliveryBox = QVType::None;
        QVContainerSpaceType SpaceType = QVContainerSpaceType::Space3x3Narrow;
        QVType AcceptableMachine = QVType::None;
        float DeliveryDuration = 5.0f;
        float UnitPrice = 1.0f;
        std::int32_t MaximumCount = -1;
        std::int32_t UnlockStoreLevel = 1;
        float CustomerAdditionalTip = 0.0f;

        // The price of one full delivery box; 0 for a layout without slots.
        float BoxPrice() const;
        const std::string& InventoryIconOf(QVCookingStatus cookingStatus) const;
    };

    void InitializeData() override {}

    const std::vector<QVStaticInventoryItemData>& InventoryItems() const { return _inventoryItems; }
    std::vector<QVStaticInventoryItemData> _inventoryItems;

    // The choices offered when rows are authored.
    static const std::vector<QVType>& _GetAllInteractableTypes();
    static const std::vector<QVType>& _GetAllContainerBoxType();
    static const std::vector<QVType>& _GetAllMachineTypes();
};

} // namespace game
