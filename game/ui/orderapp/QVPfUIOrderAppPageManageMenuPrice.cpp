/*
 * Builds the list of owned recipes, spreads it over rows of cards and stores the prices the player
 * confirms. InitializeWith has to run before RefreshMenuPriceList has any effect, and both rebuild
 * the same recipe vector that the row callback indexes. A confirm tap travels from card to row to
 * _OnButtonConfirm, which checks the energy, writes to the city data, raises the change events and
 * then brings the card up to date.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPrice.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPriceItemList.h"

namespace game {

std::optional<std::vector<QVInteractableType::QVMenuType>>
QVPfUIOrderAppPageManageMenuPrice::_PrepareAllMenuPriceTypes() {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return std::nullopt;
    std::vector<QVMenuType> owned;
    for (QVMenuType menu : QVInteractableType::GetAllMenuTypes())
        if (city->MenuPrice().IsMenuAcquired(menu)) owned.push_back(menu);
    // Having no recipe is reported like missing city data. InitializeWith turns that into an empty
    // list, while a refresh stops there.
    if (owned.empty()) return std::nullopt;
    return owned;
}

int QVPfUIOrderAppPageManageMenuPrice::_ScrollItemCount() const {
    constexpr std::size_t cards = 3;
    // Rounds up so that a partly filled last row is counted: 7 recipes give (7 + 2) / 3 = 3 rows,
    // 6 give 2 and none give 0.
    return static_cast<int>((_recipeTypes.size() + cards - 1) / cards);
}

void QVPfUIOrderAppPageManageMenuPrice::InitializeWith(QVTabMenuItemType) {
    _VerifyAwake();
    if (!_listViewRecipe) return;
    _recipeTypes = _PrepareAllMenuPriceTypes().value_or(std::vector<QVMenuType>());
    // The template is set up under the name that _OnGetItemByIndex requests, so this has to come
    // before the list is initialised.
    orderapp::EnsureRowTemplate(*_listViewRecipe, _scrollViewPrefabItemName);
    _listViewRecipe->initListView(_ScrollItemCount(), [this](engine::RecyclingListView& list, int row) {
        return _OnGetItemByIndex(list, row);
    });
    _listViewInitialized = true;
    _VerifyAwake();
    _TryToMovePaneForTutorialArrow();
}

void QVPfUIOrderAppPageManageMenuPrice::OnShowPage() {
    QVPfUIOrderAppPageBase::OnShowPage();
    RefreshMenuPriceList();
}

void QVPfUIOrderAppPageManageMenuPrice::RefreshMenuPriceList() {
    // onEnable may call this before InitializeWith or after Cleanup; the flag makes such calls
    // harmless no-ops.
    if (!_listViewInitialized || !_listViewRecipe) return;
    auto owned = _PrepareAllMenuPriceTypes();
    // An empty rebuild keeps the list shown before.
    if (!owned) return;
    _recipeTypes = std::move(*owned);
    _listViewRecipe->setListItemCount(_ScrollItemCount(), true);
    _listViewRecipe->refreshAllShownItems();
}

engine::ListItemView* QVPfUIOrderAppPageManageMenuPrice::_OnGetItemByIndex(engine::RecyclingListView& list,
                                                                           int rowIndex) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(_recipeTypes.size())) return nullptr;
    engine::ListItemView* view = list.newListItem(_scrollViewPrefabItemName);
    auto* row = view ? view->gameObject().getComponent<QVPfUIOrderAppPageManageMenuPriceItemList>() : nullptr;
    if (!row) return nullptr;
    // Row views are reused, so the callback is attached only the first time a view is handed out.
    if (!view->initialised) {
        view->initialised = true;
        row->OnButtonConfirmMenuPrice = [this](QVPfUIOrderAppPageManageMenuPriceItem* card) {
            _OnButtonConfirm(card);
        };
    }
    const int cards = row->GetItemCount();
    for (int k = 0; k < cards; ++k) {
        // Flattens row and column into one index. With three cards, row 2 and k = 0 give 6, the
        // last of 7 recipes; k = 1 gives 7, which is outside, so that card is hidden.
        const std::size_t at = static_cast<std::size_t>(rowIndex * cards + k);
        const bool inside = at < _recipeTypes.size();
        // Cards inside the range are switched on explicitly, as a reused row may have had them
        // hidden.
        row->ShowItemAt(k, inside);
        if (inside) row->SetItemTypeAt(k, _recipeTypes[at]);
    }
    return view;
}

void QVPfUIOrderAppPageManageMenuPrice::_OnButtonConfirm(QVPfUIOrderAppPageManageMenuPriceItem* card) {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!card || card->RecipeType() == QVMenuType::None || !city || card->CurrentPrice() <= 0.0f) return;
    const QVMenuType menu = card->RecipeType();
    // Copied now because RefreshUI below recalculates the card's energy price, while the charge
    // and the event need the value the player confirmed.
    const int energyPrice = card->CurrentEnergyPrice();
    // This test stands before any write, so a refusal leaves the stored price and the energy
    // untouched and the card keeps the chosen price.
    if (energyPrice > 0 && orderapp::SavedEnergy() < energyPrice) {
        orderapp::ShowKeyMessage("TextNotEnoughEnergy");
        return;
    }
    city->MenuPrice().SetPriceOf(menu, card->CurrentPrice(), false);
    city->MenuPrice().AddPaidEnergyOf(menu, energyPrice, true);
    if (energyPrice > 0) {
        orderapp::AddEnergy(-energyPrice);
        _RaiseCityChanged(QVCityChangeEventType::OrderApp_EnergyEarning, -energyPrice);
    }
    // Raised after the new price is stored, so a listener that reads the price gets the new one.
    _RaiseCityChanged(QVCityChangeEventType::Store_RecipePriceChanged, menu);
    card->RefreshUI();
    // RefreshUI does not move the baseline price. Without this call the confirm button would stay
    // enabled for a price that is already stored.
    card->ResetForConfirmButton();
    orderapp::PlayUpgradeEffect(card->GetCenterPosition());
}

} // namespace game
