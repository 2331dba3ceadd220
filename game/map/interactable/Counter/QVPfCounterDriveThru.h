#pragma once

#include "game/map/interactable/Counter/QVPfCounterBase.h"

namespace game {

// The drive-thru window; the cars register here themselves.
class QVPfCounterDriveThru : public QVPfCounterBase {
public:
    static void describe(engine::FieldList<QVPfCounterDriveThru>& fields) {
        fields.inherit<QVPfCounterBase>();
    }
};

} // namespace game
