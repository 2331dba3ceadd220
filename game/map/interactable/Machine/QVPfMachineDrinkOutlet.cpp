/*
 * Holds one cup at a tap and forwards stream requests to its drip effect, if one is set. The
 * stream does not depend on a cup being present.
 */
#include "game/map/interactable/Machine/QVPfMachineDrinkOutlet.h"

namespace game {

bool QVPfMachineDrinkOutlet::PushCup(QVPfCustomerCupBase* cup) {
    if (!cup || _cup) return false;
    _cup = cup;
    if (_pointCup) cup->transform().setParent(_pointCup.get(), true);
    return true;
}

QVPfCustomerCupBase* QVPfMachineDrinkOutlet::PopupCup(engine::Transform* parent) {
    // Read before the reference is cleared; the cup is then handed on under the new parent.
    QVPfCustomerCupBase* cup = _cup.get();
    _cup = nullptr;
    if (cup) cup->transform().setParent(parent, true);
    return cup;
}

void QVPfMachineDrinkOutlet::TryToStartFillCustomerCup() {
    if (_effectLiquidDrip) _effectLiquidDrip->StartLiquidFlow();
}

void QVPfMachineDrinkOutlet::TryToStopFillCustomerCup() {
    if (_effectLiquidDrip) _effectLiquidDrip->StopLiquidFlow();
}

void QVPfMachineDrinkOutlet::Cleanup() {
    if (_cup) _cup->DestroySelf(0.0f, 0.0f);
    _cup = nullptr;
    TryToStopFillCustomerCup();
}

} // namespace game
