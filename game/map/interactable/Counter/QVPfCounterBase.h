#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/datatype/DescriptorElement.h"
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"
#include "game/map/store/StoreFixtureServices.h"

#include <glm/vec2.hpp>

#include <vector>

namespace game {

class IQVPfNPCCustomer;
class IQVPfNPCCustomerAtCounter;
class QVPfCustomerTray;
class QVPfPosDeviceBase;
class QVPfTipBox;
class QVTaskMyGameMain;

// A counter holds at most one pending customer with the payment that customer asked to make. It books no
// money and saves nothing but the customer-order id it draws for a newly registered customer; the checkout
// code of the player or the cashier reads the pending payment, drives the device and clears the counter.
class QVPfCounterBase : public QVPfStaffOccupyFacilityBase,
                        public IQVPfCounterBase,
                        public IQVCounterGoOutPoints {
public:
    using QVPaymentType = DescriptorElement::QVPaymentType;
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfCounterBase>& fields);

    void Cleanup() override;
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    // IQVPfCounterBase
    QVType CounterType() const override { return InteractableType(); }
    bool IsOpened() const override { return _isOpened; }
    void SetOpened(bool opened) override { _isOpened = opened; }
    std::vector<IQVPfFurnitureInstallableArea*> InstallableAreaForBeverageMachine() const override;
    IQVPfNPCCustomer* PendingCustomer() const override;
    void SetParentTask(QVTaskMyGameMain* task) override;
    QVTaskMyGameMain* ParentTask() const;

    // Pending customer and payment.
    bool PendingOrder_RegisterCustomer(IQVPfNPCCustomer* customer);
    bool PendingOrder_UnregisterCustomer(IQVPfNPCCustomer* customer);
    virtual void PendingOrder_SubmitRequestPayment(QVPaymentType type, float totalPrice, float cash);
    void ClearCustomer();
    QVPaymentType PendingPaymentType() const { return _pendingPaymentType; }
    void SetPendingPaymentType(QVPaymentType type) { _pendingPaymentType = type; }
    float PendingPaymentTotalPrice() const { return _pendingPaymentTotalPrice; }
    float PendingPaymentCash() const { return _pendingPaymentCash; }
    bool PendingOrder_IsTrayHasStocks() const;
    bool PendingOrder_IsTrayItemClicked() const;
    QVPfCustomerTray* PopupCustomerTray();
    QVPfCustomerTray* PeekCustomerTray() const;
    void TryToShowTutorialHandForTapTray();

    // Tip box; a counter without one does nothing and reports none.
    virtual bool TipBox_HasTipBox() const;
    void TipBox_Show(bool show) override;
    virtual void TipBox_SetCurrentTip(float tip);
    virtual void TipBox_SetMaxTip(float maxTip);
    virtual void TipBox_AddTip(float tip, engine::Transform* moneyFrom, bool byPlayer);
    virtual QVType TipBox_GetConnectedCounter() const;
    virtual bool TipBox_IsValid() const;
    QVPfTipBox* TipBox() const { return _tipBox.get(); }

    QVPfPosDeviceBase* PosDevice() const { return _posDevice.get(); }
    engine::Transform* GetCustomerGoOutPoint(int index) const override;
    int GetCustomerGoOutPointCount() const { return static_cast<int>(_customerGoOutPoints.size()); }
    engine::Transform* GetCashChangePointTo() const { return _pointCashChangeTo.get(); }
    engine::Transform* GetCashChangePointFrom() const { return _pointCashChangeFrom.get(); }
    glm::vec2 GetCashChangeHalfRange() const { return _cashChangeHalfRange; }
    engine::Transform* TrayPlace() const { return _posTray.get(); }

protected:
    void _MyAwake() override;
    void _MyOnDestroy() override { QVPfStaffOccupyFacilityBase::_MyOnDestroy(); }
    bool _IsCounterTypeKiosk() const;
    // The counter carries everything its tip-box link needs.
    bool _HasCompleteFixtures() const;
    // The pending customer's checkout side; null when none.
    IQVPfNPCCustomerAtCounter* _PendingCustomerAtCounter() const;
    // A pending customer that was destroyed or went back to the pool is gone.
    bool _IsPendingCustomerGone() const;
    void _ForgetCustomerAndPayment();

    engine::Ref<QVPfPosDeviceBase> _posDevice;
    engine::Ref<engine::Transform> _posTray;
    engine::Ref<engine::Transform> _pointCashChangeTo;
    engine::Ref<engine::Transform> _pointCashChangeFrom;
    glm::vec2 _cashChangeHalfRange{0.1f, 0.1f};
    // Components implementing IQVPfFurnitureInstallableArea.
    std::vector<engine::Ref<engine::Component>> _installableAreaForBeverageMachine;
    engine::Ref<QVPfTipBox> _tipBox;
    std::vector<engine::Ref<engine::Transform>> _customerGoOutPoints;
    engine::Ref<QVPfCustomerTray> _tray;

    engine::Ref<QVTaskMyGameMain> _parentTask;
    bool _isOpened = false;
    // The customer's component, so a destroyed customer reads as null.
    engine::Ref<engine::Component> _pendingCustomer;
    QVPaymentType _pendingPaymentType = QVPaymentType::None;
    float _pendingPaymentTotalPrice = 0.0f;
    float _pendingPaymentCash = 0.0f;
};

} // namespace game
