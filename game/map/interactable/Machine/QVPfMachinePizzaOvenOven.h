#pragma once

#include "game/map/interactable/Machine/QVPfMachineGrillBase.h"

namespace game {

// The pizza oven's chamber: a grill whose points hold the pizzas while they bake. A push answers what the
// grill did, so a pizza refused by a taken point is never recorded as baking.
class QVPfMachinePizzaOvenOven : public QVPfMachineGrillBase {
public:
    static void describe(engine::FieldList<QVPfMachinePizzaOvenOven>& fields) {
        fields.inherit<QVPfMachineGrillBase>();
    }

    void Cleanup() override {
        QVPfInteractableObjectBase::Cleanup();
        RemoveAllIngredients();
    }

protected:
    void _MyAwake() override {
        QVPfMachineGrillBase::_MyAwake();
        _VerifyAwake();
    }
};

} // namespace game
