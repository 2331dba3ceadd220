#pragma once

#include "engine/data/FieldList.h"
#include "game/map/npc/QVAnimWrapperBase.h"

namespace game {

// The delivery man's animator; he calls it directly.
class QVAnimDeliveryMan : public QVAnimWrapperBase {
public:
    static void describe(engine::FieldList<QVAnimDeliveryMan>& fields) {
        fields.field("_valNone", &QVAnimDeliveryMan::_valNone)
            .field("_valIdleNormal", &QVAnimDeliveryMan::_valIdleNormal)
            .field("_valWalk", &QVAnimDeliveryMan::_valWalk)
            .field("_valPickUp", &QVAnimDeliveryMan::_valPickUp);
    }

    void AnimIdleNormal() { SetMain(_valIdleNormal); }
    void AnimWalk() { SetMain(_valWalk); }
    void AnimPickup() { SetMain(_valPickUp); }

    int _valNone = 0;
    int _valIdleNormal = 1;
    int _valWalk = 2;
    int _valPickUp = 11;

private:
    void SetMain(int value);
};

} // namespace game
