/*
 * Keeps the shopping cart as a list of item types with counts, and ties it to a recycling list
 * view, two total texts and the buy and remove-all buttons. Owners put items in through
 * AddCartItem, read them back through the getters, and are told of events through three callbacks
 * that each receive the cart itself. The minus, plus and delete handlers take an item type rather
 * than a row, so they do not depend on which row is showing the item.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The Store page's cart: boxes picked in the catalogues, bought as one delivery order.
class QVPfUIOrderAppCart : public engine::Component {
public:
    using QVType = QVInteractableType::QVType;

    // A default entry is None with a count of 0, which HasItemInCart would not count as being in
    // the cart.
    struct QVCartItemData {
        QVType InventoryItemType = QVType::None;
        int ItemCount = 0;
    };

    static void describe(engine::FieldList<QVPfUIOrderAppCart>& fields) {
        using T = QVPfUIOrderAppCart;
        fields.field("_pivot", &T::_pivot)
            .field("_listCart", &T::_listCart)
            .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName)
            .field("_textTotalUnitCount", &T::_textTotalUnitCount)
            .field("_textTotalPrice", &T::_textTotalPrice)
            .field("_btnBuy", &T::_btnBuy)
            .field("_btnRemoveAll", &T::_btnRemoveAll);
    }

    std::function<void(QVPfUIOrderAppCart*)> OnCartChanged;
    std::function<void(QVPfUIOrderAppCart*)> OnEventForceAppClose;
    // The total travels with the event, so a listener need not add up the prices again.
    std::function<void(QVPfUIOrderAppCart*, float totalPrice)> OnEventInventoryPurchased;

    void AddCartItem(QVType type);
    // Presence is derived from the count, not from the existence of an entry: a count of 1 gives
    // true, 0 gives false.
    bool HasItemInCart(QVType type) const { return GetTotalCountInCart(type) > 0; }
    int GetTotalCountInCart(QVType type) const;
    // This is a reference to the cart's own vector, so it shows later changes, and iterators taken
    // from it may become invalid when the cart changes.
    const std::vector<QVCartItemData>& GetAllCartItems() const { return _cartItems; }
    QVPfUISimpleButton* GetButtonBuy() const { return _btnBuy.get(); }
    QVPfUISimpleButton* GetButtonRemoveAll() const { return _btnRemoveAll.get(); }
    engine::RecyclingListView* ListCart() const { return _listCart.get(); }

    void _OnButtonBuy(QVPfUISimpleButton* button);
    void _OnButtonRemoveAll(QVPfUISimpleButton* button);
    void _OnButtonItemMinus(QVType type);
    void _OnButtonItemPlus(QVType type);
    void _OnButtonItemDeleteOne(QVType type);

    void awake() override;

private:
    QVCartItemData* _EntryOf(QVType type);
    void _CalculateSummary(int& totalCount, float& totalPrice) const;
    void _RefreshUISummary();
    void _ProcessCartChanged();
    engine::ListItemView* _OnGetItemByIndex(engine::RecyclingListView& list, int index);

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RecyclingListView> _listCart;
    std::string _scrollViewPrefabItemName;
    engine::Ref<engine::Text> _textTotalUnitCount;
    engine::Ref<engine::Text> _textTotalPrice;
    engine::Ref<QVPfUISimpleButton> _btnBuy;
    engine::Ref<QVPfUISimpleButton> _btnRemoveAll;
    std::vector<QVCartItemData> _cartItems;
};

} // namespace game
