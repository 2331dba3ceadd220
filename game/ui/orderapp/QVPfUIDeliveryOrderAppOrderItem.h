/*
 * Declares the card that a recycling list reuses for different orders. The owner attaches the two
 * callbacks once and then calls SetOrderList whenever the card is to show another order. The card
 * keeps its own copy of that order, which is how a button handler can ask it for the order
 * concerned without knowing the row index.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVDataTypeDeliveryOrderInfo.h"
#include "game/ui/orderapp/QVPfUIDeliveryOrderAppOrderItemOneRecipe.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <vector>

namespace game {

// One delivery order's card: number, time, fee, total and a line per recipe, with accept and decline.
class QVPfUIDeliveryOrderAppOrderItem : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIDeliveryOrderAppOrderItem>& fields) {
        using T = QVPfUIDeliveryOrderAppOrderItem;
        fields.field("_prefabRecipeItem", &T::_prefabRecipeItem)
            .field("_textOrderNumber", &T::_textOrderNumber)
            .field("_textOrderTime", &T::_textOrderTime)
            .field("_textDeliveryFee", &T::_textDeliveryFee)
            .field("_textTotalPrice", &T::_textTotalPrice)
            .field("_btnAcceptOrder", &T::_btnAcceptOrder)
            .field("_btnDeclineOrder", &T::_btnDeclineOrder);
    }

    // Read at the moment of the press, so it can be set or replaced after awake; an empty one
    // makes the press do nothing.
    std::function<void(QVPfUIDeliveryOrderAppOrderItem*)> OnButtonAcceptOrder;
    std::function<void(QVPfUIDeliveryOrderAppOrderItem*)> OnButtonDeclineOrder;

    // The reference stays with the card, and its contents change at the next SetOrderList.
    const QVDataTypeDeliveryOrderInfo& CurrentOrder() const { return _currentOrder; }
    // The index is not used.
    void SetOrderList(int orderIndex, const QVDataTypeDeliveryOrderInfo& currentOrder);
    void InitializeOnce() {}

    const std::vector<engine::Ref<QVPfUIDeliveryOrderAppOrderItemOneRecipe>>& RecipeItems() const {
        return _recipeItems;
    }
    const engine::Text* TextOrderNumber() const { return _textOrderNumber.get(); }
    const engine::Text* TextOrderTime() const { return _textOrderTime.get(); }
    const engine::Text* TextDeliveryFee() const { return _textDeliveryFee.get(); }
    const engine::Text* TextTotalPrice() const { return _textTotalPrice.get(); }
    QVPfUISimpleButton* ButtonAccept() const { return _btnAcceptOrder.get(); }
    QVPfUISimpleButton* ButtonDecline() const { return _btnDeclineOrder.get(); }

    void awake() override;

private:
    void _UpdateUI();
    QVPfUIDeliveryOrderAppOrderItemOneRecipe* _TakeRecipeLine();

    // Serves as the template for recipe lines: awake hides it, and it is copied but not filled
    // itself.
    engine::Ref<QVPfUIDeliveryOrderAppOrderItemOneRecipe> _prefabRecipeItem;
    engine::Ref<engine::Text> _textOrderNumber;
    engine::Ref<engine::Text> _textOrderTime;
    engine::Ref<engine::Text> _textDeliveryFee;
    engine::Ref<engine::Text> _textTotalPrice;
    engine::Ref<QVPfUISimpleButton> _btnAcceptOrder;
    engine::Ref<QVPfUISimpleButton> _btnDeclineOrder;
    // A copy, so the card does not depend on the lifetime of the list the order came from.
    QVDataTypeDeliveryOrderInfo _currentOrder;
    // Hidden lines waiting for reuse, taken from the front. A line is in this list or in
    // _recipeItems, not in both.
    std::vector<engine::Ref<QVPfUIDeliveryOrderAppOrderItemOneRecipe>> _pools;
    // Lines for the current order, front recipes before desserts; rebuilt on each SetOrderList.
    std::vector<engine::Ref<QVPfUIDeliveryOrderAppOrderItemOneRecipe>> _recipeItems;
};

} // namespace game
