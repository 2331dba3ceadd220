#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/gamemanager/QVGameManagerBase.h"

namespace game {

// The hired staff on the floor and their temporary hires.
class QVGameManagerStaff : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerStaff>& fields) {
        fields.inherit<QVGameManagerBase>().field("_rootStaff", &QVGameManagerStaff::_rootStaff);
    }

protected:
    engine::Ref<engine::Transform> _rootStaff;
};

} // namespace game
