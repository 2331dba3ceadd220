#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Runs queued actions on the main thread: an action queued in one frame runs during the next frame's
// updates (or later, while the dispatcher is disabled or inactive), in the order queued.
class MainThreadDispatcher : public Component {
public:
    void enqueue(std::function<void()> action);
    std::size_t pending() const { return m_queue.size(); }

    void update() override;

private:
    struct Entry {
        std::int64_t frame;
        std::function<void()> action;
    };
    std::vector<Entry> m_queue;
};

} // namespace engine
