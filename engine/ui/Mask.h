#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips its object's children to its rectangle: drawing and pointer hits outside it are cut away.
class Mask : public Component {
public:
    // Whether the mask's own graphic is drawn.
    bool showMaskGraphic = true;
};

} // namespace engine
