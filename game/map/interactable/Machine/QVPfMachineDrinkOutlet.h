#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/effect/particle/QVPfEffectLiquidDrip.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCupBase.h"

namespace game {

// One tap of the drink machine: where a customer's cup stands, the stream over it and the cup now there.
class QVPfMachineDrinkOutlet : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfMachineDrinkOutlet>& fields) {
        fields.field("_pointCup", &QVPfMachineDrinkOutlet::_pointCup)
            .field("_effectLiquidDrip", &QVPfMachineDrinkOutlet::_effectLiquidDrip);
    }

    // False for no cup or while another cup stands here; the cup is parented to the cup point when set.
    bool PushCup(QVPfCustomerCupBase* cup);
    // The cup reparented under `parent`, and forgotten; null when none stands here.
    QVPfCustomerCupBase* PopupCup(engine::Transform* parent);
    QVPfCustomerCupBase* PeekCup() const { return _cup.get(); }
    void TryToStartFillCustomerCup();
    void TryToStopFillCustomerCup();
    // The cup goes back to the pool and the stream stops.
    void Cleanup();

    QVPfEffectLiquidDrip* LiquidDrip() const { return _effectLiquidDrip.get(); }

private:
    engine::Ref<engine::Transform> _pointCup;
    engine::Ref<QVPfEffectLiquidDrip> _effectLiquidDrip;
    engine::Ref<QVPfCustomerCupBase> _cup;
};

} // namespace game
