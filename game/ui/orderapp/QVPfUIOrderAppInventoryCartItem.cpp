/*
 * Shows one cart entry and turns its three buttons into callbacks that carry the item type.
 * SetCartItemData stores the new type and count and, on a change, redraws name, count and price
 * from the locale and the static tables. The row never alters its own count; it waits to be given
 * new data.
 */
#include "game/ui/orderapp/QVPfUIOrderAppInventoryCartItem.h"

#include "game/framework/util/AfxGlobal.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/layout/QVUILayoutFit.h"
#include "game/ui/orderapp/OrderAppSupport.h"

#include <string>

namespace game {

void QVPfUIOrderAppInventoryCartItem::awake() {
    // The callback is passed as a pointer to member, so each click reads the current handler and
    // the current item type. Handlers assigned later, and rows given another item, therefore work
    // without binding again.
    auto bind = [this](engine::Ref<QVPfUISimpleButton>& button,
                       ItemCallback QVPfUIOrderAppInventoryCartItem::*cb) {
        if (!button) return;
        button->OnButtonClicked =
            boundArgs<QVPfUISimpleButton*>(QVPfUISimpleButton::Callback([this, cb](QVPfUISimpleButton*) {
                if (this->*cb) (this->*cb)(_inventoryItemType);
            }));
    };
    bind(_btnMinus, &QVPfUIOrderAppInventoryCartItem::OnButtonMinus);
    bind(_btnPlus, &QVPfUIOrderAppInventoryCartItem::OnButtonPlus);
    bind(_btnDelete, &QVPfUIOrderAppInventoryCartItem::OnButtonDelete);
}

void QVPfUIOrderAppInventoryCartItem::SetCartItemData(QVType type, int itemCount) {
    // An identical pair causes no redraw, so a new language or price does not show through this
    // call alone.
    if (type == _inventoryItemType && itemCount == _inventoryItemCount) return;
    _inventoryItemType = type;
    _inventoryItemCount = itemCount;
    _UpdateUI();
}

void QVPfUIOrderAppInventoryCartItem::ShowItem(bool bShow) {
    if (_pivot) _pivot->gameObject().setActive(bShow);
}

void QVPfUIOrderAppInventoryCartItem::ForceLayout() {
    if (!_pivot) return;
    if (auto* fit = _pivot->gameObject().getComponent<QVUILayoutFit>()) fit->ForceLayout();
}

void QVPfUIOrderAppInventoryCartItem::_UpdateUI() {
    // A row without an item keeps its earlier texts; hiding it is left to ShowItem.
    if (_inventoryItemType == QVType::None) return;
    if (_textInventoryItemName && QVLocaleHandler::HasInstance())
        _textInventoryItemName->setText(QVLocaleHandler::Instance().NameOf(_inventoryItemType));
    if (_textUnitCount) _textUnitCount->setText(std::to_string(_inventoryItemCount));
    QVStaticData* tables = orderapp::Tables();
    const auto* info = tables ? tables->InventoryItemInfo() : nullptr;
    const auto* row = info ? info->InventoryInfoItemOf(_inventoryItemType) : nullptr;
    // The price is for whole boxes: a box price of 12.5 and a count of 3 show 37.5. Without a
    // table row, the old price text stays.
    if (row && _textTotalPrice)
        _textTotalPrice->setText(AfxGlobal::PriceToString(
            row->BoxPrice() * static_cast<float>(_inventoryItemCount), false, true, true));
}

} // namespace game
