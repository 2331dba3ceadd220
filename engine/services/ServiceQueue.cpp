/*
 * Holds callbacks until a later frame and then runs them in the engine's input phase. The first
 * of() call for an engine binds the queue and registers deliver(), so a queue must come from there
 * before after() can read the clock.
 */
#include "engine/services/ServiceQueue.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {
// Every engine time test allows this much.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

ServiceQueue& ServiceQueue::of(Engine& engine) {
    ServiceQueue& queue = engine.store<ServiceQueue>();
    if (!queue.m_engine) {
        queue.m_engine = &engine;
        engine.addPhaseHandler(FramePhase::Input, [&queue] { queue.deliver(); });
    }
    return queue;
}

void ServiceQueue::after(double seconds, std::function<void()> action) {
    const Time& time = m_engine->time();
    m_entries.push_back(
        Entry{time.unscaledTime + std::max(0.0, seconds), m_nextOrder++, time.frameCount, std::move(action)});
}

void ServiceQueue::deliver() {
    const Time& time = m_engine->time();
    auto waiting = [&](const Entry& e) {
        return e.frame >= time.frameCount || e.due > time.unscaledTime + kTimeEpsilon;
    };
    auto split = std::stable_partition(m_entries.begin(), m_entries.end(), waiting);
    if (split == m_entries.end()) return;
    // Due entries are moved out before any action runs, because an action may call after() and
    // grow m_entries; what it queues carries the current frame number and so waits for a later
    // frame.
    std::vector<Entry> due(std::make_move_iterator(split), std::make_move_iterator(m_entries.end()));
    m_entries.erase(split, m_entries.end());
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& e : due)
        e.action();
}

} // namespace engine
