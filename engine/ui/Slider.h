#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value in a range (0..1 unless told otherwise), set by pressing or dragging along the slider's rectangle
// or from code. `onValueChanged` fires only when the value actually changes, whoever sets it. The fill
// rectangle's far anchor and the handle's anchors follow the normalised value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static void describe(FieldList<Slider>& fields) {
        fields.inherit<Selectable>()
            .field("fillRect", &Slider::fillRect)
            .field("handleRect", &Slider::handleRect)
            .field("direction", &Slider::direction)
            // The range before the value, so that a copy's value is clamped to its final range.
            .property("minValue", &Slider::minValue, &Slider::setMinValue)
            .property("maxValue", &Slider::maxValue, &Slider::setMaxValue)
            .property("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers)
            .property("value", &Slider::value, &Slider::setValueWithoutNotify);
    }

    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    float value() const { return m_value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool whole);

    void onPointerDown(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEventData& event) override;
    void onEnable() override { updateVisuals(); }

private:
    float clampValue(float v) const;
    bool set(float v, bool notify);
    void updateVisuals();
    void setFromPointer(const PointerEventData& event);
    int axis() const;
    bool reversed() const;

    float m_value = 0.0f;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
};

} // namespace engine
