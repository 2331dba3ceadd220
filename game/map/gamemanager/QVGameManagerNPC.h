#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/gamemanager/QVGameManagerBase.h"

namespace game {

// The rewarded-advert characters: the promoter and the investor.
class QVGameManagerNPC : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerNPC>& fields) {
        fields.inherit<QVGameManagerBase>().field("_rootNPC", &QVGameManagerNPC::_rootNPC);
    }

protected:
    engine::Ref<engine::Transform> _rootNPC;
};

} // namespace game
