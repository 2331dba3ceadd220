/*
 * Keeps the shopping cart for stock boxes, shows it in a recycling list and carries out the
 * purchase. Row buttons and catalogue additions change _cartItems and then go through
 * _ProcessCartChanged, which updates the list and the totals and tells the listener. The cart
 * holds at most one entry per item type, and the row handlers rely on that by looking entries up
 * by type rather than by index. Buying checks the total against the saved money, books the boxes,
 * empties the cart, takes the money and asks for the app to close.
 */
#include "game/ui/orderapp/QVPfUIOrderAppCart.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/QVPfUIOrderAppInventoryCartItem.h"

#include <algorithm>

namespace game {

void QVPfUIOrderAppCart::awake() {
    // All of these are needed together; if one is missing, no button is wired and the list stays
    // uninitialised.
    if (!_pivot || !_listCart || _scrollViewPrefabItemName.empty() || !_textTotalUnitCount ||
        !_textTotalPrice || !_btnBuy || !_btnRemoveAll)
        return;
    _btnBuy->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonBuy(b); }));
    _btnRemoveAll->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonRemoveAll(b); }));
    orderapp::EnsureRowTemplate(*_listCart, _scrollViewPrefabItemName);
    _RefreshUISummary();
    _listCart->initListView(
        static_cast<int>(_cartItems.size()),
        [this](engine::RecyclingListView& list, int index) { return _OnGetItemByIndex(list, index); });
}

// The pointer leads into the vector, so it must not be kept across an addition or a removal.
QVPfUIOrderAppCart::QVCartItemData* QVPfUIOrderAppCart::_EntryOf(QVType type) {
    auto found = std::ranges::find_if(
        _cartItems, [type](const QVCartItemData& e) { return e.InventoryItemType == type; });
    return found == _cartItems.end() ? nullptr : &*found;
}

int QVPfUIOrderAppCart::GetTotalCountInCart(QVType type) const {
    for (const QVCartItemData& entry : _cartItems)
        if (entry.InventoryItemType == type) return entry.ItemCount;
    return 0;
}

void QVPfUIOrderAppCart::AddCartItem(QVType type) {
    // Raising an existing entry keeps one entry per type: adding the same type twice gives one row
    // with a count of 2.
    if (QVCartItemData* entry = _EntryOf(type))
        ++entry->ItemCount;
    else
        _cartItems.push_back(QVCartItemData{type, 1});
    _ProcessCartChanged();
}

// No limit here: the item's maximum is checked only when adding from a catalogue.
void QVPfUIOrderAppCart::_OnButtonItemPlus(QVType type) {
    QVCartItemData* entry = _EntryOf(type);
    if (!entry) return;
    ++entry->ItemCount;
    _ProcessCartChanged();
}

void QVPfUIOrderAppCart::_OnButtonItemMinus(QVType type) {
    QVCartItemData* entry = _EntryOf(type);
    // The count stops at 1, so minus never removes a row; that is left to the delete button.
    if (!entry || entry->ItemCount < 2) return;
    --entry->ItemCount;
    _ProcessCartChanged();
}

void QVPfUIOrderAppCart::_OnButtonItemDeleteOne(QVType type) {
    std::erase_if(_cartItems, [type](const QVCartItemData& e) { return e.InventoryItemType == type; });
    _ProcessCartChanged();
}

void QVPfUIOrderAppCart::_OnButtonRemoveAll(QVPfUISimpleButton*) {
    _cartItems.clear();
    _ProcessCartChanged();
}

void QVPfUIOrderAppCart::_CalculateSummary(int& totalCount, float& totalPrice) const {
    totalCount = 0;
    totalPrice = 0.0f;
    QVStaticData* tables = orderapp::Tables();
    const auto* info = tables ? tables->InventoryItemInfo() : nullptr;
    for (const QVCartItemData& entry : _cartItems) {
        totalCount += entry.ItemCount;
        // Two boxes at 3 and one at 5 give a count of 3 and a price of 11. An item with no table
        // row still counts but adds nothing to the price.
        const auto* row = info ? info->InventoryInfoItemOf(entry.InventoryItemType) : nullptr;
        if (row) totalPrice += row->BoxPrice() * static_cast<float>(entry.ItemCount);
    }
}

void QVPfUIOrderAppCart::_RefreshUISummary() {
    int totalCount = 0;
    float totalPrice = 0.0f;
    _CalculateSummary(totalCount, totalPrice);
    if (_textTotalUnitCount)
        _textTotalUnitCount->setText(engine::formatText(engine::DecimalMode::Locale, "x {0}", {totalCount}));
    if (_textTotalPrice) _textTotalPrice->setText(AfxGlobal::PriceToString(totalPrice, false, true, true));
}

void QVPfUIOrderAppCart::_ProcessCartChanged() {
    // The cart can change before awake has set up the list; awake then starts it with the current
    // number of entries.
    if (_listCart && _listCart->isInitialised()) {
        _listCart->setListItemCount(static_cast<int>(_cartItems.size()), true);
        _listCart->refreshAllShownItems();
    }
    _RefreshUISummary();
    if (OnCartChanged) OnCartChanged(this);
}

void QVPfUIOrderAppCart::_OnButtonBuy(QVPfUISimpleButton*) {
    // The boxes ordered and the money paid land together or not at all.
    const SaveTransaction purchase;
    int totalCount = 0;
    float totalPrice = 0.0f;
    _CalculateSummary(totalCount, totalPrice);
    // An empty cart, or one whose price comes to 0, ends here with no message.
    if (_cartItems.empty() || totalCount <= 0 || totalPrice <= 0.0f) return;
    // Having exactly the total is enough, as only a higher price is refused.
    if (totalPrice > orderapp::SavedMoney()) {
        orderapp::ShowKeyMessage("TextNotEnoughMoney");
        return;
    }
    // The order is a flat list with one element per box: two of A and one of B become A, A, B.
    std::vector<QVType> order;
    for (const QVCartItemData& entry : _cartItems)
        order.insert(order.end(), entry.ItemCount, entry.InventoryItemType);
    // The order manager refuses only an empty list, a missing city or a reissued id, none of which a
    // purchase meets, so the purchase goes on whatever it answers.
    orderapp::BookStockOrder(order);
    // The listener is called while the cart still holds the bought entries.
    if (OnEventInventoryPurchased) OnEventInventoryPurchased(this, totalPrice);
    // The price was worked out above, so emptying the cart does not change the amount charged
    // below.
    _cartItems.clear();
    _ProcessCartChanged();
    orderapp::AddMoney(-totalPrice);
    orderapp::ShowKeyMessage("MessageProductOrdered");
    // Comes last, after the cart, the money and the message are settled, because the handler may
    // close the app.
    if (OnEventForceAppClose) OnEventForceAppClose(this);
}

engine::ListItemView* QVPfUIOrderAppCart::_OnGetItemByIndex(engine::RecyclingListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(_cartItems.size())) return nullptr;
    engine::ListItemView* view = list.newListItem(_scrollViewPrefabItemName);
    auto* row = view ? view->gameObject().getComponent<QVPfUIOrderAppInventoryCartItem>() : nullptr;
    if (!row) return view;
    // A recycled view keeps its handlers, so they are attached once. They receive the item type,
    // which stays right when the row later shows another entry.
    if (!view->initialised) {
        view->initialised = true;
        row->OnButtonMinus = [this](QVType type) { _OnButtonItemMinus(type); };
        row->OnButtonPlus = [this](QVType type) { _OnButtonItemPlus(type); };
        row->OnButtonDelete = [this](QVType type) { _OnButtonItemDeleteOne(type); };
        row->ForceLayout();
    }
    const QVCartItemData& entry = _cartItems[static_cast<std::size_t>(index)];
    row->SetCartItemData(entry.InventoryItemType, entry.ItemCount);
    return view;
}

} // namespace game
