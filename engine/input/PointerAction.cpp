/*
 * Filters raw pointer events by binding, condenses them into one PointerValue and passes that to
 * listeners. The state is shared: the action owns it, while the input system holds a weak
 * reference and calls deliver on it. Listeners of both sorts sit in one list, told apart by a
 * flag.
 */
#include "engine/input/PointerAction.h"

#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

PointerAction::PointerAction(Engine& engine, std::string name, std::string mapName)
    : m_state(std::make_shared<State>()) {
    m_state->name = std::move(name);
    m_state->mapName = std::move(mapName);
    InputSystem::of(engine).addAction(m_state);
}

void PointerAction::setBindingGroups(bool mouse, bool pen, bool touch) {
    m_state->mouse = mouse;
    m_state->pen = pen;
    m_state->touch = touch;
}

void PointerAction::disable() {
    m_state->enabled = false;
    // Clearing the value also drops its contact flag, which later mouse and pen moves would
    // otherwise inherit once the action is enabled again.
    m_state->value = PointerValue{};
}

int PointerAction::addPerformed(Listener listener) {
    const int id = m_state->nextId++;
    m_state->listeners.push_back(State::Entry{id, false, std::move(listener)});
    return id;
}

int PointerAction::addCanceled(Listener listener) {
    // Both sorts draw on the same counter, so an id is enough for removeListener to find the
    // entry.
    const int id = m_state->nextId++;
    m_state->listeners.push_back(State::Entry{id, true, std::move(listener)});
    return id;
}

void PointerAction::removeListener(int id) {
    std::erase_if(m_state->listeners, [id](const State::Entry& e) { return e.id == id; });
}

bool PointerAction::State::binds(const RawInputEvent& event) const {
    switch (event.device) {
    case PointerDevice::Mouse:
        return mouse && event.index == 0;
    case PointerDevice::Pen:
        return pen;
    case PointerDevice::Touch:
        // Finger indices start at 0, so a touchCount of 5 admits fingers 0 to 4.
        return touch && event.index < touchCount;
    }
    return false;
}

void PointerAction::State::deliver(const RawInputEvent& event, std::int64_t touchId, double time) {
    if (!enabled || !event.isPointer() || !binds(event)) return;
    PointerValue v;
    v.contact = event.kind == RawInputKind::PointerDown || event.kind == RawInputKind::PointerMove;
    // A mouse or pen also moves without being pressed, so a move carries over the last contact:
    // false while hovering, true between press and release. A finger that moves is on the screen,
    // so a touch move counts as contact.
    if (event.kind == RawInputKind::PointerMove && event.device != PointerDevice::Touch)
        v.contact = value.contact;
    v.position = event.position;
    switch (event.device) {
    case PointerDevice::Mouse:
        v.inputId = PointerId::MouseLeft;
        break;
    case PointerDevice::Pen:
        v.inputId = PointerId::Pen;
        v.tilt = event.tilt.value_or(glm::vec2(0.0f));
        v.pressure = event.pressure.value_or(v.contact ? 1.0f : 0.0f);
        v.twist = event.twist.value_or(0.0f);
        break;
    case PointerDevice::Touch:
        // Touch ids start at 1 and change with each contact, so they do not collide with the
        // negative mouse and pen ids.
        v.inputId = static_cast<int>(touchId);
        v.pressure = event.pressure.value_or(v.contact ? 1.0f : 0.0f);
        v.radius = event.radius.value_or(glm::vec2(0.0f));
        break;
    }
    // Stored before the listeners run, so value() read inside one already shows this event.
    value = v;
    const bool canceledEvent = event.kind == RawInputKind::PointerCancel;
    const PointerActionContext context{v, time, event.device};
    // Listeners may add or remove listeners during the call. One removed by an earlier listener
    // still gets this event; one added starts with the next.
    const std::vector<Entry> copy = listeners;
    for (const Entry& e : copy) {
        if (e.canceled == canceledEvent) e.fn(context);
    }
}

} // namespace engine
