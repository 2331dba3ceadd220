#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

namespace engine {

// Clips its object's children to its rectangle: drawing and pointer hits outside it are cut away.
class Mask : public Component {
public:
    static void describe(FieldList<Mask>& fields) { fields.field("showMaskGraphic", &Mask::showMaskGraphic); }

    // Whether the mask's own graphic is drawn.
    bool showMaskGraphic = true;
};

} // namespace engine
