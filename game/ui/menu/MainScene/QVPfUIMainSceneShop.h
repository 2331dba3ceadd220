#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/framework/ads/QVRewardElement.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneUIBase.h"
#include "game/ui/orderapp/QVPfUIWindowShop.h"

#include <any>

namespace game {

// The Shop panel: two rewarded-video tiles, each granting a currency once per 60 minutes. The money-pack
// tile credits gems and the energy-pack tile credits money.
class QVPfUIMainSceneShop : public QVPfUIMainSceneUIBase {
public:
    using QVRewardADType = QVRewardElement::QVRewardADType;

    static void describe(engine::FieldList<QVPfUIMainSceneShop>& fields) {
        fields.inherit<QVPfUIMainSceneUIBase>().field("_shop", &QVPfUIMainSceneShop::_shop);
    }

    void _OnShopItemRVClicked(DescriptorElement::QVShopItem shopItem);
    void _HandleMoneyPackRV();
    void _HandleEnergyPackRV();
    void _OnRewardVideoComplete(bool bSuccess, bool bComplete, QVRewardADType adType, std::any rewardValue);
    virtual void RefreshUIShop();

protected:
    void _MyAwake() override;
    // The advert purposes of the two tiles.
    virtual QVRewardADType _MoneyPackADType() const { return QVRewardADType::FreeMoneyInBank; }
    virtual QVRewardADType _EnergyPackADType() const { return QVRewardADType::FreeEnergyInBank; }

    engine::Ref<QVPfUIWindowShop> _shop;

private:
    void _ShowRewardAD(QVRewardADType adType, std::any rewardValue);
    void _GrantCoins(const std::any& rewardValue);
    void _GrantGolds(const std::any& rewardValue);
};

} // namespace game
