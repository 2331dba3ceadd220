#pragma once

#include "engine/input/InputEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The composite value of a pointer action: whether it is in contact, which pointer, where, and what the
// device reports beyond that (a mouse has no pressure, a touch no tilt).
struct PointerValue {
    bool contact = false;
    int inputId = 0;
    glm::vec2 position{0.0f};
    std::optional<glm::vec2> tilt;
    std::optional<float> pressure;
    std::optional<glm::vec2> radius;
    std::optional<float> twist;
};

struct PointerActionContext {
    PointerValue value;
    // Unscaled seconds since the run began, of the frame the event arrived in.
    double time = 0.0;
    PointerDevice device = PointerDevice::Touch;
};

// A value action bound to the mouse (left button), a pen (tip) and the first `touchCount` fingers.
// Performed is raised for every press, move and release of a bound pointer (a release carries contact
// false), cancelled for a cancelled contact. An action starts disabled.
class PointerAction {
public:
    using Listener = std::function<void(const PointerActionContext&)>;

    PointerAction(Engine& engine, std::string name = "point", std::string mapName = "pointer");

    const std::string& name() const { return m_state->name; }
    const std::string& mapName() const { return m_state->mapName; }

    // Binding groups: "Mouse", "Pen", "Touch".
    void setBindingGroups(bool mouse, bool pen, bool touch);
    void setTouchCount(int count) { m_state->touchCount = count; }

    void enable() { m_state->enabled = true; }
    void disable();
    bool enabled() const { return m_state->enabled; }

    int addPerformed(Listener listener);
    int addCanceled(Listener listener);
    void removeListener(int id);

    const PointerValue& value() const { return m_state->value; }

    // The input system keeps the state alive only as long as the action.
    struct State {
        std::string name;
        std::string mapName;
        bool mouse = true, pen = true, touch = true;
        int touchCount = 5;
        bool enabled = false;
        PointerValue value;
        struct Entry {
            int id;
            bool canceled;
            Listener fn;
        };
        std::vector<Entry> listeners;
        int nextId = 1;
        void deliver(const RawInputEvent& event, std::int64_t touchId, double time);
        bool binds(const RawInputEvent& event) const;
    };

private:
    std::shared_ptr<State> m_state;
};

} // namespace engine
