/*
 * Fills a recycled list with one card per staff member of the page's role and carries out what the
 * cards ask for. InitializeWith() has to set up the list before refreshes have an effect. A press
 * on a card comes back through the callbacks set in _OnGetItemByIndex(); the handler checks the
 * request against the tables and the city archive, changes the archive and the energy or money
 * balance, redraws, and raises an event. Permanent and temporary hires cost energy, training costs
 * money, and ad hires finish later in a callback.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffBase.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffItem.h"

namespace game {

// Returns a reference, so the empty list for other tabs is a static that outlives the call.
const std::vector<DescriptorElement::QVStaffType>&
QVPfUIOrderAppPageStaffBase::StaffTypesOf(QVTabMenuItemType tab) {
    static const std::vector<QVStaffType> none;
    switch (tab) {
    case QVTabMenuItemType::Staff_Cashier:
        return DescriptorElement::GetAllStaffTypeCashier();
    case QVTabMenuItemType::Staff_Chef:
        return DescriptorElement::GetAllStaffTypeChef();
    case QVTabMenuItemType::Staff_StockClerk:
        return DescriptorElement::GetAllStaffTypeStockClerk();
    case QVTabMenuItemType::Staff_Busser:
        return DescriptorElement::GetAllStaffTypeBusser();
    default:
        return none;
    }
}

void QVPfUIOrderAppPageStaffBase::InitializeWith(QVTabMenuItemType type) {
    _VerifyAwake();
    if (!_listView) return;
    // The rows come from the page's own _tabpageType; the type argument is only handed on to the
    // base class.
    _allStaffTypes = StaffTypesOf(_tabpageType);
    // With no staff to show, the list is left untouched and _isListViewInitialized stays as it
    // was, so refreshes do not reach a list without a row source.
    if (_allStaffTypes.empty()) return;
    // The row template has to be in place before initListView(), because the callback asks the
    // list for rows by this name.
    orderapp::EnsureRowTemplate(*_listView, _scrollViewPrefabItemName);
    _listView->initListView(
        static_cast<int>(_allStaffTypes.size()),
        [this](engine::RecyclingListView& list, int i) { return _OnGetItemByIndex(list, i); });
    _isListViewInitialized = true;
    QVPfUIOrderAppPageBase::InitializeWith(type);
}

void QVPfUIOrderAppPageStaffBase::OnShowPage() {
    QVPfUIOrderAppPageBase::OnShowPage();
    _RefreshStaffInfo();
}

void QVPfUIOrderAppPageStaffBase::_RefreshStaffInfo() {
    // Enabling or showing the page may come before InitializeWith(), so the flag is checked as
    // well as the list.
    if (_isListViewInitialized && _listView) _listView->refreshAllShownItems();
}

// Searches only the rows on display. A staff member scrolled out of view gives null even though
// they belong to this page.
QVPfUIOrderAppPageStaffItem* QVPfUIOrderAppPageStaffBase::CardOf(QVStaffType staff) const {
    if (!_listView) return nullptr;
    for (engine::ListItemView* view : _listView->shownItems()) {
        auto* card = view->gameObject().getComponent<QVPfUIOrderAppPageStaffItem>();
        if (card && card->StaffType() == staff) return card;
    }
    return nullptr;
}

engine::ListItemView* QVPfUIOrderAppPageStaffBase::_OnGetItemByIndex(engine::RecyclingListView& list,
                                                                     int index) {
    if (index < 0 || index >= static_cast<int>(_allStaffTypes.size())) return nullptr;
    engine::ListItemView* view = list.newListItem(_scrollViewPrefabItemName);
    auto* card = view ? view->gameObject().getComponent<QVPfUIOrderAppPageStaffItem>() : nullptr;
    if (!card) return nullptr;
    // Rows are reused, so the callbacks are set once per view. They capture only the page and
    // receive the card as an argument, which keeps them right when the row later shows someone
    // else.
    if (!view->initialised) {
        view->initialised = true;
        card->OnButtonHirePermanantly = [this](QVPfUIOrderAppPageStaffItem* c) {
            _OnButtonHirePermanantly(c);
        };
        card->OnButtonHireTemporarily = [this](QVPfUIOrderAppPageStaffItem* c, QVItemPurchaseMethod method) {
            _OnButtonHireTemoprarily(c, method);
        };
        card->OnButtonUpgrade = [this](QVPfUIOrderAppPageStaffItem* c) { _OnButtonUpgrade(c); };
        card->OnButtonChangeWorkPlace = [this](QVPfUIOrderAppPageStaffItem* c) {
            _OnButtonChangeWorkPlace(c);
        };
    }
    // Runs for every request, new row or reused, since a reused row still carries the previous
    // staff member. It also redraws the card.
    card->SetStaffType(_allStaffTypes[static_cast<std::size_t>(index)]);
    return view;
}

void QVPfUIOrderAppPageStaffBase::_OnButtonHirePermanantly(QVPfUIOrderAppPageStaffItem* card) {
    // The hire and its price land together or not at all.
    const SaveTransaction purchase;
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!card || card->StaffType() == QVStaffType::None || !tables || !tables->StaffInfo ||
        !Managers::HasInstance() || !city)
        return;
    const QVStaffType staff = card->StaffType();
    // Only a permanent hire stops here; someone working temporarily can still be hired for good.
    if (city->Staff().IsStaffHiredPermanantly(staff)) return;
    const int price = tables->StaffInfo->PermanantHirePriceOf(staff);
    // A balance equal to the price is enough: 50 energy pays for a price of 50, 49 opens the
    // guide.
    if (orderapp::SavedEnergy() < price) {
        _HandleNotEnoughEnergy();
        return;
    }
    // The hire is saved before the energy is spent.
    city->Staff().HireStaffPermanantly(staff, true);
    _RefreshStaffInfo();
    orderapp::PlayUpgradeEffect(card->GetCenterPosition());
    orderapp::AddEnergy(-price);
    // The event carries the change as a negative amount, -50 for a price of 50. A free hire
    // changes no balance and raises no energy event.
    if (price > 0) _RaiseCityChanged(QVCityChangeEventType::OrderApp_EnergyEarning, -price);
    _RaiseCityChanged(QVCityChangeEventType::Store_StaffHiredPermantly, staff);
}

// Energy and free hires are completed at once. An ad hire only starts the video here and is
// completed in the callback.
void QVPfUIOrderAppPageStaffBase::_OnButtonHireTemoprarily(QVPfUIOrderAppPageStaffItem* card,
                                                           QVItemPurchaseMethod method) {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!card || card->StaffType() == QVStaffType::None || !Managers::HasInstance() || !city) return;
    const QVStaffType staff = card->StaffType();
    // Someone already hired leaves before an ad is shown or energy is taken.
    if (city->Staff().IsStaffHired(staff)) return;
    if (method != QVItemPurchaseMethod::ByAD) {
        _ProcessHireStaffTemporarily(*city, staff, card, method);
        return;
    }
    // The video ends after this method has returned, so the card is held through a Ref. If that
    // Ref yields null by then, _ProcessHireStaffTemporarily() returns false and nothing is hired.
    engine::Ref<QVPfUIOrderAppPageStaffItem> cardRef(card);
    Managers::Instance()->ShowRewardADWrapper(
        QVRewardElement::QVRewardADType::HireStaff, staff,
        boundArgs<bool, bool, QVRewardElement::QVRewardADType, std::any>(
            RewardADCallback([this, city, cardRef](bool success, bool complete,
                                                   QVRewardElement::QVRewardADType type, std::any value) {
                // Either flag is enough, so complete without success still earns the hire. Neither
                // flag, or a reward of another type, ends it.
                if (!(success || complete) || type != QVRewardElement::QVRewardADType::HireStaff) return;
                // The staff member is taken from the value the ad hands back, not from the card,
                // which may be showing someone else by now. A value that holds no staff type
                // becomes None and is dropped.
                const QVStaffType hired = orderapp::ParamOr<QVStaffType>(value, QVStaffType::None);
                if (hired == QVStaffType::None) return;
                // A hire after a video counts as a free hire.
                _ProcessHireStaffTemporarily(*city, hired, cardRef.get(), QVItemPurchaseMethod::Free);
            })));
}

// Shared by the direct and the ad path. It returns false before any change when an argument is
// unusable or the energy falls short, and true once the hire is made.
bool QVPfUIOrderAppPageStaffBase::_ProcessHireStaffTemporarily(ArchiveCityDataWrapper& city,
                                                               QVStaffType staff,
                                                               QVPfUIOrderAppPageStaffItem* card,
                                                               QVItemPurchaseMethod method) {
    // The hire and its price land together or not at all.
    const SaveTransaction purchase;
    QVStaticData* tables = orderapp::Tables();
    if (staff == QVStaffType::None || !card || !Managers::HasInstance()) return false;
    // Only Free skips the payment. ByAD never gets this far, as the ad callback passes Free
    // instead.
    const bool free = method == QVItemPurchaseMethod::Free;
    if (!free) {
        const int price = tables && tables->StaffInfo ? tables->StaffInfo->TemporaryHirePriceOf(staff) : 0;
        if (orderapp::SavedEnergy() < price) {
            _HandleNotEnoughEnergy();
            return false;
        }
        orderapp::AddEnergy(-price);
        if (price > 0) _RaiseCityChanged(QVCityChangeEventType::OrderApp_EnergyEarning, -price);
    }
    city.Staff().HireStaffTemporarily(staff, free, true);
    // The redraw has to follow the hire, because the cards read the archive to choose their
    // buttons.
    _RefreshStaffInfo();
    orderapp::PlayUpgradeEffect(card->GetCenterPosition());
    _RaiseCityChanged(QVCityChangeEventType::Store_StaffHiredTemporarily, staff);
    return true;
}

// Training is paid from the money balance, not from energy, so a shortfall shows a short message
// instead of the energy guide.
void QVPfUIOrderAppPageStaffBase::_OnButtonUpgrade(QVPfUIOrderAppPageStaffItem* card) {
    // The upgrade and its price land together or not at all.
    const SaveTransaction purchase;
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!card || card->StaffType() == QVStaffType::None || !Managers::HasInstance() || !tables ||
        !tables->StaffInfo || !city)
        return;
    const QVStaffType staff = card->StaffType();
    const int level = city->Staff().GetStaffLevel(staff);
    if (level >= tables->StaffInfo->GetMaxUpgradeLevelOf(staff)) return;
    // The table is read for the level being bought: going from level 2 to 3 costs the price stored
    // for 3. The maximum check above keeps level + 1 within the staff member's range.
    const float price = tables->StaffInfo->UpgradingPriceOf(staff, level + 1);
    if (price > orderapp::SavedMoney()) {
        orderapp::ShowKeyMessage("TextNotEnoughMoney");
        return;
    }
    city->Staff().UpgradeStaffLevelOf(staff, true);
    // Only this card changes, so it is redrawn alone rather than with the whole list.
    card->RefreshUI();
    orderapp::PlayUpgradeEffect(card->GetCenterPosition());
    orderapp::AddMoney(-price);
    // level was read before the upgrade, so level + 1 is the level just reached.
    _RaiseCityChanged(QVCityChangeEventType::Store_StaffUpgraded, staff, level + 1);
}

void QVPfUIOrderAppPageStaffBase::_OnButtonChangeWorkPlace(QVPfUIOrderAppPageStaffItem* card) {
    ObjectPoolManager* pool = orderapp::Pool();
    if (!card || !pool) return;
    auto* item =
        pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUIQueryStaffWorkstation, nullptr);
    auto* chooser = dynamic_cast<IQVPfUIQueryStaffWorkstation*>(item);
    // An item of the wrong kind has already been taken from the pool, so it is destroyed here
    // rather than left on screen.
    if (!chooser) {
        if (item) item->DestroySelf(0.0f, 0.0f);
        return;
    }
    const QVStaffType staff = card->StaffType();
    // The staff type is copied into the callback because the row may be reused while the dialog is
    // open. A counter means a cashier was moved; otherwise a non-zero machine id means a chef was.
    // With neither, no event is raised, but the cards are redrawn all the same.
    chooser->ShowDialogBox(
        staff, false, true,
        boundArgs<QVInteractableType::QVType, std::uint64_t>(IQVPfUIQueryStaffWorkstation::ExitCallback(
            [this, staff](QVInteractableType::QVType counter, std::uint64_t machineId) {
                if (QVInteractableType::IsTypeCounter(counter))
                    _RaiseCityChanged(QVCityChangeEventType::Cashier_ChangeWorkPlace, staff, counter);
                else if (machineId != 0)
                    _RaiseCityChanged(QVCityChangeEventType::Chef_ChangeWorkPlace, staff, machineId);
                _RefreshStaffInfo();
            })));
}

// Explains the shortage and offers a way to the bank. The tab changes only if the dialog reports
// true; closing it otherwise leaves the player on this page.
void QVPfUIOrderAppPageStaffBase::_HandleNotEnoughEnergy() {
    ObjectPoolManager* pool = orderapp::Pool();
    if (!pool) return;
    auto* item =
        pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUIGuideNotEnoughEnergy, nullptr);
    auto* guide = dynamic_cast<IQVPfUIGuideNotEnoughEnergy*>(item);
    if (!guide) {
        if (item) item->DestroySelf(0.0f, 0.0f);
        return;
    }
    guide->SetReasonText(orderapp::Localized("MessageNoEnergyReasonHire"));
    guide->ShowDialogBox(true, true, boundArgs<bool>(std::function<void(bool)>([this](bool toBank) {
                             if (toBank)
                                 _RaiseCityChanged(QVCityChangeEventType::OrderApp_MoveMainTab,
                                                   QVTabMenuItemType::Bank);
                         })));
}

} // namespace game
