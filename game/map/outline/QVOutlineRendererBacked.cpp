/*
 * Forwards the outline switch and colour to an engine Outline component, looked up on the same
 * object when none is assigned. Awake and the colour and width setters trigger that lookup, while
 * EnableOutline and IsEnabled use whatever reference is already there.
 */
#include "game/map/outline/QVOutlineRendererBacked.h"

namespace game {

void QVOutlineRendererBacked::_Verify() {
    if (_awakeVerified) return;
    // Set before the lookup, so an object without an Outline is not searched again.
    _awakeVerified = true;
    if (!_outline) _outline = getComponent<engine::Outline>();
}

void QVOutlineRendererBacked::_MyAwake() {
    _Verify();
    EnableOutline(_enableAtStart);
}

void QVOutlineRendererBacked::EnableOutline(bool enable) {
    if (auto* outline = _outline.get()) outline->setEnabled(enable);
}

bool QVOutlineRendererBacked::IsEnabled() const {
    const auto* outline = _outline.get();
    return outline && outline->enabled();
}

void QVOutlineRendererBacked::SetOutlineColor(const glm::vec4& col) {
    _Verify();
    if (auto* outline = _outline.get()) outline->outlineColor = col;
}

void QVOutlineRendererBacked::SetOutlineWidth(float) {
    // The platform outline has a fixed width.
    _Verify();
}

} // namespace game
