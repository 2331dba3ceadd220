/*
 * Holds an on/off value and mirrors it onto the graphic. The notifying setter ignores an equal
 * value, and updates the graphic before listeners run.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == m_isOn) return;
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    m_isOn = on;
    showState();
}

void Toggle::showState() {
    if (Graphic* g = graphic.get()) g->setEnabled(m_isOn);
}

void Toggle::onPointerClick(PointerEventData& /*event*/) {
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!m_isOn);
}

} // namespace engine
