/*
 * Collects the input of a frame and hands it out event by event. The first call of `of` attaches
 * the system to the engine's Input phase; from then on the phase fills the queue from the feeder,
 * resets the per-frame state and dispatches. Touches pass through TouchInput first, which can
 * reject them before anything else sees them.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"

#include <algorithm>

namespace engine {

InputSystem& InputSystem::of(Engine& engine) {
    InputSystem& system = engine.store<InputSystem>();
    if (!system.m_engine) system.attach(engine);
    return system;
}

void InputSystem::attach(Engine& engine) {
    m_engine = &engine;
    m_polled.attach(&m_touch);
    // The handler holds this, and the polled state a pointer to m_touch, so the system must stay
    // at its address.
    engine.addPhaseHandler(FramePhase::Input, [this] { runInputPhase(); });
}

void InputSystem::runInputPhase() {
    const Time& time = m_engine->time();
    // Scripted events land behind device events already queued. After the swap, events queued by a
    // handler wait for the next frame and leave the loop's vector untouched.
    m_feeder.emitDue(time.frameCount, time.unscaledTime, m_queue);
    m_frameEvents.clear();
    m_frameEvents.swap(m_queue);
    m_polled.beginFrame();
    m_touch.beginFrame();
    for (const RawInputEvent& event : m_frameEvents)
        dispatch(event);
}

void InputSystem::dispatch(const RawInputEvent& event) {
    const double now = m_engine->time().unscaledTime;
    bool valid = true;
    std::int64_t touchId = 0;
    if (event.isPointer() && event.device == PointerDevice::Touch) {
        valid = m_touch.apply(event, now);
        // Read after apply, so a press has its new id and a release still has that of the contact
        // it ended.
        if (valid) touchId = m_touch.finger(event.index).currentTouch().touchId;
    }
    if (!valid) {
        m_engine->log().warning("Input: ignored a touch event for finger {} that does not fit its state",
                                event.index);
        return;
    }
    m_polled.apply(event);
    if (!event.isPointer()) return;
    if (EventSystem* events = EventSystem::current(*m_engine)) events->processPointerEvent(event);
    if (event.device == PointerDevice::Touch) m_touch.raise(event);
    std::erase_if(m_actions, [](const auto& weak) { return weak.expired(); });
    // A listener may create an action, which appends to m_actions; the copy keeps the loop valid,
    // and the new action misses this event. The lock keeps a state alive while it delivers, even
    // if its action is destroyed.
    const auto actions = m_actions;
    for (const auto& weak : actions) {
        if (auto action = weak.lock()) action->deliver(event, touchId, now);
    }
}

} // namespace engine
