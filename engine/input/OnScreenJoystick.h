#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

// A stick on the screen: a press or drag inside its rectangle tilts it towards the pointer, measured from
// the rectangle's centre and scaled so that `handleRange` times half the rectangle's smaller side is full
// tilt. Both axes lie in -1..1 (the tilt is kept within the unit circle); inside the dead zone it reads 0.
// Releasing, hiding or disabling it returns it to 0. The handle, when set, follows the tilt.
class OnScreenJoystick : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IDragHandler,
                         public IInitializePotentialDragHandler {
public:
    static void describe(FieldList<OnScreenJoystick>& fields) {
        fields.field("handleRange", &OnScreenJoystick::handleRange)
            .field("deadZone", &OnScreenJoystick::deadZone)
            .field("handle", &OnScreenJoystick::handle);
    }

    float handleRange = 1.0f;
    float deadZone = 0.0f;
    Ref<RectTransform> handle;

    float horizontal() const { return m_value.x; }
    float vertical() const { return m_value.y; }
    glm::vec2 direction() const { return m_value; }
    bool isHeld() const { return m_held; }

    void show(bool visible);
    bool isShown() const;

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void onDisable() override { reset(); }

private:
    void follow(const glm::vec2& screenPoint);
    void reset();
    void moveHandle();

    glm::vec2 m_value{0.0f};
    bool m_held = false;
};

} // namespace engine
