/*
 * Fills a recycling list with one card per store service and carries out the purchase when a
 * card's open button is clicked. InitializeWith must build the list before any refresh has an
 * effect. Rows are then bound on demand in _OnGetItemByIndex, which also routes the card's click
 * back to this page. A purchase changes the city data, redraws the card, takes the money and
 * reports both changes to the parent page.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageManageCafeService.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageCafeServiceItem.h"

namespace game {

void QVPfUIOrderAppPageManageCafeService::InitializeWith(QVTabMenuItemType) {
    _VerifyAwake();
    // Fetched once and kept; if the result is empty the method stops, and the next call tries
    // again.
    if (_storeServiceTypes.empty()) _storeServiceTypes = DescriptorElement::GetAllStoreServiceTypes();
    if (_storeServiceTypes.empty() || !_listView) return;
    // Has to come before initListView, because the row callback asks the list for items by this
    // template name.
    orderapp::EnsureRowTemplate(*_listView, _scrollViewPrefabItemName);
    _listView->initListView(
        static_cast<int>(_storeServiceTypes.size()),
        [this](engine::RecyclingListView& list, int i) { return _OnGetItemByIndex(list, i); });
    _isListViewInitialized = true;
    _VerifyAwake();
    _TryToMovePaneForTutorialArrow();
}

void QVPfUIOrderAppPageManageCafeService::OnShowPage() {
    // The base raises the page-shown event first; the cards are then redrawn, as store level,
    // packs or sections may have changed while the page was hidden.
    QVPfUIOrderAppPageBase::OnShowPage();
    _RefreshStoreService();
}

void QVPfUIOrderAppPageManageCafeService::_RefreshStoreService() {
    // The page can be enabled before InitializeWith has built the list, and the flag turns that
    // early refresh into a no-op.
    if (_isListViewInitialized && _listView) _listView->refreshAllShownItems();
}

// Searches only the rows now shown, so a service scrolled out of view gives null.
QVPfUIOrderAppPageManageCafeServiceItem*
QVPfUIOrderAppPageManageCafeService::CardOf(QVStoreServiceType service) const {
    if (!_listView) return nullptr;
    for (engine::ListItemView* view : _listView->shownItems()) {
        auto* card = view->gameObject().getComponent<QVPfUIOrderAppPageManageCafeServiceItem>();
        if (card && card->StoreServiceType() == service) return card;
    }
    return nullptr;
}

engine::ListItemView* QVPfUIOrderAppPageManageCafeService::_OnGetItemByIndex(engine::RecyclingListView& list,
                                                                             int index) {
    if (index < 0 || index >= static_cast<int>(_storeServiceTypes.size())) return nullptr;
    engine::ListItemView* view = list.newListItem(_scrollViewPrefabItemName);
    auto* card = view ? view->gameObject().getComponent<QVPfUIOrderAppPageManageCafeServiceItem>() : nullptr;
    if (!card) return nullptr;
    // The click handler is wired once per view, while the service below is set on every call,
    // because a recycled view may still hold another service.
    if (!view->initialised) {
        view->initialised = true;
        card->OnButtonOpenStoreService = [this](QVPfUIOrderAppPageManageCafeServiceItem* c) {
            _OnButtonOpenStoreService(c);
        };
    }
    card->SetStoreServiceType(_storeServiceTypes[static_cast<std::size_t>(index)]);
    return view;
}

void QVPfUIOrderAppPageManageCafeService::_OnButtonOpenStoreService(
    QVPfUIOrderAppPageManageCafeServiceItem* card) {
    // The service opened and its price land together or not at all.
    const SaveTransaction purchase;
    ArchiveCityDataWrapper* city = services::CityData();
    QVStaticData* tables = orderapp::Tables();
    if (!card || !city || !tables || !tables->StoreService) return;
    const QVStoreServiceType service = card->StoreServiceType();
    // The open button belongs to the not-opened view, shown only while the service is available.
    if (city->GlobalData().StoreService_IsOpened(service)) return;
    const float cost = tables->StoreService->GetOpeningCost(service);
    // Having the exact price is enough: with a cost of 500, savings of 500 pass and leave 0, while
    // 499 brings up the message and changes nothing.
    if (cost > orderapp::SavedMoney()) {
        orderapp::ShowKeyMessage("TextNotEnoughMoney");
        return;
    }
    // Must precede RefreshUI, which reads this flag to swap the cost view for the opened view.
    city->GlobalData().StoreService_SetOpened(service, true);
    card->RefreshUI();
    orderapp::PlayUpgradeEffect(card->GetCenterPosition());
    orderapp::AddMoney(-cost);
    // Spending is reported as a negative earning, so a cost of 500 arrives as the float -500.
    _RaiseCityChanged(QVCityChangeEventType::OrderApp_MoneyEarning, -cost);
    _RaiseCityChanged(QVCityChangeEventType::StoreService_Opened, service);
}

} // namespace game
