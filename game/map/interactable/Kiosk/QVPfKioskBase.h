#pragma once

#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"

namespace game {

// A self-order terminal: a counter nobody occupies. It asks its registered customer to pay by card after a
// wait, completes the payment after another, and books, records and files the order like a checkout at a
// counter, without a device, change or counter tip.
class QVPfKioskBase : public QVPfCounterBase {
public:
    enum class _QVCheckoutSimulationStatus : int { None = 0, WaitCustomer = 1, WaitCheckoutComplete = 2 };

    // How long the kiosk idles after a reset before it takes customers.
    static constexpr float kIdleBeforeWaiting = 1.0f;
    // With the front pick-up table full, the request is tried again this much later.
    static constexpr float kRetryDelay = 2.0f;

    static void describe(engine::FieldList<QVPfKioskBase>& fields);

    void update() override;
    void Cleanup() override;
    bool CanPlayerOrStaffOccupy() const override { return false; }

    bool TipBox_HasTipBox() const override { return false; }
    void TipBox_Show(bool) override {}
    void TipBox_SetCurrentTip(float) override {}
    void TipBox_SetMaxTip(float) override {}
    void TipBox_AddTip(float, engine::Transform*, bool) override {}
    QVType TipBox_GetConnectedCounter() const override { return QVType::None; }
    bool TipBox_IsValid() const override { return false; }

    _QVCheckoutSimulationStatus CheckoutSimulationStatus() const { return _checkoutSimulationStatus; }
    float Elapsed() const { return _elapsed; }

protected:
    virtual void _MyUpdate() {}
    void _TransitSimulationStatusTo(_QVCheckoutSimulationStatus status) {
        _checkoutSimulationStatus = status;
    }

private:
    void _UpdateCheckoutSimulation(float deltaTime);
    void _UpdateWaitCustomer(float deltaTime);
    void _TryToRequestPayment();
    void _OnPaymentComplete(float total);
    void _BackToWaitCustomer();

    float _durationToRequestCheckout = 1.0f;
    float _durationToCompleteCheckout = 5.0f;
    float _elapsed = 0.0f;
    _QVCheckoutSimulationStatus _checkoutSimulationStatus = _QVCheckoutSimulationStatus::None;
};

} // namespace game
