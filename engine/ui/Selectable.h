#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Graphic;
class RectTransform;

// A UI control the pointer can press: it is interactable when its own flag and every canvas group above it
// allow it. `targetGraphic` is the graphic that shows its state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void describe(FieldList<Selectable>& fields) {
        fields.property("interactable", &Selectable::interactable, &Selectable::setInteractable)
            .field("targetGraphic", &Selectable::targetGraphic);
    }

    Ref<Graphic> targetGraphic;

    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    bool isInteractable() const;
    bool isPressed() const { return m_pressed; }

    RectTransform* rectTransform() const;

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onDisable() override { m_pressed = false; }

private:
    bool m_interactable = true;
    bool m_pressed = false;
};

} // namespace engine
