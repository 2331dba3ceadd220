/*
 * Sets the fill and the sprite's natural size, which is also reported to the layout.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::setFillAmount(float amount) {
    // std::clamp would let NaN through, so non-finite input becomes 0, infinity included.
    m_fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::setNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !sprite) return;
    rect->setAnchorMax(rect->anchorMin());
    rect->setSizeDelta(sprite->rect().size());
}

glm::vec2 Image::layoutPreferredSize() const {
    return sprite ? sprite->rect().size() : glm::vec2(0.0f);
}

} // namespace engine
