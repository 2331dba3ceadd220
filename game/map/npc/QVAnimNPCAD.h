#pragma once

#include "engine/data/FieldList.h"
#include "game/map/npc/QVAnimWrapperBase.h"

namespace game {

// The animator of the advert characters' own rigs.
class QVAnimNPCAD : public QVAnimWrapperBase {
public:
    static void describe(engine::FieldList<QVAnimNPCAD>& fields) {
        fields.field("_valNone", &QVAnimNPCAD::_valNone)
            .field("_valIdleNormal", &QVAnimNPCAD::_valIdleNormal)
            .field("_valWalk", &QVAnimNPCAD::_valWalk)
            .field("_valPickUp", &QVAnimNPCAD::_valPickUp);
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
