#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A hash table whose enumeration order is deterministic and independent of hashing: entries are kept in
// slots in the order their keys were first added, and a removed entry frees its slot for the next add
// (the most recently freed slot first). Saved tables are written in this order, so it is part of the file
// formats. Entries never move while they live: pointers and references to them stay valid until the entry
// is removed or the dictionary is cleared.
template <typename K, typename V, typename Hash = std::hash<K>> class OrderedDictionary {
public:
    using value_type = std::pair<const K, V>;

private:
    using Slot = std::optional<value_type>;
    using Slots = std::deque<Slot>;

    template <typename SlotIt, typename Value> class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Value>;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        Iterator(SlotIt at, SlotIt end) : m_at(at), m_end(end) { skipFree(); }

        reference operator*() const { return **m_at; }
        pointer operator->() const { return &**m_at; }
        Iterator& operator++() {
            ++m_at;
            skipFree();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_at == b.m_at; }

    private:
        void skipFree() {
            while (m_at != m_end && !m_at->has_value())
                ++m_at;
        }

        SlotIt m_at{};
        SlotIt m_end{};
    };

public:
    using iterator = Iterator<typename Slots::iterator, value_type>;
    using const_iterator = Iterator<typename Slots::const_iterator, const value_type>;

    // Adds the entry when the key is absent; returns false and changes nothing when it is present.
    bool add(const K& key, V value) {
        if (m_index.contains(key)) return false;
        insertNew(key, std::move(value));
        return true;
    }

    // Replaces the value of a present key in its slot, or adds the entry.
    void set(const K& key, V value) {
        if (V* existing = find(key)) {
            *existing = std::move(value);
            return;
        }
        insertNew(key, std::move(value));
    }

    // The value of the key, added default-constructed when absent.
    V& operator[](const K& key) {
        if (V* existing = find(key)) return *existing;
        return insertNew(key, V{});
    }

    V* find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_slots[it->second]->second;
    }
    const V* find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_slots[it->second]->second;
    }

    bool contains(const K& key) const { return m_index.contains(key); }

    bool remove(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        const std::size_t slot = it->second;
        m_index.erase(it);
        m_slots[slot].reset();
        m_free.push_back(slot);
        return true;
    }

    void clear() {
        m_slots.clear();
        m_free.clear();
        m_index.clear();
    }

    std::size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }

    // The first and last entries in enumeration order; null when empty.
    value_type* first() { return empty() ? nullptr : &*begin(); }
    const value_type* first() const { return empty() ? nullptr : &*begin(); }
    value_type* last() { return lastSlot(m_slots); }
    const value_type* last() const { return lastSlot(m_slots); }

    iterator begin() { return iterator(m_slots.begin(), m_slots.end()); }
    iterator end() { return iterator(m_slots.end(), m_slots.end()); }
    const_iterator begin() const { return const_iterator(m_slots.cbegin(), m_slots.cend()); }
    const_iterator end() const { return const_iterator(m_slots.cend(), m_slots.cend()); }

private:
    V& insertNew(const K& key, V&& value) {
        std::size_t slot;
        if (!m_free.empty()) {
            slot = m_free.back();
            m_free.pop_back();
        } else {
            slot = m_slots.size();
            m_slots.emplace_back();
        }
        m_slots[slot].emplace(key, std::move(value));
        m_index.emplace(key, slot);
        return m_slots[slot]->second;
    }

    template <typename SlotsT> static auto lastSlot(SlotsT& slots) -> decltype(&*slots.back()) {
        for (auto it = slots.rbegin(); it != slots.rend(); ++it)
            if (it->has_value()) return &**it;
        return nullptr;
    }

    Slots m_slots;
    std::vector<std::size_t> m_free;
    std::unordered_map<K, std::size_t, Hash> m_index;
};

} // namespace engine
