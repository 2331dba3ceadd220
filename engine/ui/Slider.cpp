/*
 * Turns pointer positions and code-set numbers into a value within the range, and the value back
 * into anchors. Pointer input becomes a fraction of the track, then goes through
 * setNormalizedValue and setValue into set, where clamping, the change test, the redraw and the
 * event happen in that order. The setters of the range and of whole numbers pass the current value
 * through set again, so it is refitted to the new limits.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Slider::axis() const {
    return direction == Direction::BottomToTop || direction == Direction::TopToBottom ? 1 : 0;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::clampValue(float v) const {
    // NaN and infinities would pass through or defeat the clamp, so they become the minimum. The
    // bounds are sorted next because std::clamp requires low <= high, and a range may be given
    // backwards.
    if (!std::isfinite(v)) v = m_minValue;
    const float lo = std::min(m_minValue, m_maxValue);
    const float hi = std::max(m_minValue, m_maxValue);
    v = std::clamp(v, lo, hi);
    return m_wholeNumbers ? std::round(v) : v;
}

bool Slider::set(float v, bool notify) {
    const float clamped = clampValue(v);
    // Compared after clamping: in a range of 0 to 1 with the value at 1, setting 5 changes nothing
    // and fires nothing.
    if (clamped == m_value) return false;
    m_value = clamped;
    updateVisuals();
    if (notify) onValueChanged.invoke(m_value);
    return true;
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

float Slider::normalizedValue() const {
    const float span = m_maxValue - m_minValue;
    // An empty range would divide by zero, so it reads as 0.
    return span == 0.0f ? 0.0f : std::clamp((m_value - m_minValue) / span, 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float normalized) {
    if (!std::isfinite(normalized)) return;
    setValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::setMinValue(float v) {
    m_minValue = v;
    set(m_value, true);
    // A value that still fits makes set return early, yet its fraction of the new range differs,
    // so the anchors are refreshed here.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    m_maxValue = v;
    set(m_value, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    set(m_value, true);
}

void Slider::updateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 min = fill->anchorMin(), max = fill->anchorMax();
        if (reversed()) {
            // The fill grows from the far end: at n = 0.25 it spans 0.75 to 1, and the handle sits
            // at 0.75.
            min[a] = 1.0f - n;
            max[a] = 1.0f;
        } else {
            min[a] = 0.0f;
            max[a] = n;
        }
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 min = handle->anchorMin(), max = handle->anchorMax();
        min[a] = max[a] = reversed() ? 1.0f - n : n;
        handle->setAnchors(min, max);
    }
}

void Slider::setFromPointer(const PointerEventData& event) {
    // The handle slides inside its parent's rectangle; without a handle, the slider's own.
    const RectTransform* area = handleRect ? handleRect->parentRect() : nullptr;
    if (!area) area = rectTransform();
    glm::vec2 local;
    if (!area || !screenPointToLocalPointInRectangle(*area, event.position, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    // Measured from the rectangle's own start: if it begins at -50 and is 200 long, local 0 gives
    // 0.25, or 0.75 when reversed.
    float n = std::clamp((local[a] - r.position()[a]) / length, 0.0f, 1.0f);
    if (reversed()) n = 1.0f - n;
    setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& event) {
    Selectable::onPointerDown(event);
    if (isActiveAndEnabled() && isInteractable()) setFromPointer(event);
}

void Slider::onDrag(PointerEventData& event) {
    if (isActiveAndEnabled() && isInteractable()) setFromPointer(event);
}

} // namespace engine
