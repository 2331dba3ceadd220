/*
 * Lists the store sections as cards, several to a row, and sells them. The sections are fetched
 * once in _VerifyAwake, and InitializeWith then builds the list, which asks _OnGetItemByIndex for
 * each row. A purchase records the new section, takes the money, tells the parent page and
 * refreshes the list, because buying one section can change the state of the next card too.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageManageGrowth.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageGrowthItemList.h"

namespace game {

void QVPfUIOrderAppPageManageGrowth::_VerifyAwake() {
    // The first base call hides the page, and HidePage calls this override again. That inner call
    // finds the base part verified and fetches the sections, so the outer one then returns at the
    // flag.
    QVPfUIOrderAppPageBase::_VerifyAwake();
    if (_levelsFetched) return;
    QVStaticData* tables = orderapp::Tables();
    // Tables that are not there yet leave the flag down, so a later call tries again.
    if (!tables || !tables->StoreSection) return;
    _growthLevels = tables->StoreSection->GetAllStoreSections();
    _levelsFetched = true;
}

// Rounds up so that a part-filled last row is counted: 7 sections give (7 + 2) / 3 = 3 rows, 6
// give 2, and none give 0.
int QVPfUIOrderAppPageManageGrowth::_RowCount() const {
    constexpr std::size_t cards = 3;
    return static_cast<int>((_growthLevels.size() + cards - 1) / cards);
}

void QVPfUIOrderAppPageManageGrowth::InitializeWith(QVTabMenuItemType) {
    _VerifyAwake();
    if (_growthLevels.empty() || !_listViewGrowth) return;
    orderapp::EnsureRowTemplate(*_listViewGrowth, _scrollViewPrefabItemName);
    _listViewGrowth->initListView(_RowCount(), [this](engine::RecyclingListView& list, int row) {
        return _OnGetItemByIndex(list, row);
    });
    // Until this is set, the refreshes that run on enabling and showing do nothing.
    _listViewInitialized = true;
    _VerifyAwake();
    _TryToMovePaneForTutorialArrow();
}

void QVPfUIOrderAppPageManageGrowth::_RefreshListView() {
    if (!_listViewInitialized || !_listViewGrowth) return;
    _listViewGrowth->setListItemCount(_RowCount(), true);
    _listViewGrowth->refreshAllShownItems();
}

void QVPfUIOrderAppPageManageGrowth::_RedrawShownRows() {
    if (_listViewInitialized && _listViewGrowth) _listViewGrowth->refreshAllShownItems();
}

void QVPfUIOrderAppPageManageGrowth::_MyOnEnable() {
    _RefreshListView();
    _RedrawShownRows();
}

void QVPfUIOrderAppPageManageGrowth::OnShowPage() {
    QVPfUIOrderAppPageBase::OnShowPage();
    _RedrawShownRows();
}

// Only rows on display are searched, so a section scrolled out of view gives null.
QVPfUIOrderAppPageManageGrowthItem* QVPfUIOrderAppPageManageGrowth::CardOf(int level) const {
    if (!_listViewGrowth) return nullptr;
    for (engine::ListItemView* view : _listViewGrowth->shownItems()) {
        auto* row = view->gameObject().getComponent<QVPfUIOrderAppPageManageGrowthItemList>();
        for (int k = 0; row && k < row->GetItemCount(); ++k)
            if (row->GetItemAt(k)->SectionLevel() == level) return row->GetItemAt(k);
    }
    return nullptr;
}

engine::ListItemView* QVPfUIOrderAppPageManageGrowth::_OnGetItemByIndex(engine::RecyclingListView& list,
                                                                        int rowIndex) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(_growthLevels.size())) return nullptr;
    engine::ListItemView* view = list.newListItem(_scrollViewPrefabItemName);
    auto* row = view ? view->gameObject().getComponent<QVPfUIOrderAppPageManageGrowthItemList>() : nullptr;
    if (!row) return nullptr;
    // Handlers and one-time setup are done once per view; the cards below are bound again on every
    // call, as a recycled row may hold other sections.
    if (!view->initialised) {
        view->initialised = true;
        row->OnButtonPurchaseSection = [this](QVPfUIOrderAppPageManageGrowthItem* card) {
            _OnButtonPurchaseSection(card);
        };
        row->InitializeOnce();
    }
    const int cards = row->GetItemCount();
    for (int k = 0; k < cards; ++k) {
        // Row 2 with three cards covers indexes 6 to 8; with 7 sections, only index 6 is shown and
        // the other two cards are hidden. _RowCount assumes three cards a row, so the row template
        // must hold three for every section to be reached.
        const std::size_t at = static_cast<std::size_t>(rowIndex * cards + k);
        const bool inside = at < _growthLevels.size();
        row->ShowItemAt(k, inside);
        if (inside) row->SetItemTypeAt(k, _growthLevels[at]);
    }
    return view;
}

void QVPfUIOrderAppPageManageGrowth::_OnButtonPurchaseSection(QVPfUIOrderAppPageManageGrowthItem* card) {
    // The section bought and its price land together or not at all.
    const SaveTransaction purchase;
    ArchiveCityDataWrapper* city = services::CityData();
    QVStaticData* tables = orderapp::Tables();
    if (!Managers::HasInstance() || !card || card->SectionLevel() <= 0 || !city) return;
    const int level = card->SectionLevel();
    // A card can be out of date by the time it is clicked. An owned section is not charged again;
    // the rows are just redrawn.
    if (city->GlobalData().IsSectionOwned(level)) {
        _RedrawShownRows();
        return;
    }
    if (!tables || !tables->StoreSection || !tables->StoreSection->IsSectionExist(level)) return;
    // The store level and the previous section are met: the buy button shows only then.
    const float price = tables->StoreSection->GetUnlockPrice(level);
    // Savings equal to the price are enough. Nothing has been changed up to this point, so
    // returning leaves the city as it was.
    if (price > orderapp::SavedMoney()) {
        orderapp::ShowKeyMessage("TextNotEnoughMoney");
        return;
    }
    city->GlobalData().SetCurrentStoreSectionLevel(level, true);
    orderapp::PlayUpgradeEffect(card->GetCenterPosition());
    orderapp::AddMoney(-price);
    // The amount goes out as a negative float and the section below as an int, the types a
    // listener must cast to.
    _RaiseCityChanged(QVCityChangeEventType::OrderApp_MoneyEarning, -price);
    _RaiseCityChanged(QVCityChangeEventType::Store_SectionOpened, level);
    _RefreshListView();
}

} // namespace game
