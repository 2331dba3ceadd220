/*
 * Stamps callbacks with the frame they were queued in, and lets update() run those from earlier
 * frames.
 */
#include "engine/services/MainThreadDispatcher.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <iterator>

namespace engine {

void MainThreadDispatcher::enqueue(std::function<void()> action) {
    if (!action) return;
    m_queue.push_back(Entry{engine().time().frameCount, std::move(action)});
}

void MainThreadDispatcher::update() {
    const std::int64_t frame = engine().time().frameCount;
    // Queued before this frame; actions queued by these actions wait for the next frame.
    const auto split =
        std::find_if(m_queue.begin(), m_queue.end(), [frame](const Entry& e) { return e.frame >= frame; });
    // Moved out of the queue first, because an action may call enqueue() and reallocate m_queue
    // during the loop.
    std::vector<Entry> due(std::make_move_iterator(m_queue.begin()), std::make_move_iterator(split));
    m_queue.erase(m_queue.begin(), split);
    // Lets the loop stop, dropping the remaining actions, if one destroys this component.
    Ref<Component> self(this);
    for (auto& e : due) {
        if (!self) return;
        e.action();
    }
}

} // namespace engine
