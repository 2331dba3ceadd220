/*
 * Turns a screen size into the single factor a canvas is scaled by, from the component's own
 * fields and with no stored state.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::scaleFactorFor(const glm::vec2& screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel: width 2 and height 0.5 at match 0.5 give
    // 2^0 = 1, where a plain average would give 1.25.
    const float logScale = std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * match;
    return std::exp2(logScale);
}

} // namespace engine
