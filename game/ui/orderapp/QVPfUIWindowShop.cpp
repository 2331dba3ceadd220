/*
 * Routes presses from the shop tiles to one window callback and finds a tile by its shop item.
 */
#include "game/ui/orderapp/QVPfUIWindowShop.h"

namespace game {

void QVPfUIWindowShop::awake() {
    for (const auto& tile : _shopButtons) {
        if (!tile) continue;
        tile->OnButtonClicked = [this](QVPfUIWindowShopButton* pressed) {
            if (OnShopItemButtonCliced) OnShopItemButtonCliced(pressed);
        };
    }
}

// The first match wins if two tiles share an item; null means no tile has it.
QVPfUIWindowShopButton* QVPfUIWindowShop::ButtonOf(DescriptorElement::QVShopItem item) const {
    for (const auto& tile : _shopButtons)
        if (tile && tile->ShopItemType == item) return tile.get();
    return nullptr;
}

} // namespace game
