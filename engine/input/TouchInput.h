#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {

class Engine;

// The touch screen: its fingers and their contacts, the per-finger down, move and up events and the
// touches of this frame. Per-finger events are raised only while tracking is switched on (it counts:
// each enableTracking needs one disableTracking).
class TouchInput {
public:
    static constexpr int kMaxFingers = 10;
    using FingerListener = std::function<void(Finger&)>;

    static TouchInput& of(Engine& engine);

    void enableTracking() { ++m_trackingCount; }
    void disableTracking();
    bool trackingEnabled() const { return m_trackingCount > 0; }

    // Listeners, called in the order they were added; the id removes one.
    int addFingerDown(FingerListener listener) { return add(m_down, std::move(listener)); }
    int addFingerMove(FingerListener listener) { return add(m_move, std::move(listener)); }
    int addFingerUp(FingerListener listener) { return add(m_up, std::move(listener)); }
    void removeListener(int id);

    Finger& finger(int index) { return m_fingers[static_cast<std::size_t>(index)]; }
    // Touches in progress and those that ended this frame, in the order they began.
    const std::vector<Touch>& activeTouches() const { return m_touches; }
    std::vector<Finger*> activeFingers();

    // Used by the input system.
    void beginFrame();
    // Applies one touch event; false for an event that makes no sense (a move of a lifted finger).
    bool apply(const RawInputEvent& event, double time);
    void raise(const RawInputEvent& event);

private:
    struct Listener {
        int id;
        FingerListener fn;
    };
    int add(std::vector<Listener>& list, FingerListener listener);
    Touch* touchOf(int fingerIndex);
    static void call(const std::vector<Listener>& list, Finger& finger);

    std::array<Finger, kMaxFingers> m_fingers{Finger(0), Finger(1), Finger(2), Finger(3), Finger(4),
                                              Finger(5), Finger(6), Finger(7), Finger(8), Finger(9)};
    std::vector<Touch> m_touches;
    std::vector<Listener> m_down, m_move, m_up;
    std::int64_t m_nextTouchId = 1;
    int m_nextListenerId = 1;
    int m_trackingCount = 0;
};

} // namespace engine
