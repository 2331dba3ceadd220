/*
 * Builds one catalogue's sorted product list and feeds it to a recycling list view, row by row.
 * _productTypes is the shared state: it is gathered for the tab, filtered by menu kind if it holds
 * ingredients, sorted, and then read by the row callback. Whatever changes the filter or the order
 * must call _RebuildProductTypes() first and _ResetList() after it, or the rows on screen no
 * longer match the list. The filter dialog comes from the object pool, and _orderAppFilter is set
 * while it is open.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageStoreInventoryItemBase.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/QVPfUIOrderAppFilter.h"
#include "game/ui/orderapp/QVPfUIOrderAppStoreInventoryItemList.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace game {

namespace {

using QVType = QVInteractableType::QVType;

void Append(std::vector<QVType>& to, const std::vector<QVType>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

void QVPfUIOrderAppPageStoreInventoryItemBase::_MyAwake() {
    if (!_listViewInventory || _scrollViewPrefabItemName.empty() || !_btnFilter) return;
    _btnFilter->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonFilter(b); }));
}

void QVPfUIOrderAppPageStoreInventoryItemBase::_VerifyAwake() {
    QVPfUIOrderAppPageBase::_VerifyAwake();
    // InitializeWith() calls this as well, so the flag keeps the first build from being repeated;
    // later rebuilds come from enabling the page or choosing a filter.
    if (_catalogueBuilt) return;
    _catalogueBuilt = true;
    _RebuildProductTypes();
}

std::vector<QVType> QVPfUIOrderAppPageStoreInventoryItemBase::_PrepareAllInventoryItems() const {
    std::vector<QVType> items;
    switch (_tabpageType) {
    // The menu filter applies to ingredients alone; the other tabs list their groups in full.
    case QVTabMenuItemType::Store_Procuct:
        items = _GetFilteredInventoryItems(QVInteractableType::GetAllInventoryTypeIngredient(),
                                           _currentFilterMenuKind);
        break;
    case QVTabMenuItemType::Store_Furniture:
        // The order of these groups matters only when _SortInventoryItems() lacks its data and
        // returns early, since sorting mixes them.
        Append(items, QVInteractableType::GetAllPizzaMachineGroup());
        Append(items, QVInteractableType::GetAllInteractableDrinkMachineTypes());
        Append(items, QVInteractableType::GetAllInteractableFryerMachineTypes());
        Append(items, QVInteractableType::GetAllCounterTypesForKiosk());
        Append(items, QVInteractableType::GetAllInventoryTables());
        Append(items, QVInteractableType::GetAllInventoryTypeStorageContainer());
        Append(items, QVInteractableType::GetAllInventoryTypeBoxStorageContainer());
        break;
    case QVTabMenuItemType::Store_Decorator:
        items = QVInteractableType::GetAllInventoryTypeDecoration();
        break;
    default:
        return {};
    }
    _SortInventoryItems(items);
    return items;
}

std::vector<QVType>
QVPfUIOrderAppPageStoreInventoryItemBase::_GetFilteredInventoryItems(const std::vector<QVType>& items,
                                                                     QVMenuKind kind) {
    if (items.empty()) return {};
    QVStaticData* tables = orderapp::Tables();
    // Without the menu table no recipe can be looked up, so the kind is ignored and just the None
    // entries are dropped.
    if (!tables || !tables->MenuInfo) {
        std::vector<QVType> kept;
        std::ranges::copy_if(items, std::back_inserter(kept), [](QVType t) { return t != QVType::None; });
        return kept;
    }
    if (kind == QVMenuKind::None) return items;
    std::set<QVType> used;
    // A kind without menus leaves the set empty, and the result is then an empty list, not the
    // full one.
    if (const auto* menus = QVInteractableType::GetMenuTypesFor(kind)) {
        for (auto menu : *menus) {
            const auto* row = tables->MenuInfo->MenuInfoOf(menu);
            if (!row) continue;
            for (const auto& ingredient : row->Ingredients)
                if (ingredient.IngredientType != QVType::None) used.insert(ingredient.IngredientType);
        }
    }
    std::vector<QVType> kept;
    // Copying from items keeps their order and not the set's: items A, B, C with C and A in use
    // give A, C.
    std::ranges::copy_if(items, std::back_inserter(kept), [&used](QVType t) { return used.contains(t); });
    return kept;
}

void QVPfUIOrderAppPageStoreInventoryItemBase::_SortInventoryItems(std::vector<QVType>& items) {
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    const auto* info = tables ? tables->InventoryItemInfo() : nullptr;
    // When data is missing the list stays in the order it came in, which is still usable.
    if (items.size() < 2 || !tables || !info || !Managers::HasInstance() || !city) return;
    const int storeLevel = orderapp::StoreLevel();
    // Sort key: unlocked first; among unlocked, ingredients an owned recipe uses first; then the type id.
    auto key = [&](QVType type) {
        // A type with no row in the table is treated as locked.
        const auto* row = info->InventoryInfoItemOf(type);
        const bool unlocked = row && storeLevel >= row->UnlockStoreLevel;
        // Use is looked up for unlocked ingredients only, so locked ones all carry the same flag
        // and fall back to their ids.
        const bool used = unlocked && QVInteractableType::IsInteractableKindIngredient(type) &&
                          tables->MenuInfo && tables->MenuInfo->HasRecipeUsingIngredient(type);
        // False sorts before true, hence the negations. With invented ids, an unlocked used 20
        // gives (false, false, 20), an unlocked unused 10 gives (false, true, 10) and a locked 5
        // gives (true, true, 5), so they appear as 20, 10, 5.
        return std::make_tuple(!unlocked, !used, static_cast<int>(type));
    };
    std::ranges::sort(items, [&key](QVType a, QVType b) { return key(a) < key(b); });
}

// The map is the reverse of the vector, from type to position, and is used to scroll to a tutorial
// item. Both are rebuilt here together so that positions stay right.
void QVPfUIOrderAppPageStoreInventoryItemBase::_RebuildProductTypes() {
    _productTypes = _PrepareAllInventoryItems();
    _productTypesMap.clear();
    for (std::size_t i = 0; i < _productTypes.size(); ++i)
        _productTypesMap[_productTypes[i]] = static_cast<int>(i);
}

int QVPfUIOrderAppPageStoreInventoryItemBase::_CalculateRowCount() const {
    // Rounds up for two cards a row: 5 products need 3 rows, none need 0. The row prefab has to
    // offer two slots as well, because _OnGetItemByIndex() steps by the row's own slot count.
    return static_cast<int>((_productTypes.size() + 1) / 2);
}

void QVPfUIOrderAppPageStoreInventoryItemBase::InitializeWith(QVTabMenuItemType type) {
    // Fills _productTypes before its size is read for the row count.
    _VerifyAwake();
    // With no products the list view is not started and the flag stays false, which turns
    // enabling, resetting and tutorial scrolling into no-ops.
    if (!_productTypes.empty() && _listViewInventory) {
        // The template has to be in place first, since the row callback asks the list for items by
        // this name.
        orderapp::EnsureRowTemplate(*_listViewInventory, _scrollViewPrefabItemName);
        _listViewInventory->initListView(
            _CalculateRowCount(),
            [this](engine::RecyclingListView& list, int row) { return _OnGetItemByIndex(list, row); });
        _isListViewInitialized = true;
    }
    QVPfUIOrderAppPageBase::InitializeWith(type);
}

void QVPfUIOrderAppPageStoreInventoryItemBase::_MyOnEnable() {
    if (!_isListViewInitialized) return;
    // The order depends on store level and owned recipes, so it is worked out again each time the
    // page is enabled; an item unlocked in the meantime moves up.
    _RebuildProductTypes();
    _ResetList();
}

void QVPfUIOrderAppPageStoreInventoryItemBase::_ResetList() {
    if (!_listViewInventory || !_isListViewInitialized) return;
    _listViewInventory->setListItemCount(_CalculateRowCount(), true);
    // Two filters can give the same number of rows with different products, so the visible rows
    // are bound again even if the count is unchanged.
    _listViewInventory->refreshAllShownItems();
}

engine::ListItemView*
QVPfUIOrderAppPageStoreInventoryItemBase::_OnGetItemByIndex(engine::RecyclingListView& list, int rowIndex) {
    if (rowIndex < 0 || rowIndex >= _CalculateRowCount()) return nullptr;
    engine::ListItemView* view = list.newListItem(_scrollViewPrefabItemName);
    auto* row = view ? view->gameObject().getComponent<QVPfUIOrderAppStoreInventoryItemList>() : nullptr;
    if (!row) return view;
    // Views are reused for other rows, so the handler is attached once per view. It looks up
    // OnClickAddToCart at the time of the click, which lets the page assign that after rows exist.
    if (!view->initialised) {
        view->initialised = true;
        row->OnButtonAddToCartClicked = [this](QVType type) {
            if (OnClickAddToCart) OnClickAddToCart(type);
        };
    }
    const int slots = row->GetItemCount();
    for (int k = 0; k < slots; ++k) {
        // With 2 slots, row 1 covers positions 2 and 3. If there are 3 products, position 3 is
        // past the end and its slot gets None, which also replaces what a reused row showed
        // before.
        const std::size_t at = static_cast<std::size_t>(rowIndex * slots + k);
        row->SetItemTypeAt(k, at < _productTypes.size() ? _productTypes[at] : QVType::None);
    }
    return view;
}

void QVPfUIOrderAppPageStoreInventoryItemBase::_TryToMovePaneForTutorialArrow() {
    if (!_isListViewInitialized || !_listViewInventory) return;
    const QVType target = orderapp::StoreTutorialTarget();
    auto found = _productTypesMap.find(target);
    if (target == QVType::None || found == _productTypesMap.end()) return;
    engine::GameObject* firstRow = _listViewInventory->firstTemplate();
    auto* row = firstRow ? firstRow->getComponent<QVPfUIOrderAppStoreInventoryItemList>() : nullptr;
    // Also guards the division below against a row with no slots.
    if (!row || row->GetItemCount() < 1) return;
    // Turns a product position into a row: position 5 with 2 slots lies in row 2, counted from
    // zero.
    _listViewInventory->movePanelToItemIndex(found->second / row->GetItemCount(), TutorialScrollOffset);
}

void QVPfUIOrderAppPageStoreInventoryItemBase::_OnButtonFilter(QVPfUISimpleButton*) {
    // A press while the dialog is open closes it. The reference is emptied in the callback, so
    // until that runs a further press still takes this branch.
    if (QVPfUIOrderAppFilter* open = _orderAppFilter.get()) {
        open->HideDialogBox(
            [this](QVPfUIOrderAppFilter*) { _orderAppFilter = engine::Ref<QVPfUIOrderAppFilter>(); });
        return;
    }
    ObjectPoolManager* pool = orderapp::Pool();
    auto* filter =
        pool ? pool->PopupObject<QVPfUIOrderAppFilter>(QVObjectPoolItemType::QVPfUIOrderAppFilter, nullptr)
             : nullptr;
    if (!filter) return;
    _orderAppFilter = engine::Ref<QVPfUIOrderAppFilter>(filter);
    filter->OnButtonOrderAppFilterItemClicked = [this](QVMenuKind kind) { _OnButtonFilterItemClicked(kind); };
    // Marks the kind already in force, because the choice is kept on this page and outlives the
    // dialog.
    filter->UpdateCheck(_currentFilterMenuKind);
    const glm::vec3 at = _btnFilter ? _btnFilter->GetCenterPosition() : glm::vec3(0.0f);
    filter->ShowDialogBox(
        at, [this](QVPfUIOrderAppFilter*) { _orderAppFilter = engine::Ref<QVPfUIOrderAppFilter>(); });
}

void QVPfUIOrderAppPageStoreInventoryItemBase::_OnButtonFilterItemClicked(QVMenuKind menuKind) {
    // Must be stored before the rebuild, which reads it to filter the ingredients.
    _currentFilterMenuKind = menuKind;
    if (QVPfUIOrderAppFilter* open = _orderAppFilter.get()) open->UpdateCheck(menuKind);
    _RebuildProductTypes();
    _ResetList();
}

void QVPfUIOrderAppPageStoreInventoryItemBase::_CloseFilterAtOnce() {
    QVPfUIOrderAppFilter* open = _orderAppFilter.get();
    // The reference is cleared before the dialog is destroyed, so anything that runs during
    // destruction already sees no open filter.
    _orderAppFilter = engine::Ref<QVPfUIOrderAppFilter>();
    if (open) open->DestroySelf(0.0f, 0.0f);
}

void QVPfUIOrderAppPageStoreInventoryItemBase::OnHidePage() {
    QVPfUIOrderAppPageBase::OnHidePage();
    _CloseFilterAtOnce();
}

void QVPfUIOrderAppPageStoreInventoryItemBase::NotifyOnOrderAppClosing() {
    QVPfUIOrderAppPageBase::NotifyOnOrderAppClosing();
    _CloseFilterAtOnce();
}

void QVPfUIOrderAppPageStoreInventoryItemBase::Cleanup() {
    // Turns off list updates until InitializeWith() starts the list view again, and the filter
    // goes back to showing all kinds.
    _isListViewInitialized = false;
    _CloseFilterAtOnce();
    _currentFilterMenuKind = QVMenuKind::None;
}

} // namespace game
