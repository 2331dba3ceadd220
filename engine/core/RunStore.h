#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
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
        m_index.emplace(std::type_index(typeid(T)), m_entries.size());
        m_entries.push_back(std::move(entry));
        return *raw;
    }
    template <class T> T* find() {
        auto it = m_index.find(std::type_index(typeid(T)));
        if (it == m_index.end()) return nullptr;
        return &static_cast<Entry<T>*>(m_entries[it->second].get())->value;
    }
    void clear() {
        while (!m_entries.empty())
            m_entries.pop_back();
        m_index.clear();
    }

private:
    struct EntryBase {
        virtual ~EntryBase() = default;
    };
    template <class T> struct Entry : EntryBase { T value{}; };
    std::vector<std::unique_ptr<EntryBase>> m_entries;
    std::unordered_map<std::type_index, std::size_t> m_index;
};

} // namespace engine
