/*
 * Runs the page of three service cards, which spend energy or money on clearing empty boxes or on
 * one-time packs. A press reaches a single handler that chooses the purchase by the card's service
 * type. Both purchases open a save transaction, test what can refuse them, change the archive,
 * charge the player, then raise city events and redraw the card. When the stored energy or money
 * is too low, a dialog is asked for and nothing is changed or charged.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageServiceService.h"

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/orderapp/OrderAppSupport.h"

namespace game {

void QVPfUIOrderAppPageServiceService::_MyAwake() {
    QVPfUIOrderAppPageBase::_MyAwake();
    // The cards are wired all together or not at all.
    if (!_cleanupEmptyBox || !_staffPack || !_drivethruPack) return;
    for (Card* card : {_cleanupEmptyBox.get(), _staffPack.get(), _drivethruPack.get()})
        card->OnButtonClicked = [this](Card* c) { _OnButtonOrderAppService(c); };
}

// Empty slots are skipped; null means no card has that type.
QVPfUIOrderAppPageServiceService::Card*
QVPfUIOrderAppPageServiceService::CardOf(QVOrderAppServiceType type) const {
    for (Card* card : {_cleanupEmptyBox.get(), _staffPack.get(), _drivethruPack.get()})
        if (card && card->OrderAppServieType() == type) return card;
    return nullptr;
}

std::vector<DescriptorElement::QVOrderAppServiceType>
QVPfUIOrderAppPageServiceService::_PrepareAllOrderAppServiceTypes() const {
    return DescriptorElement::GetAllOrderAppServiceTypes();
}

void QVPfUIOrderAppPageServiceService::OnShowPage() {
    QVPfUIOrderAppPageBase::OnShowPage();
    _RefreshCards();
}

void QVPfUIOrderAppPageServiceService::InitializeWith(QVTabMenuItemType type) {
    _VerifyAwake();
    // Only the base initialisation is limited to the first call; _VerifyAwake() runs each time.
    if (_listViewInitialized) return;
    _listViewInitialized = true;
    QVPfUIOrderAppPageBase::InitializeWith(type);
}

void QVPfUIOrderAppPageServiceService::_RefreshCards() {
    for (Card* card : {_cleanupEmptyBox.get(), _staffPack.get(), _drivethruPack.get()})
        if (card) card->RefreshUI();
}

void QVPfUIOrderAppPageServiceService::_OnButtonOrderAppService(Card* card) {
    if (!card || card->OrderAppServieType() == QVOrderAppServiceType::None || !Managers::HasInstance() ||
        !services::CityData())
        return;
    switch (card->OrderAppServieType()) {
    case QVOrderAppServiceType::CleanupEmptyBox:
        _HandleOrderAppServiceCleanupEmptyBox(card);
        break;
    // Both packs share one path, since the price and the purchased flag are looked up by type.
    case QVOrderAppServiceType::StaffPack:
    case QVOrderAppServiceType::StoreGrowthPack:
        _HandleOrderAppServiceExpansionPack(card);
        break;
    default:
        break;
    }
}

// Charged in energy only, per box; boxes a staff member carries stay.
void QVPfUIOrderAppPageServiceService::_HandleOrderAppServiceCleanupEmptyBox(Card* card) {
    // The boxes and the shelf cleared land together or not at all.
    const SaveTransaction purchase;
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!Managers::HasInstance() || !tables || !tables->OrderAppService || !city) return;
    const auto empty = city->StockContainerBox().GetContainerBoxes(false, true);
    if (!empty || empty->empty()) return;
    std::vector<std::uint64_t> kept;
    for (std::uint64_t id : *empty)
        if (!QVGameManager::HasInstance() || !QVGameManager::Instance()->ContainerBox_IsHeldByStaff(id))
            kept.push_back(id);
    if (kept.empty()) return;
    const int perBox = tables->OrderAppService->UsageEnergyOf(card->OrderAppServieType());
    // A price of zero or less means the service is not for sale, not that it is free.
    if (perBox <= 0) return;
    // Priced by the boxes really removed: 5 boxes at 2 energy cost 10, so 9 stored energy is
    // refused and 10 is enough.
    const int cost = perBox * static_cast<int>(kept.size());
    if (orderapp::SavedEnergy() < cost) {
        _HandleNotEnoughEnergy(true);
        return;
    }
    bool shelfCleared = false;
    for (std::uint64_t id : kept) {
        city->StockContainerBox().RemoveBox(id, false);
        // The call stands left of the || so that it runs for every box; the other way round, the
        // first success would skip the shelf for the rest.
        shelfCleared = city->BoxShelf().TryToRemoveBoxFromShelf(id, false) || shelfCleared;
    }
    // One save for the whole batch, after the loop; the shelf is saved only if a box came off it.
    city->StockContainerBox().Save();
    if (shelfCleared) city->BoxShelf().Save();
    orderapp::AddEnergy(-cost);
    _RaiseCityChanged(QVCityChangeEventType::OrderApp_EnergyEarning, -cost);
    orderapp::PlayUpgradeEffect(card->GetCenterPosition());
    _RaiseCityChanged(QVCityChangeEventType::Archive_ContainerBoxRemoved, kept);
    card->RefreshUI();
}

// A pack priced in both needs enough of both but is charged its energy only.
void QVPfUIOrderAppPageServiceService::_HandleOrderAppServiceExpansionPack(Card* card) {
    // The pack bought and its price land together or not at all.
    const SaveTransaction purchase;
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    const QVOrderAppServiceType type = card->OrderAppServieType();
    // A pack can be bought once; a second press ends here before any charge.
    if (!tables || !tables->OrderAppService || !Managers::HasInstance() || !city ||
        city->ExpansionPack().IsExpansionPackPurchased(type))
        return;
    const int energy = tables->OrderAppService->UsageEnergyOf(type);
    const float money = tables->OrderAppService->UsageMoneyOf(type);
    if (energy <= 0 && money <= 0.0f) return;
    if (energy > 0 && orderapp::SavedEnergy() < energy) {
        _HandleNotEnoughEnergy(true);
        return;
    }
    // Both prices are tested before the purchase, so a refusal leaves the archive as it was.
    if (money > 0.0f && money > orderapp::SavedMoney()) {
        _HandleNotEnoughEnergy(false);
        return;
    }
    city->ExpansionPack().PurchaseExpansionPack(type, true);
    if (energy > 0) {
        orderapp::AddEnergy(-energy);
        _RaiseCityChanged(QVCityChangeEventType::OrderApp_EnergyEarning, -energy);
    } else {
        orderapp::AddMoney(-money);
        _RaiseCityChanged(QVCityChangeEventType::OrderApp_MoneyEarning, -money);
    }
    orderapp::PlayUpgradeEffect(card->GetCenterPosition());
    _RaiseCityChanged(QVCityChangeEventType::ExpansionPack_Unlocked, type);
    card->RefreshUI();
}

// True is passed for a lack of energy, false for a lack of money.
void QVPfUIOrderAppPageServiceService::_HandleNotEnoughEnergy(bool showEnergy) {
    ObjectPoolManager* pool = orderapp::Pool();
    if (!pool) return;
    auto* item =
        pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUIGuideNotEnoughEnergy, nullptr);
    auto* guide = dynamic_cast<IQVPfUIGuideNotEnoughEnergy*>(item);
    if (!guide) {
        // A pooled object of another kind is given up here, so it does not stay around unused.
        if (item) item->DestroySelf(0.0f, 0.0f);
        return;
    }
    // If the callback gets true, the app is asked to move to its Bank tab; false does nothing
    // further.
    guide->ShowDialogBox(showEnergy, true, boundArgs<bool>(std::function<void(bool)>([this](bool toBank) {
                             if (toBank)
                                 _RaiseCityChanged(QVCityChangeEventType::OrderApp_MoveMainTab,
                                                   QVTabMenuItemType::Bank);
                         })));
}

} // namespace game
