#pragma once

#include "engine/ui/RecyclingListView.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class QVPfUIOrderAppPageManageMenuPriceItem;

// The menu prices page: a price editor card for every recipe the city owns, three to a row. Confirming a
// card stores its price; a price above market costs energy once.
class QVPfUIOrderAppPageManageMenuPrice : public QVPfUIOrderAppPageBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfUIOrderAppPageManageMenuPrice>& fields) {
        using T = QVPfUIOrderAppPageManageMenuPrice;
        fields.inherit<QVPfUIOrderAppPageBase>()
            .field("_listViewRecipe", &T::_listViewRecipe)
            .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName);
    }

    // The owned recipes in menu order; null without city data or when none is owned.
    static std::optional<std::vector<QVMenuType>> _PrepareAllMenuPriceTypes();
    const std::vector<QVMenuType>& RecipeTypes() const { return _recipeTypes; }
    engine::RecyclingListView* ListView() const { return _listViewRecipe.get(); }
    int _ScrollItemCount() const;

    void InitializeWith(QVTabMenuItemType type) override;
    void OnShowPage() override;
    void RefreshMenuPriceList();
    void Cleanup() override { _listViewInitialized = false; }

    void _OnButtonConfirm(QVPfUIOrderAppPageManageMenuPriceItem* card);

    // The page has no tab bar: enabling it only redraws its list.
    void onEnable() override { RefreshMenuPriceList(); }

private:
    engine::ListItemView* _OnGetItemByIndex(engine::RecyclingListView& list, int rowIndex);

    engine::Ref<engine::RecyclingListView> _listViewRecipe;
    std::string _scrollViewPrefabItemName;
    std::vector<QVMenuType> _recipeTypes;
    bool _listViewInitialized = false;
};

} // namespace game
