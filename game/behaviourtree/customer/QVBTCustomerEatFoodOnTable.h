#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"

#include <memory>

namespace game {

class QVPfNPCCustomer;

// The customer eats from the tray at its chair for `DurationEat` seconds: bites of one random item each,
// with rests between them, and the item in hand goes back onto the tray at the end. The length of a bite is
// drawn once when the task wakes, so a pooled customer keeps it from visit to visit.
class QVBTCustomerEatFoodOnTable final : public engine::bt::Action {
public:
    enum class _QVCustomerEatingStatus : int { None = 0, Eating = 1, RestTime = 2 };

    std::shared_ptr<engine::bt::SharedFloat> DurationEat;
    float InitialDelayForEating = 1.0f;
    float EatingAnimPeriodMin = 6.0f;
    float EatingAnimPeriodMax = 8.0f;
    float EatingRestTime = 2.0f;
    std::shared_ptr<QVSharedTable> CurrentTable;
    std::shared_ptr<engine::bt::SharedInt> CurrentChairIndex;

    void declareParameters(engine::bt::Parameters& params) override;
    void onWake() override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;
    void onEnd() override;
    void onPause(bool paused) override;

    _QVCustomerEatingStatus Status() const { return _status; }
    float EatingPeriod() const { return _eatingPeriod; }

private:
    double _Since(double t) const { return time() - t; }
    void _Snap(_QVCustomerEatingStatus status);
    void _PutFoodBack();
    void _TakeBite();

    _QVCustomerEatingStatus _status = _QVCustomerEatingStatus::None;
    float _eatingPeriod = 0.0f;
    float _totalEatingTime = 0.0f;
    double _startTime = 0.0;
    double _snapTime = 0.0;
    double _pausedAt = 0.0;
};

} // namespace game
