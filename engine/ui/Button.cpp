#include "engine/ui/Button.h"

namespace engine {

void Button::click() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

void Button::onPointerClick(PointerEventData& /*event*/) {
    click();
}

} // namespace engine
