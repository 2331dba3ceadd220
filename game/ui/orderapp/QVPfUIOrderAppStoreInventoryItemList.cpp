/*
 * Joins a row of cards to its owner: presses on the cards leave through one callback, and a type
 * set by index fills or hides the matching card.
 */
#include "game/ui/orderapp/QVPfUIOrderAppStoreInventoryItemList.h"

namespace game {

void QVPfUIOrderAppStoreInventoryItemList::awake() {
    for (const auto& card : _itemList) {
        if (!card) break;
        card->OnButtonAddToCartClicked = [this](QVType type) {
            // The owner's callback is looked up at press time, so it may be assigned after awake.
            if (OnButtonAddToCartClicked) OnButtonAddToCartClicked(type);
        };
    }
}

QVPfUIOrderAppStoreInventoryItem* QVPfUIOrderAppStoreInventoryItemList::GetItemAt(int index) const {
    if (index < 0 || index >= GetItemCount()) return nullptr;
    return _itemList[static_cast<std::size_t>(index)].get();
}

bool QVPfUIOrderAppStoreInventoryItemList::SetItemTypeAt(int index, QVType type) {
    QVPfUIOrderAppStoreInventoryItem* card = GetItemAt(index);
    if (!card) return false;
    card->ShowItem(type != QVType::None);
    // A hidden card keeps its former type, because None is not passed on.
    if (type != QVType::None) card->SetItemType(type);
    return true;
}

} // namespace game
