/*
 * Fills one order card and turns its button presses into callbacks that carry the card itself.
 * SetOrderList copies the order and redraws everything, parking the old recipe lines before taking
 * lines for the new order. Lines therefore move between _recipeItems, which are shown, and _pools,
 * which are hidden, and a new one is instantiated only when no parked line is left.
 */
#include "game/ui/orderapp/QVPfUIDeliveryOrderAppOrderItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/text/TextFormat.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/ui/orderapp/OrderAppSupport.h"

namespace game {

void QVPfUIDeliveryOrderAppOrderItem::awake() {
    if (_prefabRecipeItem) _prefabRecipeItem->gameObject().setActive(false);
    // The callback is passed as a pointer to member and looked up at each press, because the list
    // attaches its handlers separately from this wiring. Copying the function here could capture
    // an empty one.
    auto bind = [this](const engine::Ref<QVPfUISimpleButton>& button,
                       std::function<void(QVPfUIDeliveryOrderAppOrderItem*)>
                           QVPfUIDeliveryOrderAppOrderItem::*callback) {
        if (!button) return;
        button->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
            QVPfUISimpleButton::Callback([this, callback](QVPfUISimpleButton*) {
                if (this->*callback) (this->*callback)(this);
            }));
    };
    bind(_btnAcceptOrder, &QVPfUIDeliveryOrderAppOrderItem::OnButtonAcceptOrder);
    bind(_btnDeclineOrder, &QVPfUIDeliveryOrderAppOrderItem::OnButtonDeclineOrder);
}

void QVPfUIDeliveryOrderAppOrderItem::SetOrderList(int /*orderIndex*/,
                                                   const QVDataTypeDeliveryOrderInfo& currentOrder) {
    _currentOrder = currentOrder;
    _UpdateUI();
}

QVPfUIDeliveryOrderAppOrderItemOneRecipe* QVPfUIDeliveryOrderAppOrderItem::_TakeRecipeLine() {
    // References that have become null are dropped on the way to the first usable line.
    while (!_pools.empty()) {
        engine::Ref<QVPfUIDeliveryOrderAppOrderItemOneRecipe> parked = _pools.front();
        _pools.erase(_pools.begin());
        if (parked) return parked.get();
    }
    if (!_prefabRecipeItem) return nullptr;
    engine::Transform* parent = _prefabRecipeItem->transform().parent();
    engine::GameObject* copy =
        engine::Resources::of(engine()).instantiate(_prefabRecipeItem->gameObject(), parent);
    return copy ? copy->getComponent<QVPfUIDeliveryOrderAppOrderItemOneRecipe>() : nullptr;
}

void QVPfUIDeliveryOrderAppOrderItem::_UpdateUI() {
    if (_textOrderNumber)
        _textOrderNumber->setText(
            orderapp::Localized("TextOrderNumber") + "   " +
            engine::formatText(engine::DecimalMode::Point, "#{0:D4}", {_currentOrder.OrderNumber}));
    if (_textOrderTime)
        _textOrderTime->setText(AfxGlobal::TimeToStringHourMin(_currentOrder.OrderTime_Seconds));
    if (_textDeliveryFee)
        _textDeliveryFee->setText(AfxGlobal::PriceToString(_currentOrder.DeliveryFee, false, true, true));
    // A fee of 3 and recipes worth 20 show 23. The recipe sum is the one stored in the order,
    // while each line below looks up its own price.
    if (_textTotalPrice)
        _textTotalPrice->setText(AfxGlobal::PriceToString(
            _currentOrder.DeliveryFee + _currentOrder.AllRecipePrice, false, true, true));
    // Parking comes first so the new order can reuse these lines: going from three recipes to four
    // needs at most one new copy if all three lines are still valid.
    for (const auto& line : _recipeItems) {
        if (!line) continue;
        line->gameObject().setActive(false);
        _pools.push_back(line);
    }
    _recipeItems.clear();
    auto addLines = [this](const std::vector<QVInteractableType::QVMenuType>& recipes) {
        for (QVInteractableType::QVMenuType recipe : recipes) {
            QVPfUIDeliveryOrderAppOrderItemOneRecipe* line = _TakeRecipeLine();
            // Ends only the recipe list in hand; the dessert list is still tried after the front
            // one.
            if (!line) return;
            line->gameObject().setActive(true);
            line->SetRecipeType(recipe);
            _recipeItems.emplace_back(line);
        }
    };
    addLines(_currentOrder.OrderedFrontRecipes);
    addLines(_currentOrder.OrderedDessertRecipes);
}

} // namespace game
