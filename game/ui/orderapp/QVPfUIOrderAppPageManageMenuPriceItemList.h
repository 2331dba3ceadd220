/*
 * Groups several price cards under one component so an owner can show or fill them by index. In
 * awake() the cards are handed a callback that passes their confirm event up to the single
 * callback held here.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPriceItem.h"

#include <functional>
#include <vector>

namespace game {

// One row of price editor cards.
class QVPfUIOrderAppPageManageMenuPriceItemList : public engine::Component {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using Card = QVPfUIOrderAppPageManageMenuPriceItem;

    static void describe(engine::FieldList<QVPfUIOrderAppPageManageMenuPriceItemList>& fields) {
        fields.field("_itemList", &QVPfUIOrderAppPageManageMenuPriceItemList::_itemList);
    }

    std::function<void(Card*)> OnButtonConfirmMenuPrice;

    void InitializeOnce() {}
    int GetItemCount() const { return static_cast<int>(_itemList.size()); }
    Card* GetItemAt(int index) const {
        return index >= 0 && index < GetItemCount() ? _itemList[static_cast<std::size_t>(index)].get()
                                                    : nullptr;
    }
    // The result tells the caller whether a card exists at that index, not whether anything
    // changed on it.
    bool ShowItemAt(int index, bool bShow) {
        Card* card = GetItemAt(index);
        if (card) card->ShowItem(bShow);
        return card != nullptr;
    }
    bool SetItemTypeAt(int index, QVMenuType menu) {
        Card* card = GetItemAt(index);
        if (card) card->SetItemType(menu);
        return card != nullptr;
    }

    void awake() override {
        for (const auto& card : _itemList) {
            if (!card) break;
            // The row's callback is looked up when a card confirms, so it may be assigned after
            // awake() has run; while it is empty, the event ends here.
            card->OnButtonConfirmMenuPrice = [this](Card* c) {
                if (OnButtonConfirmMenuPrice) OnButtonConfirmMenuPrice(c);
            };
        }
    }

private:
    std::vector<engine::Ref<Card>> _itemList;
};

} // namespace game
