/*
 * Tracks the contacts of each finger slot and reports them to listeners. m_touches holds the
 * contacts of the frame, and each Finger keeps a copy of its latest one. In a frame, beginFrame
 * must run first, then apply for each event and raise after it, so that listeners see the finger
 * already updated. Listener ids are unique across the three lists.
 */
#include "engine/input/TouchInput.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

TouchInput& TouchInput::of(Engine& engine) {
    return InputSystem::of(engine).touch();
}

void TouchInput::disableTracking() {
    // Stopping at 0 keeps a surplus call from cancelling out a later enableTracking.
    if (m_trackingCount > 0) --m_trackingCount;
}

int TouchInput::add(std::vector<Listener>& list, FingerListener listener) {
    const int id = m_nextListenerId++;
    list.push_back(Listener{id, std::move(listener)});
    return id;
}

void TouchInput::removeListener(int id) {
    for (auto* list : {&m_down, &m_move, &m_up}) {
        std::erase_if(*list, [id](const Listener& l) { return l.id == id; });
    }
}

std::vector<Finger*> TouchInput::activeFingers() {
    std::vector<Finger*> out;
    for (const Touch& t : m_touches) {
        // The pointers lead into the fixed finger array, so they stay valid after the touches
        // change.
        if (t.isInProgress()) out.push_back(&finger(t.fingerIndex));
    }
    return out;
}

void TouchInput::beginFrame() {
    // An ended touch stays listed for the rest of its frame and goes here. The others count as
    // stationary until a move arrives, and the finger's copy is written back so both agree.
    std::erase_if(m_touches, [](const Touch& t) { return !t.isInProgress(); });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = glm::vec2(0.0f);
        finger(t.fingerIndex).m_touch = t;
    }
}

Touch* TouchInput::touchOf(int fingerIndex) {
    for (Touch& t : m_touches) {
        // Ended touches are skipped, so a finger can lift and press again within one frame; the
        // list then holds both contacts.
        if (t.fingerIndex == fingerIndex && t.isInProgress()) return &t;
    }
    return nullptr;
}

bool TouchInput::apply(const RawInputEvent& event, double time) {
    if (event.index < 0 || event.index >= kMaxFingers) return false;
    Touch* touch = touchOf(event.index);
    switch (event.kind) {
    case RawInputKind::PointerDown: {
        if (touch) return false;
        Touch t;
        t.touchId = m_nextTouchId++;
        t.fingerIndex = event.index;
        t.phase = TouchPhase::Began;
        t.position = t.startPosition = event.position;
        t.startTime = time;
        t.pressure = event.pressure.value_or(1.0f);
        t.radius = event.radius.value_or(glm::vec2(0.0f));
        m_touches.push_back(t);
        // Taken after the push, since growing the vector may move its elements.
        touch = &m_touches.back();
        break;
    }
    case RawInputKind::PointerMove:
        if (!touch) return false;
        // Several moves in a frame add up: from x 10 to 14 to 20 the delta is 10, not 6.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        // A touch that starts and moves in one frame stays Began, so code polling once per frame
        // does not miss the press.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        if (event.pressure) touch->pressure = *event.pressure;
        break;
    case RawInputKind::PointerUp:
    case RawInputKind::PointerCancel:
        if (!touch) return false;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.kind == RawInputKind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    default:
        return false;
    }
    Finger& f = finger(event.index);
    // Copied on release too, so a lifted finger still reports its last contact with its final
    // phase.
    f.m_touch = *touch;
    f.m_active = touch->isInProgress();
    return true;
}

void TouchInput::call(const std::vector<Listener>& list, Finger& finger) {
    // A listener may add or remove listeners: call a copy.
    const std::vector<Listener> copy = list;
    for (const Listener& l : copy)
        l.fn(finger);
}

void TouchInput::raise(const RawInputEvent& event) {
    if (!trackingEnabled()) return;
    // The index is not checked here: raise relies on apply having accepted the same event.
    Finger& f = finger(event.index);
    switch (event.kind) {
    case RawInputKind::PointerDown:
        call(m_down, f);
        break;
    case RawInputKind::PointerMove:
        call(m_move, f);
        break;
    case RawInputKind::PointerUp:
    case RawInputKind::PointerCancel:
        // A cancelled contact reaches the up listeners as well; they can tell it apart by the
        // phase of currentTouch.
        call(m_up, f);
        break;
    default:
        break;
    }
}

} // namespace engine
