#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/gamemanager/QVGameManagerBase.h"

namespace game {

// Spawns customers, citizens and drive-thru cars at their intervals.
class QVGameManagerCustomer : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerCustomer>& fields) {
        fields.inherit<QVGameManagerBase>()
            .field("_rootCustomer", &QVGameManagerCustomer::_rootCustomer)
            .field("_rootCar", &QVGameManagerCustomer::_rootCar);
    }

protected:
    engine::Ref<engine::Transform> _rootCustomer;
    engine::Ref<engine::Transform> _rootCar;
};

} // namespace game
