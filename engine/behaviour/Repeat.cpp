/*
 * Ties Repeat's settings to document names and restores its single-run defaults.
 */
#include "engine/behaviour/Repeat.h"

namespace engine::bt {

void Repeat::declareParameters(Parameters& params) {
    params.add("count", count);
    params.add("forever", forever);
}

void Repeat::onReset() {
    count = 1;
    forever = false;
}

} // namespace engine::bt
