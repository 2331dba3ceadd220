/*
 * Holds the recipe cards of one row and relays between them and the page. The page addresses cards
 * by index to show and fill them; a card's press comes back through the callback that awake()
 * installs in it, which hands the card on to OnButtonAcquireRecipe.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageRecipeItem.h"

#include <functional>
#include <vector>

namespace game {

// One row of recipe cards.
class QVPfUIOrderAppPageManageRecipeItemList : public engine::Component {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfUIOrderAppPageManageRecipeItemList>& fields) {
        fields.field("_itemList", &QVPfUIOrderAppPageManageRecipeItemList::_itemList);
    }

    std::function<void(QVPfUIOrderAppPageManageRecipeItem*)> OnButtonAcquireRecipe;

    void InitializeOnce() {}
    // The page multiplies the row index by this count, so it must agree with the page's
    // CardsPerRow for rows and recipes to line up.
    int GetItemCount() const { return static_cast<int>(_itemList.size()); }
    QVPfUIOrderAppPageManageRecipeItem* GetItemAt(int index) const {
        return index >= 0 && index < GetItemCount() ? _itemList[static_cast<std::size_t>(index)].get()
                                                    : nullptr;
    }
    bool ShowItemAt(int index, bool bShow) {
        QVPfUIOrderAppPageManageRecipeItem* card = GetItemAt(index);
        if (card) card->ShowItem(bShow);
        return card != nullptr;
    }
    bool SetItemTypeAt(int index, QVMenuType type) {
        QVPfUIOrderAppPageManageRecipeItem* card = GetItemAt(index);
        if (card) card->SetItemType(type);
        return card != nullptr;
    }

    void awake() override {
        for (const auto& card : _itemList) {
            if (!card) break;
            // Reads the row's callback at the press, so the page can set it after awake().
            card->OnButtonAcquireRecipe = [this](QVPfUIOrderAppPageManageRecipeItem* c) {
                if (OnButtonAcquireRecipe) OnButtonAcquireRecipe(c);
            };
        }
    }

private:
    std::vector<engine::Ref<QVPfUIOrderAppPageManageRecipeItem>> _itemList;
};

} // namespace game
