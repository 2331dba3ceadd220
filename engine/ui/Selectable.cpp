/*
 * Tracks whether a control is held: a press registers only while interaction is allowed, but a
 * release clears it unconditionally, even if interaction was switched off in between.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::isInteractable() const {
    return m_interactable && CanvasGroup::allowsInteraction(gameObject());
}

RectTransform* Selectable::rectTransform() const {
    return getComponent<RectTransform>();
}

void Selectable::onPointerDown(PointerEventData& /*event*/) {
    if (isInteractable()) m_pressed = true;
}

void Selectable::onPointerUp(PointerEventData& /*event*/) {
    m_pressed = false;
}

} // namespace engine
