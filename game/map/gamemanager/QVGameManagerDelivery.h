#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/gamemanager/QVGameManagerBase.h"

namespace game {

// Automatic delivery orders and the delivery men who take them out.
class QVGameManagerDelivery : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerDelivery>& fields) {
        fields.inherit<QVGameManagerBase>()
            .field("_autoOrderInitialDelay", &QVGameManagerDelivery::_autoOrderInitialDelay)
            .field("_rootDeliveryMan", &QVGameManagerDelivery::_rootDeliveryMan);
    }

    void AutoDeliveryOrder_Start() {}
    void AutoDeliveryOrder_Stop() {}

protected:
    float _autoOrderInitialDelay = 0.0f;
    engine::Ref<engine::Transform> _rootDeliveryMan;
};

} // namespace game
