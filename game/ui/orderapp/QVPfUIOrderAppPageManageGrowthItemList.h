/*
 * Gives index-based access to the cards of one row and passes their buy taps up through a single
 * row callback.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageGrowthItem.h"

#include <functional>
#include <vector>

namespace game {

// One row of section cards.
class QVPfUIOrderAppPageManageGrowthItemList : public engine::Component {
public:
    using Card = QVPfUIOrderAppPageManageGrowthItem;

    static void describe(engine::FieldList<QVPfUIOrderAppPageManageGrowthItemList>& fields) {
        fields.field("_itemList", &QVPfUIOrderAppPageManageGrowthItemList::_itemList);
    }

    std::function<void(Card*)> OnButtonPurchaseSection;

    void InitializeOnce() {}
    int GetItemCount() const { return static_cast<int>(_itemList.size()); }
    // The negative test comes before the cast, which would turn -1 into a huge index. The result
    // is also null for an empty slot.
    Card* GetItemAt(int index) const {
        return index >= 0 && index < GetItemCount() ? _itemList[static_cast<std::size_t>(index)].get()
                                                    : nullptr;
    }
    // The return value tells whether a card exists at the index, not whether it is now visible.
    bool ShowItemAt(int index, bool bShow) {
        Card* card = GetItemAt(index);
        if (card) card->ShowItem(bShow);
        return card != nullptr;
    }
    bool SetItemTypeAt(int index, int level) {
        Card* card = GetItemAt(index);
        if (card) card->SetItemType(level);
        return card != nullptr;
    }

    void awake() override {
        for (const auto& card : _itemList) {
            if (!card) break;
            // The row's callback is looked up at tap time, so the owner may set or replace it
            // after awake. The lambda captures the row, so the row has to outlive the taps of its
            // cards.
            card->OnButtonPurchaseSection = [this](Card* c) {
                if (OnButtonPurchaseSection) OnButtonPurchaseSection(c);
            };
        }
    }

private:
    std::vector<engine::Ref<Card>> _itemList;
};

} // namespace game
