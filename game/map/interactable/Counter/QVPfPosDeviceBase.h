#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "game/datatype/DescriptorElement.h"

namespace game {

// The point-of-sale device a counter drives during a checkout. It decides nothing and books nothing: the
// checkout code of the player or the cashier reads the counter's pending payment and drives it. The base
// does nothing; both guide points are the device itself.
class QVPfPosDeviceBase : public engine::Component {
public:
    using QVPaymentType = DescriptorElement::QVPaymentType;

    static void describe(engine::FieldList<QVPfPosDeviceBase>&) {}

    void awake() final { _MyAwake(); }
    void start() final { _MyStart(); }
    void onDestroy() final { _MyOnDestroy(); }

    virtual void Cleanup() {}
    virtual void SetPaymentMethod(QVPaymentType /*paymentType*/, float /*totalPrice*/, float /*cashReceived*/,
                                  engine::Transform* /*parentOfPayment*/) {}
    virtual void SetPaymentCashGiving(float /*amount*/) {}
    virtual void NotifyPaymentCorrect(bool /*byPlayer*/) {}
    virtual void NotifyCustomerLeave() {}
    virtual void ShowMoneyGuide_Total(bool /*show*/) {}
    virtual void ShowMoneyGuide_Change(bool /*show*/) {}
    virtual engine::Transform* GetMoneyGuidePoint_Total() { return &transform(); }
    virtual engine::Transform* GetMoneyGuidePoint_Change() { return &transform(); }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnDestroy() {}
};

} // namespace game
