#pragma once

#include "engine/data/FieldList.h"
#include "game/map/npc/QVAnimWalkAndPickUpBase.h"

namespace game {

// The delivery man's animator; he calls it directly.
class QVAnimDeliveryMan : public QVAnimWalkAndPickUpBase {
public:
    static void describe(engine::FieldList<QVAnimDeliveryMan>& fields) {
        fields.inherit<QVAnimWalkAndPickUpBase>();
    }
};

} // namespace game
