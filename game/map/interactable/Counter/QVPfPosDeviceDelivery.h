#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/archive/ArchiveCityDataCustomerWaitingMenu.h"
#include "game/map/interactable/Counter/QVPfPosDeviceBase.h"

namespace game {

class QVPfDeliveryOrderScreen;

// The delivery desk's device: it takes no payments and instead feeds the delivery order screen.
class QVPfPosDeviceDelivery : public QVPfPosDeviceBase {
public:
    static void describe(engine::FieldList<QVPfPosDeviceDelivery>& fields);

    void Cleanup() override {}
    void SetPaymentMethod(QVPaymentType, float, float, engine::Transform*) override { Cleanup(); }
    void SetPaymentCashGiving(float) override {}
    void NotifyPaymentCorrect(bool) override {}
    void NotifyCustomerLeave() override {}

    // Hands the waiting delivery orders to the screen; nothing without one.
    void OrderScreen_SetTotalOrderList(const ArchiveCityDataCustomerWaitingMenu::WaitingList* orders);
    QVPfDeliveryOrderScreen* OrderScreen() const;

private:
    engine::Ref<engine::Component> _orderScreen;
};

} // namespace game
