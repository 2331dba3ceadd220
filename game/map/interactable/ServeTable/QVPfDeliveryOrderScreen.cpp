/*
 * Fills the delivery desk's order list from the waiting orders and switches between the list and
 * the no-orders view. TotalOrderList_SetList hides every row first, then shows and fills one row
 * per usable order, so nothing from the previous list stays visible. The texts come from the
 * locale handler, with a fallback when there is none.
 */
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderScreen.h"

#include "engine/core/GameObject.h"
#include "game/managers/locale/QVLocaleHandler.h"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

void Show(engine::GameObject* object, bool show) {
    // Skips setActive when the object is already in the wanted state.
    if (object && object->activeSelf() != show) object->setActive(show);
}

// "{0:D4}": at least four digits, zero-padded.
std::string OrderNumber(std::uint64_t id) {
    // The largest 64-bit id has 20 digits, so 32 characters always suffice. Id 7 gives "0007" and
    // 12345 stays "12345".
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%04llu", static_cast<unsigned long long>(id));
    return buffer;
}

} // namespace

void QVPfDeliveryOrderScreen::describe(engine::FieldList<QVPfDeliveryOrderScreen>& fields) {
    using T = QVPfDeliveryOrderScreen;
    fields.field("_rootTotalOrderList", &T::_rootTotalOrderList)
        .field("_rootNoOrders", &T::_rootNoOrders)
        .field("_itemOrder", &T::_itemOrder)
        .field("_colorNormal", &T::_colorNormal)
        .field("_colorChecked", &T::_colorChecked);
}

void QVPfDeliveryOrderScreen::awake() {
    // A screen with any of these fields or rows unset is left as it is in the scene.
    if (!_rootTotalOrderList || !_rootNoOrders || _itemOrder.empty()) return;
    if (std::ranges::any_of(_itemOrder, [](const auto& row) { return !row; })) return;
    Cleanup();
}

void QVPfDeliveryOrderScreen::Cleanup() {
    _TotalOrderList_Clear();
    _UpdateUIForOrderList(true);
}

void QVPfDeliveryOrderScreen::_TotalOrderList_Clear() {
    for (const auto& row : _itemOrder)
        if (row) Show(&row->gameObject(), false);
}

void QVPfDeliveryOrderScreen::_UpdateUIForOrderList(bool isEmpty) {
    Show(_rootTotalOrderList.get(), !isEmpty);
    Show(_rootNoOrders.get(), isEmpty);
}

void QVPfDeliveryOrderScreen::TotalOrderList_SetList(const WaitingList* orders) {
    _TotalOrderList_Clear();
    if (!orders || orders->empty() || _itemOrder.empty()) {
        _UpdateUIForOrderList(true);
        return;
    }
    _UpdateUIForOrderList(false);
    // Without a handler the key itself is shown and the recipe part is empty, so order 7 in the
    // first row reads "1. TextOrder #0007. ".
    const std::string textOrder = QVLocaleHandler::HasInstance()
                                      ? QVLocaleHandler::Instance().GetLocalizedString("TextOrder")
                                      : "TextOrder";
    for (std::size_t i = 0; i < orders->size() && i < _itemOrder.size(); ++i) {
        const auto& order = (*orders)[i];
        QVPfDeliveryOrderScreenItemOrder* row = _itemOrder[i].get();
        // A skipped order leaves its row hidden and later ones do not move up: if the second of
        // three has no menu, rows 1 and 3 show.
        if (!order || !row || order->OrderedMenu.empty()) continue;
        Show(&row->gameObject(), true);
        row->SetOrderText(std::to_string(i + 1) + ". " + textOrder + " #" + OrderNumber(order->OrderID) +
                          ". " + _MenuToString(&order->OrderedMenu));
    }
}

std::string QVPfDeliveryOrderScreen::_MenuToString(const std::vector<QVMenuType>* recipes) {
    if (!recipes || recipes->empty() || !QVLocaleHandler::HasInstance()) return {};
    std::vector<std::string> names;
    for (QVMenuType recipe : *recipes)
        names.push_back(QVLocaleHandler::Instance().NameOf(recipe));
    return _JoinRecipeNames(names);
}

// The separators do not count towards the limit; empty names are skipped.
std::string QVPfDeliveryOrderScreen::_JoinRecipeNames(const std::vector<std::string>& names) {
    std::string text;
    std::size_t length = 0;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        // Counts bytes, not characters. Names of 10, 12 and 11 bytes add up to 10, 22 and 33; the
        // third passes 32, so the text is the first two names followed by "...". A first name over
        // the limit leaves just "...".
        length += name.size();
        if (length > kMaxRecipeTextLength) {
            text += "...";
            break;
        }
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

} // namespace game
