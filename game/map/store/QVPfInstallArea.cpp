#include "game/map/store/QVPfInstallArea.h"

#include <algorithm>

namespace game {

// A complete footprint hides until placing begins; an incomplete one stays as the template has it.
void QVPfInstallArea::awake() {
    if (!_canvas || _areaEdges.empty()) return;
    if (std::ranges::any_of(_areaEdges, [](const auto& edge) { return !edge; })) return;
    ShowObject(false, false);
}

void QVPfInstallArea::ShowObject(bool bShow, bool /*withEffect*/) {
    ComponentProperty::ShowObject(bShow, false);
}

} // namespace game
