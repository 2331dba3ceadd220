/*
 * Lets the player earn money or energy by watching rewarded videos, started from a shop tile or
 * from one of two dedicated buttons. Both routes meet in _ProcessRewardADItem, which disables the
 * buttons and asks Managers to show the video. The result returns to _OnRewardADComplete, which
 * enables the buttons again and, if the video succeeded and was completed, shows a message, adds
 * the fixed amount and raises a city-change event.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageBankBank.h"

#include "engine/text/TextFormat.h"
#include "game/config/Define.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/ui/orderapp/OrderAppSupport.h"

namespace game {

void QVPfUIOrderAppPageBankBank::_MyAwake() {
    QVPfUIOrderAppPageBase::_MyAwake();
    // All four references are needed: if one is missing, neither the shop nor the buttons are
    // connected.
    if (!_shop || !_rootADButtons || !_btnADItemFreeCash || !_btnADItemFreeEnergy) return;
    for (QVPfUIStoreADItemButton* button : {_btnADItemFreeCash.get(), _btnADItemFreeEnergy.get()})
        button->OnButtonClicked = [this](QVPfUIStoreADItemButton* b) { _OnButtonADFreeItem(b); };
    _shop->OnShopItemButtonCliced = [this](QVPfUIWindowShopButton* tile) { _OnShopItemButtonClicked(tile); };
    _shop->ShowObject(true, false);
    // The dedicated buttons are wired but their root is hidden, which leaves the shop's tiles as
    // the visible way in.
    _rootADButtons->gameObject().setActive(false);
}

void QVPfUIOrderAppPageBankBank::_OnShopItemButtonClicked(QVPfUIWindowShopButton* tile) {
    if (!tile) return;
    // Only the two rewarded-video tiles are handled; other shop items pass through without effect.
    if (tile->ShopItemType == DescriptorElement::QVShopItem::EnergyPackRV)
        _ProcessRewardADItem(QVRewardADType::FreeEnergyInBank, {});
    else if (tile->ShopItemType == DescriptorElement::QVShopItem::MoneyPackRV)
        _ProcessRewardADItem(QVRewardADType::FreeMoneyInBank, {});
}

void QVPfUIOrderAppPageBankBank::_OnButtonADFreeItem(QVPfUIStoreADItemButton* button) {
    if (button && button->RewardType() != QVRewardADType::None)
        _ProcessRewardADItem(button->RewardType(), {});
}

void QVPfUIOrderAppPageBankBank::_EnableButtons(bool enabled) {
    if (_btnADItemFreeCash) _btnADItemFreeCash->SetEnabled(enabled);
    if (_btnADItemFreeEnergy) _btnADItemFreeEnergy->SetEnabled(enabled);
}

void QVPfUIOrderAppPageBankBank::_ProcessRewardADItem(QVRewardADType rewardType, std::any rewardValue) {
    // Checked before the buttons are disabled, because no callback would follow to enable them
    // again.
    if (rewardType == QVRewardADType::None || !Managers::HasInstance()) return;
    _EnableButtons(false);
    Managers::Instance()->ShowRewardADWrapper(
        rewardType, std::move(rewardValue),
        boundArgs<bool, bool, QVRewardADType, std::any>(
            std::function<void(bool, bool, QVRewardADType, std::any)>(
                [this](bool success, bool complete, QVRewardADType type, std::any) {
                    _OnRewardADComplete(success, complete, type);
                })));
}

void QVPfUIOrderAppPageBankBank::_OnRewardADComplete(bool success, bool complete, QVRewardADType rewardType) {
    // Comes before the checks so that a failed or abandoned video also gives the buttons back.
    _EnableButtons(true);
    // Both flags must be true: a video that was shown but not finished pays nothing.
    if (!success || !complete || !Managers::HasInstance()) return;
    const engine::DecimalMode mode = engine::DecimalMode::Locale;
    if (rewardType == QVRewardADType::FreeEnergyInBank) {
        const std::string format = orderapp::Localized("MessageObtainedEnergyFormat");
        // The search for "{0" also accepts a placeholder with a format, such as {0:N0}. A text
        // without one only loses the message; the reward is still added.
        if (format.find("{0") != std::string::npos)
            Managers::Instance()->UtilShowInformMessage(
                engine::formatText(mode, format, {Define::RV_FreeEnergyInBank}));
        orderapp::AddEnergy(Define::RV_FreeEnergyInBank);
        // Raised after the amount is added, so listeners that read the balance see the new value.
        _RaiseCityChanged(QVCityChangeEventType::OrderApp_EnergyEarning, Define::RV_FreeEnergyInBank);
    } else if (rewardType == QVRewardADType::FreeMoneyInBank) {
        const std::string format = orderapp::Localized("MessageObtainedCashFormat");
        // The cash amount is turned into price text first, while the energy amount above goes into
        // the format as a number.
        if (format.find("{0") != std::string::npos)
            Managers::Instance()->UtilShowInformMessage(engine::formatText(
                mode, format, {AfxGlobal::PriceToString(Define::RV_FreeCashInBank, false, true, true)}));
        orderapp::AddMoney(Define::RV_FreeCashInBank);
        _RaiseCityChanged(QVCityChangeEventType::OrderApp_MoneyEarning, Define::RV_FreeCashInBank);
    }
}

} // namespace game
