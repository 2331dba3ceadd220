#pragma once

#include "game/map/gamemanager/QVGameManagerBase.h"

namespace game {

// Spawns customers, citizens and drive-thru cars at their intervals.
class QVGameManagerCustomer : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerCustomer>& fields) {
        fields.inherit<QVGameManagerBase>();
    }
};

} // namespace game
