#pragma once

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/PointerAction.h"
#include "engine/input/TouchInput.h"

#include <memory>
#include <vector>

namespace engine {

class Engine;

// Owns the input state of a run and applies it at the start of every frame, in the Input phase: the
// feeder's due events and the queued device events first, then, event by event, the polled state, the UI
// event system, the per-finger events and the pointer actions.
class InputSystem {
public:
    static InputSystem& of(Engine& engine);

    InputSystem() = default;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Applied in the next Input phase, in the order queued.
    void queue(const RawInputEvent& event) { m_queue.push_back(event); }

    Input& polled() { return m_polled; }
    TouchInput& touch() { return m_touch; }
    InputFeeder& feeder() { return m_feeder; }
    // The events applied in this frame's Input phase.
    const std::vector<RawInputEvent>& frameEvents() const { return m_frameEvents; }

    void addAction(std::weak_ptr<PointerAction::State> action) { m_actions.push_back(std::move(action)); }

private:
    void attach(Engine& engine);
    void runInputPhase();
    void dispatch(const RawInputEvent& event);

    Engine* m_engine = nullptr;
    Input m_polled;
    TouchInput m_touch;
    InputFeeder m_feeder;
    std::vector<RawInputEvent> m_queue;
    std::vector<RawInputEvent> m_frameEvents;
    std::vector<std::weak_ptr<PointerAction::State>> m_actions;
};

} // namespace engine
