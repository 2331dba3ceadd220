#pragma once

#include "engine/data/FieldList.h"
#include "game/framework/base/ComponentProperty.h"

namespace game {

// The sign above a staff member who is looking for a job; the staff member shows and hides it.
class QVPfNPCStaffJobSeekingSign : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfNPCStaffJobSeekingSign>&) {}
};

} // namespace game
