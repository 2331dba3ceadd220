/*
 * Folds raw input events into state that can be polled. Held flags last from press to release,
 * while the down and up marks last until beginFrame(), which therefore has to run before a frame's
 * events are applied.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/input/TouchInput.h"

namespace engine {

Input& Input::of(Engine& engine) {
    return InputSystem::of(engine).polled();
}

int Input::touchCount() const {
    return m_touch ? static_cast<int>(m_touch->activeTouches().size()) : 0;
}

Touch Input::getTouch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{};
    return m_touch->activeTouches()[static_cast<std::size_t>(index)];
}

// Held buttons and keys are left alone, since they outlive the frame.
void Input::beginFrame() {
    m_buttonDown.fill(false);
    m_buttonUp.fill(false);
    m_penDown = false;
    m_anyPress = false;
    m_keysDown.clear();
    m_keysUp.clear();
}

void Input::press(int button) {
    if (button < 0 || button >= kMouseButtons) return;
    const auto b = static_cast<std::size_t>(button);
    // Only a change from released to held counts as down. A press and release within one frame
    // leaves both the down and up marks set and the held flag false.
    if (!m_buttonHeld[b]) m_buttonDown[b] = true;
    m_buttonHeld[b] = true;
}

void Input::release(int button) {
    if (button < 0 || button >= kMouseButtons) return;
    const auto b = static_cast<std::size_t>(button);
    if (m_buttonHeld[b]) m_buttonUp[b] = true;
    m_buttonHeld[b] = false;
}

void Input::apply(const RawInputEvent& event) {
    switch (event.kind) {
    case RawInputKind::KeyDown:
        // A repeated KeyDown for a held key adds no new down mark, and a KeyUp for a key that
        // isn't held is ignored.
        if (!m_keysHeld.count(event.key)) m_keysDown.insert(event.key);
        m_keysHeld.insert(event.key);
        return;
    case RawInputKind::KeyUp:
        if (m_keysHeld.erase(event.key)) m_keysUp.insert(event.key);
        return;
    default:
        break;
    }
    if (event.kind == RawInputKind::PointerDown) m_anyPress = true;
    switch (event.device) {
    case PointerDevice::Mouse:
        applyMouse(event);
        break;
    case PointerDevice::Touch:
        applyTouch(event);
        break;
    case PointerDevice::Pen:
        applyPen(event);
        break;
    }
}

void Input::applyMouse(const RawInputEvent& event) {
    m_mouseSeen = true;
    m_mousePosition = event.position;
    if (event.kind == RawInputKind::PointerDown) press(event.index);
    if (event.kind == RawInputKind::PointerUp || event.kind == RawInputKind::PointerCancel)
        release(event.index);
}

// One finger at a time acts as mouse button 0. If finger 0 goes down and then finger 1, only
// finger 0 moves the mouse position. When it lifts, finger 1 doesn't take over; the next touch to
// go down does.
void Input::applyTouch(const RawInputEvent& event) {
    if (!simulateMouseWithTouches) return;
    if (event.kind == RawInputKind::PointerDown && m_mouseFinger < 0) {
        m_mouseFinger = event.index;
        m_mousePosition = event.position;
        press(0);
        return;
    }
    if (event.index != m_mouseFinger) return;
    m_mousePosition = event.position;
    if (event.kind == RawInputKind::PointerUp || event.kind == RawInputKind::PointerCancel) {
        release(0);
        m_mouseFinger = -1;
    }
}

void Input::applyPen(const RawInputEvent& event) {
    m_penSeen = true;
    m_penPosition = event.position;
    if (event.kind == RawInputKind::PointerDown) {
        m_penDown = !m_penHeld;
        m_penHeld = true;
    }
    if (event.kind == RawInputKind::PointerUp || event.kind == RawInputKind::PointerCancel) m_penHeld = false;
}

} // namespace engine
