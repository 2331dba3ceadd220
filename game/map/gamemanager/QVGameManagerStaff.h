#pragma once

#include "game/map/gamemanager/QVGameManagerBase.h"

namespace game {

// The hired staff on the floor and their temporary hires.
class QVGameManagerStaff : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerStaff>& fields) {
        fields.inherit<QVGameManagerBase>();
    }
};

} // namespace game
