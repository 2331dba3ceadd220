#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <deque>
#include <vector>

namespace engine {

// The most recent records of something a run does many times (sounds, animator writes, service calls),
// oldest first, so a long simulated day stays in bounded memory. The limit is a setting
// (EngineSettings::callRecordLimit) that tests raise when they look further back; total() still counts
// every record ever added.
template <class T> class RecentRecords {
public:
    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;
    using iterator = const_iterator;

    void add(T record, std::size_t limit) {
        if (limit == 0) return;
        while (m_items.size() >= limit)
            m_items.pop_front();
        m_items.push_back(std::move(record));
        ++m_total;
    }
    void clear() { m_items.clear(); }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const T& operator[](std::size_t i) const { return m_items[i]; }
    const T& front() const { return m_items.front(); }
    const T& back() const { return m_items.back(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    std::uint64_t total() const { return m_total; }

    friend bool operator==(const RecentRecords& records, const std::vector<T>& list) {
        return std::equal(records.begin(), records.end(), list.begin(), list.end());
    }

private:
    std::deque<T> m_items;
    std::uint64_t m_total = 0;
};

} // namespace engine
