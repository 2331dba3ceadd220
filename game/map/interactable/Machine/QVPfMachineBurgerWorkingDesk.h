/*
 * Declares the desk that holds at most one board and passes ingredient calls on to it.
 * PushPizzaWorkingBoard must succeed before ingredients are accepted, and PopupPizzaWorkingBoard
 * or Cleanup empties the desk for the next board.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaWorkingBoard.h"

namespace game {

// The pizza station's desk: the one board being built on, and where tapped ingredients fly to.
class QVPfMachineBurgerWorkingDesk : public ComponentProperty {
public:
    using QVType = QVInteractableType::QVType;
    using TransformList = QVPfFoodWrapper::TransformList;

    static void describe(engine::FieldList<QVPfMachineBurgerWorkingDesk>& fields) {
        fields.field("_basePoint", &QVPfMachineBurgerWorkingDesk::_basePoint);
    }

    bool PushPizzaWorkingBoard(QVPfPizzaWorkingBoard* pizzaBoard, bool withEffect);
    bool PushIngredient(QVPfCookableObjectBase* ingredient, bool withEffect);
    QVPfCookableObjectBase* PopupWorkingIngredient(engine::Transform* parent);
    std::vector<QVPfCookableObjectBase*> PopupAllWorkingIngredients(engine::Transform* parent);
    QVPfPizzaWorkingBoard* PeekPizzaWorkingBoard() const { return _currentPizzaBoard.get(); }
    QVPfPizzaWorkingBoard* PopupPizzaWorkingBoard(engine::Transform* parent);
    int GetPendingIngredientCount(QVType type) const;
    TransformList GetOverridableSliceObjectPositionsFor(QVType type);
    // Falls back to the desk's own transform when no base point is set, so callers never get null.
    engine::Transform* GetBasePoint() { return _basePoint ? _basePoint.get() : &transform(); }
    void Cleanup();

private:
    engine::Ref<engine::Transform> _basePoint;
    // Null means the desk is free. The described fields leave it out, since it is run-time state.
    engine::Ref<QVPfPizzaWorkingBoard> _currentPizzaBoard;
};

} // namespace game
