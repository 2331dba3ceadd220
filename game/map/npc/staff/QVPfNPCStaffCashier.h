#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/map/npc/staff/QVPfNPCStaffBase.h"

#include <cstdint>

namespace game {

class QVPfCounterBase;
class QVPfMenuServeTable;
class QVPfStaffOccupyFacilityBase;

// A cashier: takes payments at the front desk its city save assigns, with the player's own payment
// judgement and always the exact amount, or serves the finished paid orders at the drive-thru or delivery
// pick-up table.
class QVPfNPCStaffCashier : public QVPfNPCStaffBase {
public:
    using QVType = QVInteractableType::QVType;
    enum class _QVCashierStatus : int {
        None = 0,
        GoBackToHome = 1,
        WaitAvailableCounter = 101,
        Checkout_WaitCustomer = 201,
        Checkout_WaitPayFromCustomer = 211,
        Checkout_WaitAutomaticPay = 221,
        Checkout_WaitPaymentComplete = 231,
        MenuServeTable_WaitToStartingServe = 1001,
        MenuServeTable_Serving = 1002,
        MenuServeTable_WaitAfterServing = 1003,
    };

    static constexpr float _durationWaitCustomer = 3.0f;
    static constexpr float _durationAutomaticPay = 4.0f;
    static constexpr float _durationCheckout = 4.0f;
    static constexpr float _durationServeInitialWait = 3.0f;
    static constexpr float _durationServeServingPeriod = 5.0f;
    static constexpr float _durationServeWaitAfterServing = 1.5f;
    static constexpr float _waitCounterPeriod = 1.0f;

    static void describe(engine::FieldList<QVPfNPCStaffCashier>& fields) {
        fields.inherit<QVPfNPCStaffBase>();
    }

    void StartWork() override;
    void StopWork() override { QVPfNPCStaffBase::StopWork(); }
    void YieldToPlayer() override;
    void SetHiringStatus(QVHiringStatus status) override;

    _QVCashierStatus CashierStatus() const { return _cashierStatus; }
    QVPfCounterBase* CurrentCounter() const;
    QVPfMenuServeTable* CurrentMenuServeTable() const;

    void Cleanup() override;

protected:
    void _MyUpdate() override;
    void _OnMoveOnArrival() override;

    void _SetCashierStatus(_QVCashierStatus status);
    // The assigned counter type; None without one.
    QVType _AssignedCounterType() const;
    // The facility the cashier works at for that counter type: the counter itself, or the pick-up table.
    QVPfStaffOccupyFacilityBase* _FindWorkingPlace(QVType counterType) const;
    void _ReleaseWorkingPlace();
    bool _MayLeaveAtClosing() const;
    void _UpdateClosingTime();
    void _UpdateState();
    void _WalkHomeOnTermination();
    void _UpdateWaitAvailableCounter();
    void _UpdateWaitCustomer();
    void _UpdateWaitPayFromCustomer();
    void _UpdateAutomaticPay();
    void _UpdatePaymentComplete();
    void _CompletePayment();
    void _UpdateServing();
    std::uint64_t _ChooseOrderToServe() const;
    bool _ServeOrder(std::uint64_t orderID);
    void _AfterTermination();
    bool _ScaledTimerReached(float period);

    _QVCashierStatus _cashierStatus = _QVCashierStatus::None;
    engine::Ref<engine::Component> _currentCounter;
    float _elapsedForCashier = 0.0f;
    engine::Ref<engine::Component> _currentMenuServeTable;
};

} // namespace game
