/*
 * Carries an order id, an order type and at most one temporary cup for a tray or bag. Cleanup puts
 * all of this back to the starting state, so the object can serve another order. The cup belongs
 * to the carrier from PushTemporaryCup until PopUpTemporaryCup hands it to the caller.
 */
#include "game/map/interactable/ServeTable/QVPfMenuServeCustomerTrayOrBag.h"

#include "engine/core/GameObject.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCupBase.h"

namespace game {

void QVPfMenuServeCustomerTrayOrBag::describe(engine::FieldList<QVPfMenuServeCustomerTrayOrBag>& fields) {
    fields.inherit<QVPfTweenObjectBase>().field("_rendererTray",
                                                &QVPfMenuServeCustomerTrayOrBag::_rendererTray);
}

void QVPfMenuServeCustomerTrayOrBag::_MyAwake() {
    QVPfTweenObjectBase::_MyAwake();
    _VerifyAwake();
}

void QVPfMenuServeCustomerTrayOrBag::_VerifyAwake() {
    if (_IsVerifyAwaked()) return;
    QVPfTweenObjectBase::_VerifyAwake();
}

void QVPfMenuServeCustomerTrayOrBag::Cleanup() {
    QVPfTweenObjectBase::Cleanup();
    _orderID = 0;
    _orderTypeOnTray = QVCustomerOrderType::None;
    // A cup still held here was never collected, so it goes with the carrier.
    if (QVPfCustomerCupBase* cup = _temporaryCup.get()) cup->DestroySelf(0.0f, 0.0f);
    _temporaryCup = nullptr;
    ShowTrayRenderer(true);
}

void QVPfMenuServeCustomerTrayOrBag::ShowTrayRenderer(bool show) {
    if (_rendererTray && _rendererTray->enabled() != show) _rendererTray->setEnabled(show);
}

bool QVPfMenuServeCustomerTrayOrBag::IsTrayRendererShown() const {
    return _rendererTray && _rendererTray->enabled();
}

bool QVPfMenuServeCustomerTrayOrBag::PushTemporaryCup(QVPfCustomerCupBase* cup, float duration) {
    // A second cup is refused, since storing it would lose the reference to the first.
    if (!cup || _temporaryCup) return false;
    _temporaryCup = cup;
    cup->transform().setParent(&transform(), true);
    cup->DO_LocalMove(0.0f, duration, true, glm::vec3(0.0f), false, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return true;
}

QVPfCustomerCupBase* QVPfMenuServeCustomerTrayOrBag::PopUpTemporaryCup(engine::Transform* parent) {
    QVPfCustomerCupBase* cup = _temporaryCup.get();
    // Cleared before the cup is handed over, so a later Cleanup does not destroy it. The result is
    // null when no cup is held.
    _temporaryCup = nullptr;
    if (cup) cup->transform().setParent(parent, true);
    return cup;
}

} // namespace game
