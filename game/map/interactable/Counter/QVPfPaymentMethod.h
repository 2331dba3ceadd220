#pragma once

#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/datatype/DescriptorElement.h"
#include "game/map/interactable/QVPfInteractableTappableObject.h"

namespace game {

// The card or bill a customer holds out at the counter; the player taps it once to begin the checkout.
// It is shown and hidden only through Show/HidePaymentMethod, and its body never falls.
class QVPfPaymentMethod : public QVPfInteractableTappableObject {
public:
    using QVPaymentType = DescriptorElement::QVPaymentType;

    static void describe(engine::FieldList<QVPfPaymentMethod>& fields);

    void ShowObject(bool /*bShow*/, bool /*withEffect*/) override {}
    void Cleanup() override;
    void EnableGravity(bool enable) override;

    void SetPaymentMethod(QVPaymentType type);
    QVPaymentType GetPaymentMethod() const { return _paymentType; }
    QVPaymentType PaymentType() const { return _paymentType; }
    void ShowPaymentMethod() { _SetShown(true); }
    void HidePaymentMethod() { _SetShown(false); }
    bool IsPaymentMethodTapped() const { return _isPaymentMethodClicked; }
    // The cashier's checkout: tapped, without the sound.
    void ForceTap() { _isPaymentMethodClicked = true; }
    engine::Transform* GetTutorialHandPoint() { return &transform(); }

protected:
    void _MyAwake() override;
    void _MyStart() override { QVPfInteractableTappableObject::_MyStart(); }
    void _OnTapObject() override;

private:
    void _UpdateLook();
    void _SetShown(bool shown);

    engine::Ref<engine::Transform> _rootCredit;
    engine::Ref<engine::Transform> _rootCash;
    engine::Ref<engine::Transform> _pivot;
    QVPaymentType _paymentType = QVPaymentType::CreditCard;
    bool _isPaymentMethodClicked = false;
};

} // namespace game
