#pragma once

#include "game/ui/menu/MainScene/QVPfUIMainSceneShop.h"

namespace game {

// The sample of the Shop panel: the same tiles, paid with the pack videos' own advert purposes.
class QVPfUIMainSceneShopSample : public QVPfUIMainSceneShop {
public:
    static void describe(engine::FieldList<QVPfUIMainSceneShopSample>& fields) {
        fields.inherit<QVPfUIMainSceneShop>();
    }

    void RefreshUIShop() override {}

protected:
    void _MyAwake() override {}
    QVRewardADType _MoneyPackADType() const override { return QVRewardADType::MoneyPackInRV; }
    QVRewardADType _EnergyPackADType() const override { return QVRewardADType::EnergyPackInRV; }
};

} // namespace game
