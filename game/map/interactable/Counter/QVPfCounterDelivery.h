#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/datatype/QVDataTypeDeliveryOrderInfo.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"

#include <glm/vec2.hpp>

namespace game {

class QVPfDeliveryBag;
class QVPfDeliveryWaitLine;
class QVPfPosDeviceDelivery;

// The delivery desk: a stand-by dummy customer, the bag line and the delivery man's working point, and a
// device that feeds the delivery order screen instead of taking payments.
class QVPfCounterDelivery : public QVPfCounterBase {
public:
    static void describe(engine::FieldList<QVPfCounterDelivery>& fields);

    void Cleanup() override;

    void DeliveryWaitLine_CreateNewItem(const QVDataTypeDeliveryOrderInfo* order);
    QVPfDeliveryBag* DeliveryWaitLine_PopupDeliveryBag();
    int DeliveryWaitLine_GetDeliveryBagCount() const;
    void DeliveryWaitLine_RefreshLayout();
    engine::Transform* GetDeliveryManPoint() const { return _deliveryManWorkingPoint.get(); }
    bool HasDeliveryOrderInDesk() const { return false; }
    // The store closes: no pending customer or payment, and the dummy customer reset.
    void Notify_OnStoreClosing();

    QVPfPosDeviceDelivery* POSDelivery() const { return _POSDelivery.get(); }
    QVPfDeliveryWaitLine* DeliveryWaitLine() const { return _deliveryWaitLine.get(); }

protected:
    void _MyAwake() override;

private:
    void _ResetDummyCustomer();

    // A component implementing IQVPfNPCCustomerDummy.
    engine::Ref<engine::Component> _dummyCustomer;
    engine::Ref<QVPfDeliveryWaitLine> _deliveryWaitLine;
    engine::Ref<engine::Transform> _deliveryManWorkingPoint;
    // On the template and read by nothing: the delivery sub-manager times automatic orders.
    float _initialDelay = 3.0f;
    glm::vec2 _orderingPeriodRange{5.0f, 7.5f};
    int _maxOrderCount = 5;
    engine::Ref<QVPfPosDeviceDelivery> _POSDelivery;
};

} // namespace game
