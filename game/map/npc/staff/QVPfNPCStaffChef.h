#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/map/npc/staff/QVPfNPCStaffBase.h"

#include <vector>

namespace game {

class QVPfMachineBase;
class QVPfMachinePizza;
class QVPfMachinePizzaOven;
class QVPfPrepTrayBase;

// A chef: works the one cooking machine its city save assigns to it (pizza station, oven or fryer) by
// simulated taps on the machine's parts, choosing what to make from the waiting orders and otherwise
// keeping a few pizzas ready.
class QVPfNPCStaffChef : public QVPfNPCStaffBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    enum class _QVChefStatus : int {
        None = 0,
        Common_GoBackToHome = 1,
        Common_WaitAvailableMachine = 11,
        Common_Working = 12
    };
    enum class _QVCookingStatus : int {
        None = 0,
        Ready = 1,
        PizzaStation_WaitChooseWhatToDo = 101,
        PizzaStation_MakePizza = 111,
        PizzaOven_WaitChooseWhatToDo = 201,
        PizzaOven_PutPizzaIntoOven = 211,
        PizzaOven_TakeOutPizzaFromOven = 212,
        PizzaOven_SlicePizza = 213,
        Fryer_WaitChooseWhatToDo = 301,
        Fryer_PrepareFry = 311,
        Fryer_StartFrying = 312,
        Fryer_MoveComplete = 313,
        Fryer_MakeSide = 314,
    };

    static constexpr float _durationCookReadyComplete = 0.75f;
    static constexpr float _durationCookChooseMenu = 0.75f;
    static constexpr float _durationPizzaMakeStep = 4.0f;
    static constexpr float _durationPizzaOven_PutPizzaIntoOven = 3.0f;
    static constexpr float _durationPizzaOven_SlicePizza = 1.5f;
    static constexpr float _durationFryerPreparePeriod = 3.0f;
    static constexpr float _durationFryerStartFry = 3.0f;
    static constexpr float _durationFryerMoveComplete = 3.0f;
    static constexpr float _durationFryerMakeSide = 3.0f;
    static constexpr int _maxPizzaMenuStockCount = 5;
    static constexpr float _waitMachinePeriod = 0.2f;

    static void describe(engine::FieldList<QVPfNPCStaffChef>& fields) { fields.inherit<QVPfNPCStaffBase>(); }

    void StartWork() override;
    void StopWork() override;
    void TryToUnoccupySelf() override;
    void YieldToPlayer() override;

    _QVChefStatus ChefStatus() const { return _chefStatus; }
    _QVCookingStatus CookingStatus() const { return _cookingStatus; }
    QVMenuType CookingMenu() const { return _cookingMenu; }
    int CookingMenuIngredientIndex() const { return _cookingMenuIngredientIndex; }
    QVPfMachineBase* CurrentMachine() const { return _currentMachine.get(); }

    void Cleanup() override;

protected:
    void _MyUpdate() override;
    void _OnMoveOnArrival() override;

    void _SetChefStatus(_QVChefStatus status);
    void _SetCookingStatus(_QVCookingStatus status);
    QVPfMachineBase* _FindAssignedMachine() const;
    void _ClearMachineReferences();
    void _UpdateClosingTime();
    void _UpdateChef();
    void _UpdateWaitAvailableMachine();
    void _UpdateCooking();
    void _AfterTermination();
    // Advances the cooking timer by scaled time; true once it reaches `period`.
    bool _CookTimerReached(float period);

    void _UpdatePizzaStationChoose();
    void _UpdatePizzaStationStep();
    void _UpdateOvenChoose();
    void _UpdateOvenPutPizza();
    void _UpdateOvenTakeOut();
    void _UpdateOvenSlice();
    void _UpdateFryerChoose();
    void _UpdateFryerPrepare();
    void _UpdateFryerStart();
    void _UpdateFryerMoveComplete();
    void _UpdateFryerMakeSide();

    QVMenuType _ChoosePizzaToMake() const;
    // The menus of the waiting orders (those handed out left out) whose finished units do not cover the
    // need, in the order they first appear; only those `keep` accepts.
    std::vector<QVMenuType> _WantedMenus(bool (*keep)(QVMenuType)) const;
    QVPfPrepTrayBase* _ChooseFryerTray(const std::vector<QVPfPrepTrayBase*>& trays) const;
    bool _TapTray(const QVPfPrepTrayBase* tray);

    _QVChefStatus _chefStatus = _QVChefStatus::None;
    float _elapsedForChefStatus = 0.0f;
    _QVCookingStatus _cookingStatus = _QVCookingStatus::None;
    float _elapsedForCook = 0.0f;
    engine::Ref<QVPfMachineBase> _currentMachine;
    engine::Ref<QVPfMachinePizza> _machinePizzaRef;
    engine::Ref<QVPfMachinePizzaOven> _machinePizzaOvenRef;
    engine::Ref<QVPfMachineBase> _machineFryerRef;
    QVMenuType _cookingMenu = QVMenuType::None;
    int _cookingMenuIngredientIndex = -1;
};

} // namespace game
