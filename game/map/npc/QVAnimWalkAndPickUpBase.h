#pragma once

#include "engine/data/FieldList.h"
#include "game/map/npc/QVAnimWrapperBase.h"

namespace game {

// An animator with one main layer that idles, walks and picks up, each an editor-set value of the
// "AnimValue" integer. The characters that animate only that way derive from it under names of their own.
class QVAnimWalkAndPickUpBase : public QVAnimWrapperBase {
public:
    static void describe(engine::FieldList<QVAnimWalkAndPickUpBase>& fields) {
        using T = QVAnimWalkAndPickUpBase;
        fields.field("_valNone", &T::_valNone)
            .field("_valIdleNormal", &T::_valIdleNormal)
            .field("_valWalk", &T::_valWalk)
            .field("_valPickUp", &T::_valPickUp);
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
