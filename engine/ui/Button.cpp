#include "engine/ui/Button.h"

namespace engine {

void Button::click() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    const auto listeners = documentListeners; // a listener may change the list
    for (const ButtonListener& listener : listeners)
        listener.invoke(engine());
    onClick.invoke();
}

void Button::onPointerClick(PointerEventData& /*event*/) {
    click();
}

} // namespace engine
