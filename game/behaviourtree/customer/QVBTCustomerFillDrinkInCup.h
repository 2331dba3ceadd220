#pragma once

#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/behaviourtree/QVSharedTypes.h"
#include "game/datatype/QVInteractableType.h"

#include <memory>

namespace game {

class IQVPfMachineDrinkForCustomer;
class QVPfMenuServeTableTray;
class QVPfNPCCustomer;

// Fills the drink of the customer's order at the machine in six timed stages (6.5 s with the defaults):
// a cup goes from the tray under the outlet, the drink pours, the filled cup rests on the tray a moment.
// Without a machine or a tray it still runs through every stage, doing only what has its objects.
class QVBTCustomerFillDrinkInCup final : public engine::bt::Action {
public:
    enum class _QVDrinkFillStatus : int {
        None = 0,
        StartFilling_Start = 1,
        StartFilling_End = 2,
        Filling = 3,
        EndFilling_Start = 4,
        EndFilling_End = 5,
        Complete = 6,
    };

    std::shared_ptr<QVSharedMachine> CurrentDrinkMachine;
    float InitialDelayForStarting = 0.5f;
    float DurationStartFilling_Start = 0.5f;
    float DurationStartFilling_End = 0.5f;
    float DurationFilling = 4.0f;
    float DurationEndFilling_Start = 0.5f;
    float DurationEndFilling_End = 0.5f;

    void declareParameters(engine::bt::Parameters& params) override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;
    void onPause(bool paused) override;

    _QVDrinkFillStatus Status() const { return _status; }

private:
    float _DurationOf(_QVDrinkFillStatus status) const;
    void _Enter(_QVDrinkFillStatus status);
    void _OnStageDone();
    void _PutCupUnderOutlet();
    void _TakeFilledCup();
    void _ClearTemporaryCup();

    _QVDrinkFillStatus _status = _QVDrinkFillStatus::None;
    double _stageStartTime = 0.0;
    double _pausedAt = 0.0;
    IQVPfMachineDrinkForCustomer* _drinkMachine = nullptr;
    engine::Ref<engine::Component> _drinkMachineHandle;
    engine::Ref<QVPfMenuServeTableTray> _tray;
    QVInteractableType::QVMenuType _drinkType = QVInteractableType::QVMenuType::None;
};

} // namespace game
