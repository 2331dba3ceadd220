#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

namespace game {

// Marks the order station on the drive-thru lane.
class QVPfDriveThruOrderStation : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfDriveThruOrderStation>&) {}
};

} // namespace game
