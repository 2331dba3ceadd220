#pragma once

#include "game/map/QVPfTweenObjectBase.h"

namespace game {

// The ladle shown at the sauce tray. It is never pooled: removing it destroys it at once.
class QVPfSauceLadle : public QVPfTweenObjectBase {
public:
    static void describe(engine::FieldList<QVPfSauceLadle>& fields) { fields.inherit<QVPfTweenObjectBase>(); }

    void DestroySelf(float delay, float durationEffect) override;
};

} // namespace game
