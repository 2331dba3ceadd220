#pragma once

#include "engine/ui/RecyclingListView.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class QVPfUIOrderAppPageManageRecipeItem;

// The recipe licences page: every recipe as a card, three to a row; licences are bought with money.
class QVPfUIOrderAppPageManageRecipe : public QVPfUIOrderAppPageBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    static constexpr int CardsPerRow = 3;

    static void describe(engine::FieldList<QVPfUIOrderAppPageManageRecipe>& fields) {
        using T = QVPfUIOrderAppPageManageRecipe;
        fields.inherit<QVPfUIOrderAppPageBase>()
            .field("_listViewRecipe", &T::_listViewRecipe)
            .field("_scrollViewPrefabItemName", &T::_scrollViewPrefabItemName);
    }

    // Free, paid, owned (each by menu number), then locked by unlock level; null without the data. The
    // counts are of the owned, paid and locked groups.
    static std::optional<std::vector<QVMenuType>> _GetAllRecipeTypes(int& acquiredCount, int& paidCount,
                                                                     int& lockedCount);
    const std::vector<QVMenuType>& RecipeTypes() const { return _recipeTypes; }
    engine::RecyclingListView* ListView() const { return _listViewRecipe.get(); }
    int _CalculateScrollItemCount() const;

    void InitializeWith(QVTabMenuItemType type) override;
    void OnShowPage() override;
    void Cleanup() override { _isListViewInitialized = false; }

    void _OnButtonAcquireRecipe(QVPfUIOrderAppPageManageRecipeItem* card);

protected:
    void _MyOnEnable() override { _RefreshListView(); }
    void _TryToMovePaneForTutorialArrow() override;

private:
    void _RefreshAllRecipeTypes(int& acquiredCount, int& paidCount, int& lockedCount);
    void _RefreshListView();
    engine::ListItemView* _OnGetItemByIndex(engine::RecyclingListView& list, int rowIndex);

    engine::Ref<engine::RecyclingListView> _listViewRecipe;
    std::string _scrollViewPrefabItemName;
    std::vector<QVMenuType> _recipeTypes;
    std::map<QVMenuType, int> _recipeTypesMap;
    bool _isListViewInitialized = false;
};

} // namespace game
