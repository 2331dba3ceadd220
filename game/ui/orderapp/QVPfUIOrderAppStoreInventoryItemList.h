#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/ui/orderapp/QVPfUIOrderAppStoreInventoryItem.h"

#include <functional>
#include <vector>

namespace game {

// One catalogue row: its card slots, filled from the row's index.
class QVPfUIOrderAppStoreInventoryItemList : public engine::Component {
public:
    using QVType = QVInteractableType::QVType;

    static void describe(engine::FieldList<QVPfUIOrderAppStoreInventoryItemList>& fields) {
        fields.field("_itemList", &QVPfUIOrderAppStoreInventoryItemList::_itemList);
    }

    std::function<void(QVType)> OnButtonAddToCartClicked;

    int GetItemCount() const { return static_cast<int>(_itemList.size()); }
    QVPfUIOrderAppStoreInventoryItem* GetItemAt(int index) const;
    void InitializeOnce() {}
    // Shows the card with the type, or hides it for None.
    bool SetItemTypeAt(int index, QVType type);
    void SetItemType(QVType type) { SetItemTypeAt(0, type); }

    void awake() override;

private:
    std::vector<engine::Ref<QVPfUIOrderAppStoreInventoryItem>> _itemList;
};

} // namespace game
