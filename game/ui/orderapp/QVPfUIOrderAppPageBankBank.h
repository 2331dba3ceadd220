/*
 * Declares the bank page, which joins a shop window and two video buttons to one reward flow.
 * Entry points differ only in how they find the reward type; the outcome is handled in one private
 * method. The amounts are fixed constants, not values taken from the tile or button.
 */
#pragma once

#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"
#include "game/ui/orderapp/QVPfUIStoreADItemButton.h"
#include "game/ui/orderapp/QVPfUIWindowShop.h"

#include <any>

namespace game {

// The bank page: a rewarded video gives a fixed amount of money or energy, as often as the player likes.
class QVPfUIOrderAppPageBankBank : public QVPfUIOrderAppPageBase {
public:
    using QVRewardADType = QVRewardElement::QVRewardADType;

    static void describe(engine::FieldList<QVPfUIOrderAppPageBankBank>& fields) {
        using T = QVPfUIOrderAppPageBankBank;
        fields.inherit<QVPfUIOrderAppPageBase>()
            .field("_shop", &T::_shop)
            .field("_rootADButtons", &T::_rootADButtons)
            .field("_btnADItemFreeCash", &T::_btnADItemFreeCash)
            .field("_btnADItemFreeEnergy", &T::_btnADItemFreeEnergy);
    }

    QVPfUIWindowShop* Shop() const { return _shop.get(); }
    QVPfUIStoreADItemButton* ButtonFreeCash() const { return _btnADItemFreeCash.get(); }
    QVPfUIStoreADItemButton* ButtonFreeEnergy() const { return _btnADItemFreeEnergy.get(); }

    void _OnShopItemButtonClicked(QVPfUIWindowShopButton* tile);
    void _OnButtonADFreeItem(QVPfUIStoreADItemButton* button);
    // Starts the same flow for a caller that already knows the reward type. The value is handed to
    // the video call but does not affect the amount paid.
    void _OnButtonClickRVItem(QVRewardADType rewardType, std::any rewardValue) {
        _ProcessRewardADItem(rewardType, std::move(rewardValue));
    }
    // Covers only the two dedicated buttons; the shop's tiles are not switched by it.
    void _EnableButtons(bool enabled);

protected:
    void _MyAwake() override;

private:
    void _ProcessRewardADItem(QVRewardADType rewardType, std::any rewardValue);
    // Called with the reward type reported by the video callback, which decides between energy and
    // money.
    void _OnRewardADComplete(bool success, bool complete, QVRewardADType rewardType);

    engine::Ref<QVPfUIWindowShop> _shop;
    engine::Ref<engine::Transform> _rootADButtons;
    engine::Ref<QVPfUIStoreADItemButton> _btnADItemFreeCash;
    engine::Ref<QVPfUIStoreADItemButton> _btnADItemFreeEnergy;
};

} // namespace game
