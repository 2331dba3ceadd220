#pragma once

#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/datatype/DescriptorElement.h"

namespace game {

class QVPfMenuServeCustomerTrayOrBag;
class QVPfMenuServeTable;
class QVPfNPCCustomer;

// Takes the customer's order off the front pick-up table in timed stages: a short wait, the pick-up
// animation by the height of the tray or bag, taking it, settling. About 3.7 s with the defaults; without
// the order on the table it succeeds with nothing picked up.
class QVBTCustomerTryToPickupMenu final : public engine::bt::Action {
public:
    enum class _QVPickingStatus : int {
        None = 0,
        PickingReady = 1,
        PickingStart = 2,
        PickingEnd = 3,
        PickingComplete = 4
    };

    float _durationPickingReady = 0.5f;
    float _durationAnimPickingStart = 1.0f;
    float _durationAnimPickingEnd = 1.2f;
    float _durationPickingWaitAfterComeplte = 1.0f;

    void declareParameters(engine::bt::Parameters& params) override;
    void onWake() override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;

    _QVPickingStatus Status() const { return _status; }

private:
    bool _Elapsed(float duration) const;
    void _Enter(_QVPickingStatus status);
    engine::bt::TaskStatus _TakeOffTable(QVPfNPCCustomer& customer);

    _QVPickingStatus _status = _QVPickingStatus::None;
    double _stageStartTime = 0.0;
    engine::Ref<QVPfMenuServeTable> _table;
    engine::Ref<QVPfNPCCustomer> _customer;
    engine::Ref<QVPfMenuServeCustomerTrayOrBag> _trayOrBag;
    DescriptorElement::QVCustomerOrderType _orderType = DescriptorElement::QVCustomerOrderType::None;
};

} // namespace game
