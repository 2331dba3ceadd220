#pragma once

#include "game/map/gamemanager/QVGameManagerBase.h"

namespace game {

// The rewarded-advert characters: the promoter and the investor.
class QVGameManagerNPC : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerNPC>& fields) { fields.inherit<QVGameManagerBase>(); }
};

} // namespace game
