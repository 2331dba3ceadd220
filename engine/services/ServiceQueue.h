#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Engine;

// Answers of the stand-in services that arrive later, as a platform's callbacks would: each runs in the
// input phase of the first later frame whose unscaled time has reached its due time (within 1e-6 s).
// Answers due in one frame run in due order, then in the order they were queued.
class ServiceQueue {
public:
    static ServiceQueue& of(Engine& engine);

    void after(double seconds, std::function<void()> action);
    std::size_t pending() const { return m_entries.size(); }

    // Called by the engine in the input phase.
    void deliver();

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::int64_t frame;
        std::function<void()> action;
    };

    Engine* m_engine = nullptr;
    std::uint64_t m_nextOrder = 0;
    std::vector<Entry> m_entries;
};

} // namespace engine
