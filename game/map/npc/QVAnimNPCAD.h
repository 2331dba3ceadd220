#pragma once

#include "engine/data/FieldList.h"
#include "game/map/npc/QVAnimWalkAndPickUpBase.h"

namespace game {

// The animator of the advert characters' own rigs.
class QVAnimNPCAD : public QVAnimWalkAndPickUpBase {
public:
    static void describe(engine::FieldList<QVAnimNPCAD>& fields) {
        fields.inherit<QVAnimWalkAndPickUpBase>();
    }
};

} // namespace game
