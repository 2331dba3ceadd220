#pragma once

#include "game/map/gamemanager/QVGameManagerBase.h"

namespace game {

// Automatic delivery orders and the delivery men who take them out.
class QVGameManagerDelivery : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerDelivery>& fields) {
        fields.inherit<QVGameManagerBase>();
    }

    void AutoDeliveryOrder_Stop() {}
};

} // namespace game
