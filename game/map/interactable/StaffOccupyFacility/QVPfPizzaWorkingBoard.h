#pragma once

#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"

namespace game {

// The board a pizza is built on, carried to the oven's racks with the pizza on it.
class QVPfPizzaWorkingBoard : public QVPfFoodWrapper {
public:
    static void describe(engine::FieldList<QVPfPizzaWorkingBoard>& fields) {
        fields.inherit<QVPfFoodWrapper>();
    }
};

} // namespace game
