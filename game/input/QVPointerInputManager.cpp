/*
 * Reduces one engine pointer action to Pressed, Dragged and Released events. Performed and
 * canceled callbacks share one handler, which looks at the contact state and the dragging flag
 * rather than at the callback's kind. The action exists from awake on; enabling and disabling the
 * component switches it, and the device flags choose its binding groups.
 */
#include "game/input/QVPointerInputManager.h"

#include "engine/core/Ref.h"

namespace game {

void QVPointerInputManager::awake() {
    m_Controls = std::make_unique<engine::PointerAction>(engine(), "point", "pointer");
    const engine::Ref<QVPointerInputManager> self(this);
    auto route = [self](const engine::PointerActionContext& context) {
        if (self) self->OnAction(context);
    };
    m_Controls->addPerformed(route);
    m_Controls->addCanceled(route);
    // Applies device flags set before the action existed: until awake, SetUseDevices only stores
    // them.
    SyncBindingMask();
}

void QVPointerInputManager::onEnable() {
    if (m_Controls) m_Controls->enable();
}

void QVPointerInputManager::onDisable() {
    if (m_Controls) m_Controls->disable();
}

void QVPointerInputManager::SetUseDevices(bool mouse, bool pen, bool touch) {
    m_UseMouse = mouse;
    m_UsePen = pen;
    m_UseTouch = touch;
    SyncBindingMask();
}

void QVPointerInputManager::SyncBindingMask() {
    if (m_Controls) m_Controls->setBindingGroups(m_UseMouse, m_UsePen, m_UseTouch);
}

void QVPointerInputManager::OnAction(const engine::PointerActionContext& context) {
    QVPointerInput record;
    record.Contact = context.value.contact;
    record.InputId = context.value.inputId;
    record.Position = context.value.position;
    record.Tilt = context.value.tilt;
    record.Pressure = context.value.pressure;
    record.Radius = context.value.radius;
    record.Twist = context.value.twist;
    // Mouse and pen get fixed ids in place of the reported one; touches keep theirs.
    if (context.device == engine::PointerDevice::Mouse) record.InputId = kMouseInputId;
    if (context.device == engine::PointerDevice::Pen) record.InputId = kPenInputId;
    // Contact, contact, no contact gives Pressed, Dragged, Released. The flag changes after the
    // listeners have run, so IsDragging is still false inside a Pressed listener.
    if (!record.Contact) {
        Released.Raise(record, context.time);
        m_Dragging = false;
    } else if (m_Dragging) {
        Dragged.Raise(record, context.time);
    } else {
        Pressed.Raise(record, context.time);
        m_Dragging = true;
    }
}

} // namespace game
