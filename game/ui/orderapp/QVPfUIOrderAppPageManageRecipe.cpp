/*
 * Builds the list of recipe licences, feeds it to a recycling list view row by row, and carries
 * out a purchase. InitializeWith() loads the recipes and starts the list; later showing or
 * enabling the page rebuilds the recipe order and the visible rows. The list view asks for rows
 * through a callback that reads the same recipe vector, so the vector must be filled before the
 * list is started or refreshed. A card's press travels through its row to the purchase handler,
 * which updates the archive and raises city events.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageManageRecipe.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageRecipeItemList.h"

#include <algorithm>
#include <cmath>

namespace game {

// Sorts the menus into four groups and joins them. Besides missing data, an empty result also
// gives nullopt; the counts are zeroed first, so they are valid on that path too.
std::optional<std::vector<QVInteractableType::QVMenuType>>
QVPfUIOrderAppPageManageRecipe::_GetAllRecipeTypes(int& acquiredCount, int& paidCount, int& lockedCount) {
    acquiredCount = paidCount = lockedCount = 0;
    const auto& all = QVInteractableType::GetAllMenuTypes();
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    if (all.empty() || !Managers::HasInstance() || !tables || !tables->MenuInfo || !city) return std::nullopt;
    const int storeLevel = orderapp::StoreLevel();
    std::vector<QVMenuType> locked, acquired, free, paid;
    for (QVMenuType menu : all) {
        const auto* row = tables->MenuInfo->MenuInfoOf(menu);
        if (!row) continue;
        // The level test comes first, so a recipe above the store level counts as locked whether
        // or not it is owned.
        if (storeLevel < row->UnlockStoreLevel)
            locked.push_back(menu);
        else if (city->MenuPrice().IsMenuAcquired(menu))
            acquired.push_back(menu);
        else if (std::fabs(row->MenuAcquiringPrice) <= 0.0001f)
            free.push_back(menu);
        else
            paid.push_back(menu);
    }
    auto byNumber = [](QVMenuType a, QVMenuType b) { return static_cast<int>(a) < static_cast<int>(b); };
    std::ranges::sort(free, byNumber);
    std::ranges::sort(paid, byNumber);
    std::ranges::sort(acquired, byNumber);
    // Recipes of one unlock level keep their menu order here; nothing relies on an order among them.
    std::ranges::stable_sort(locked, [&](QVMenuType a, QVMenuType b) {
        // The lookup needs no null check, because only menus that have a row reached the locked
        // group.
        return tables->MenuInfo->MenuInfoOf(a)->UnlockStoreLevel <
               tables->MenuInfo->MenuInfoOf(b)->UnlockStoreLevel;
    });
    acquiredCount = static_cast<int>(acquired.size());
    paidCount = static_cast<int>(paid.size());
    lockedCount = static_cast<int>(locked.size());
    // With free {4}, paid {2, 7}, owned {1} and locked {9} the result is 4, 2, 7, 1, 9, and the
    // counts are owned 1, paid 2, locked 1; the free group has no count.
    std::vector<QVMenuType> result = free;
    result.insert(result.end(), paid.begin(), paid.end());
    result.insert(result.end(), acquired.begin(), acquired.end());
    result.insert(result.end(), locked.begin(), locked.end());
    if (result.empty()) return std::nullopt;
    return result;
}

void QVPfUIOrderAppPageManageRecipe::_RefreshAllRecipeTypes(int& acquiredCount, int& paidCount,
                                                            int& lockedCount) {
    // The map is the reverse of the vector, from recipe to position, so the two must be rebuilt
    // together; missing data leaves both empty.
    _recipeTypes =
        _GetAllRecipeTypes(acquiredCount, paidCount, lockedCount).value_or(std::vector<QVMenuType>());
    _recipeTypesMap.clear();
    for (std::size_t i = 0; i < _recipeTypes.size(); ++i)
        _recipeTypesMap[_recipeTypes[i]] = static_cast<int>(i);
}

int QVPfUIOrderAppPageManageRecipe::_CalculateScrollItemCount() const {
    // Rounds up so a part-filled last row still counts: 7 recipes give (7 + 2) / 3 = 3 rows, 6
    // give 8 / 3 = 2, none give 0.
    return static_cast<int>((_recipeTypes.size() + CardsPerRow - 1) / CardsPerRow);
}

void QVPfUIOrderAppPageManageRecipe::InitializeWith(QVTabMenuItemType) {
    int acquired = 0, paid = 0, locked = 0;
    _RefreshAllRecipeTypes(acquired, paid, locked);
    if (_recipeTypes.empty() || !_listViewRecipe) return;
    orderapp::EnsureRowTemplate(*_listViewRecipe, _scrollViewPrefabItemName);
    _listViewRecipe->initListView(
        _CalculateScrollItemCount(),
        [this](engine::RecyclingListView& list, int row) { return _OnGetItemByIndex(list, row); });
    // Set before the tutorial scroll below, which returns at once while the flag is false.
    _isListViewInitialized = true;
    _VerifyAwake();
    _TryToMovePaneForTutorialArrow();
}

void QVPfUIOrderAppPageManageRecipe::OnShowPage() {
    QVPfUIOrderAppPageBase::OnShowPage();
    _RefreshListView();
}

void QVPfUIOrderAppPageManageRecipe::_RefreshListView() {
    // Enabling or showing the page can come before InitializeWith(), or after Cleanup() has
    // cleared the flag; nothing is refreshed then.
    if (!_isListViewInitialized || !_listViewRecipe) return;
    int acquired = 0, paid = 0, locked = 0;
    _RefreshAllRecipeTypes(acquired, paid, locked);
    if (_recipeTypes.empty()) return;
    _listViewRecipe->setListItemCount(_CalculateScrollItemCount(), true);
    _listViewRecipe->refreshAllShownItems();
}

engine::ListItemView* QVPfUIOrderAppPageManageRecipe::_OnGetItemByIndex(engine::RecyclingListView& list,
                                                                        int rowIndex) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(_recipeTypes.size())) return nullptr;
    engine::ListItemView* view = list.newListItem(_scrollViewPrefabItemName);
    auto* row = view ? view->gameObject().getComponent<QVPfUIOrderAppPageManageRecipeItemList>() : nullptr;
    if (!row) return nullptr;
    // Views are reused for other rows, so the callback is attached once per view, while the cards
    // below are filled on every call.
    if (!view->initialised) {
        view->initialised = true;
        row->OnButtonAcquireRecipe = [this](QVPfUIOrderAppPageManageRecipeItem* card) {
            _OnButtonAcquireRecipe(card);
        };
        row->InitializeOnce();
    }
    const int cards = row->GetItemCount();
    for (int k = 0; k < cards; ++k) {
        // Row 2 with 3 cards covers positions 6, 7 and 8; with 7 recipes only 6 is inside, and the
        // other two cards are hidden, as a reused row may still show old ones.
        const std::size_t at = static_cast<std::size_t>(rowIndex * cards + k);
        const bool inside = at < _recipeTypes.size();
        row->ShowItemAt(k, inside);
        if (inside) row->SetItemTypeAt(k, _recipeTypes[at]);
    }
    return view;
}

void QVPfUIOrderAppPageManageRecipe::_OnButtonAcquireRecipe(QVPfUIOrderAppPageManageRecipeItem* card) {
    // The recipe acquired and its price land together or not at all.
    const SaveTransaction purchase;
    ArchiveCityDataWrapper* city = services::CityData();
    if (!card || card->RecipeType() == QVMenuType::None || !city) return;
    const QVMenuType menu = card->RecipeType();
    if (city->MenuPrice().IsMenuAcquired(menu)) {
        if (_listViewRecipe) _listViewRecipe->refreshAllShownItems();
        return;
    }
    QVStaticData* tables = orderapp::Tables();
    const auto* row = tables && tables->MenuInfo ? tables->MenuInfo->MenuInfoOf(menu) : nullptr;
    if (!row) return;
    const float price = row->MenuAcquiringPrice;
    // Having exactly the price is enough. This check stands before the first change to the
    // archive, so a refusal leaves money and licences as they were.
    if (orderapp::SavedMoney() < price) {
        orderapp::ShowKeyMessage("TextNotEnoughMoney");
        return;
    }
    orderapp::PlayUpgradeEffect(card->GetCenterPosition());
    city->MenuPrice().AcquireMenu(menu, true);
    int acquired = 0, paid = 0, locked = 0;
    _RefreshAllRecipeTypes(acquired, paid, locked);
    // While other cards are still to buy, the list keeps its order until it is next shown.
    if (paid > 0 || locked > 0)
        card->RefreshUI();
    else
        _RefreshListView();
    orderapp::AddMoney(-price);
    _RaiseCityChanged(QVCityChangeEventType::OrderApp_MoneyEarning, -price);
    _RaiseCityChanged(QVCityChangeEventType::Store_RecipeLicenseChanged, menu);
}

void QVPfUIOrderAppPageManageRecipe::_TryToMovePaneForTutorialArrow() {
    if (!_isListViewInitialized || !_listViewRecipe) return;
    const QVStaticTaskInfoData* task = _GetCurrentWorkingTask();
    if (!task || !task->ShowArrowIndicator || task->TaskType != QVTaskType::QVTask::Task_AcquireLicence)
        return;
    auto found = _recipeTypesMap.find(task->TargetRecipeType);
    if (found == _recipeTypesMap.end() || found->second >= static_cast<int>(_recipeTypes.size())) return;
    engine::GameObject* first = _listViewRecipe->firstTemplate();
    auto* row = first ? first->getComponent<QVPfUIOrderAppPageManageRecipeItemList>() : nullptr;
    if (!row || row->GetItemCount() < 1) return;
    // The map gives a card position, but the list scrolls by row: position 7 with 3 cards a row is
    // row 2.
    _listViewRecipe->movePanelToItemIndex(found->second / row->GetItemCount(), TutorialScrollOffset);
}

} // namespace game
