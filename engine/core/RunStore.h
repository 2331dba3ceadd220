#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// State that is static in spirit (singletons, caches, tables) but belongs to one run: it starts empty with
// each new engine and is destroyed with it, newest first.
class RunStore {
public:
    RunStore() = default;
    RunStore(const RunStore&) = delete;
    RunStore& operator=(const RunStore&) = delete;
    ~RunStore() { clear(); }

    template <class T> T& get() {
        if (T* found = find<T>()) return *found;
        auto entry = std::make_unique<Entry<T>>();
        T* raw = &entry->value;
        const std::size_t slot = slotOf<T>();
        if (m_bySlot.size() <= slot) m_bySlot.resize(slot + 1, nullptr);
        m_bySlot[slot] = entry.get();
        m_entries.push_back(std::move(entry));
        return *raw;
    }
    template <class T> T* find() {
        const std::size_t slot = slotOf<T>();
        if (slot >= m_bySlot.size() || !m_bySlot[slot]) return nullptr;
        return &static_cast<Entry<T>*>(m_bySlot[slot])->value;
    }
    void clear() {
        while (!m_entries.empty())
            m_entries.pop_back();
        m_bySlot.clear();
    }

private:
    struct EntryBase {
        virtual ~EntryBase() = default;
    };
    template <class T> struct Entry : EntryBase { T value{}; };

    // Each stored type gets a small process-wide number the first time it is asked for, so a lookup is
    // one vector index instead of hashing the type's name. The numbers say nothing about a run's state.
    static std::size_t nextSlot() {
        static std::atomic<std::size_t> counter{0};
        return counter.fetch_add(1, std::memory_order_relaxed);
    }
    template <class T> static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }

    // Creation order, so clear() destroys newest first.
    std::vector<std::unique_ptr<EntryBase>> m_entries;
    std::vector<EntryBase*> m_bySlot;
};

} // namespace engine
