/*
 * Sets the price of a recipe the city owns, or offers a recipe it lacks. ShowDialogBox loads the
 * recipe into the card and the locked view, then _UpdateUILockStatus decides which of them is
 * seen. Confirming checks the price and the energy, stores both in the archive, tells the stock
 * and closes. Acquiring is passed to the opener and leaves the dialog open, so the lock state can
 * be refreshed after the purchase.
 */
#include "game/ui/dialog/QVPfUIQueryRecipePrice.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/dialog/DialogButtons.h"
#include "game/ui/orderapp/OrderAppSupport.h"

namespace game {

void QVPfUIQueryRecipePrice::awake() {
    if (!_pivot || !_rootScale || !_textTitle || !_menuPriceItem) return;
    _menuPriceItem->OnButtonConfirmMenuPrice = boundArgs<QVPfUIOrderAppPageManageMenuPriceItem*>(
        std::function<void(QVPfUIOrderAppPageManageMenuPriceItem*)>(
            [this](QVPfUIOrderAppPageManageMenuPriceItem* card) { _OnButtonConfirmMenuPrice(card); }));
    // The acquire button is bound only when the whole locked view is present.
    if (_rootLocked && _imgeMenuIcon && _textMenuName && _btnAcquire)
        dialog::Bind(*this, _btnAcquire, [this] {
            if (!OnButtonAcquireMenu) return;
            // Called through a copy, since the opener may return the dialog to the pool during the
            // purchase and so empty the member.
            const AcquireHandler acquire = OnButtonAcquireMenu;
            acquire(this, _currentMenuType);
        });
    dialog::BindExitButtons(*this, _btnExit, _btnExitForBorder, [this] { _ProcessExit(false); });
}

void QVPfUIQueryRecipePrice::ShowDialogBox(QVMenuType menu, bool pauseTimer, bool withEffect,
                                           ExitCallback onExit) {
    if (!_menuPriceItem || !onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    _OnExit = std::move(onExit);
    if (pauseTimer) _pause.Begin(engine());
    _currentMenuType = menu;
    _menuPriceItem->SetItemType(menu);
    _UpdateUIMetaData();
    _UpdateUILockStatus();
    _ShowUI(true, withEffect);
}

glm::vec3 QVPfUIQueryRecipePrice::GetCenterPosition() const {
    // Without a centre point the dialog's own position serves.
    return _pointCenter ? _pointCenter->transform().position() : transform().position();
}

void QVPfUIQueryRecipePrice::_UpdateUIMetaData() {
    QVStaticData* tables = orderapp::Tables();
    const auto* row = tables && tables->MenuInfo ? tables->MenuInfo->MenuInfoOf(_currentMenuType) : nullptr;
    if (row && _imgeMenuIcon) _imgeMenuIcon->sprite = orderapp::SpriteNamed(row->MenuIconMain());
    if (_textMenuName && QVLocaleHandler::HasInstance())
        _textMenuName->setText(QVLocaleHandler::Instance().NameOf(_currentMenuType));
    // A recipe with no table row gets an empty price instead of keeping the one from an earlier
    // recipe.
    if (_btnAcquire)
        _btnAcquire->SetMainTitle(row ? AfxGlobal::PriceToString(row->MenuAcquiringPrice, false, true, true)
                                      : "");
}

void QVPfUIQueryRecipePrice::_UpdateUILockStatus() {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!Managers::HasInstance() || !city) return;
    // None counts as unlocked, so the archive is not asked about it; _Cleanup relies on this.
    const bool unlocked =
        _currentMenuType == QVMenuType::None || city->MenuPrice().IsMenuAcquired(_currentMenuType);
    if (_textTitle && QVLocaleHandler::HasInstance())
        _textTitle->setText(unlocked ? QVLocaleHandler::Instance().GetInteractableActionName(
                                           QVInteractableType::QVInteractionType::MenuTag_SetPrice)
                                     : orderapp::Localized("TextUNLOCK"));
    // The editor and the locked view get opposite states, so they are not both shown.
    if (_menuPriceItem) _menuPriceItem->gameObject().setActive(unlocked);
    if (_rootLocked) _rootLocked->gameObject().setActive(!unlocked);
}

void QVPfUIQueryRecipePrice::_OnButtonConfirmMenuPrice(QVPfUIOrderAppPageManageMenuPriceItem* card) {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city || !card) return;
    // A price of zero or less is not stored; the dialog closes and reports no update.
    if (card->CurrentPrice() <= 0.0f) {
        _ProcessExit(false);
        return;
    }
    const int energyPrice = card->CurrentEnergyPrice();
    // A change that costs no energy skips the check. With a cost of 5, a saved 5 passes, while 4
    // shows the message and closes.
    if (energyPrice > 0 && orderapp::SavedEnergy() < energyPrice) {
        orderapp::ShowKeyMessage("TextNotEnoughEnergy");
        _ProcessExit(false);
        return;
    }
    city->MenuPrice().SetPriceOf(card->RecipeType(), card->CurrentPrice(), false);
    // The cost is added to the energy already paid for this recipe, and the same amount is taken
    // from the player's energy below.
    city->MenuPrice().AddPaidEnergyOf(card->RecipeType(), energyPrice, true);
    // The energy event alone: the dialog shows no earning effect.
    if (energyPrice > 0) orderapp::AddEnergy(-energyPrice);
    if (Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxUpgraded();
    QVGameManager* manager = QVGameManager::Instance();
    // Told after the price is stored, so a listener that looks it up finds the new one.
    if (QVGameManagerStock* stock = manager ? manager->Stock() : nullptr)
        stock->NotifyMenuPriceChanged(card->RecipeType());
    _ProcessExit(true);
}

void QVPfUIQueryRecipePrice::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

void QVPfUIQueryRecipePrice::_ProcessExit(bool priceUpdated) {
    _pause.Restore(engine());
    if (_OnExit) {
        const ExitCallback onExit = _OnExit;
        // The recipe and price come from the card even when nothing was stored, so the opener has
        // to look at priceUpdated before using them.
        onExit(priceUpdated, _menuPriceItem ? _menuPriceItem->RecipeType() : QVMenuType::None,
               _menuPriceItem ? _menuPriceItem->CurrentPrice() : 0.0f);
    }
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryRecipePrice::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryRecipePrice::_Cleanup() {
    _pause.Restore(engine());
    dialog::KillTween(_rootScale);
    _OnExit = nullptr;
    OnButtonAcquireMenu = nullptr;
    _currentMenuType = QVMenuType::None;
    _pause.Clear();
    // Runs after the recipe is set to None, which puts the pooled dialog back to the unlocked
    // layout.
    _UpdateUILockStatus();
    _ShowUI(false, false);
}

} // namespace game
