#pragma once

#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The components of a run by the types they are looked up as, so a find by type reads one list instead of
// casting every component of every object. A list is made the first time its type is asked for and kept
// from then on; each holds every component that converts to the type, dead ones excepted, in the order a
// walk of the objects by creation would meet them (object created first, then place on the object).
// Whether a class converts is worked out once per class and query type.
class ComponentIndex {
public:
    // The list for T; `objects` is every object of the run in creation order, walked once to make it.
    template <class T, class Objects> const std::vector<Component*>& of(const Objects& objects) {
        const std::size_t slot = QuerySlot<T>::id();
        if (slot >= m_lists.size()) m_lists.resize(slot + 1);
        List& list = m_lists[slot];
        if (!list.made) {
            list.made = true;
            list.converts = &convertsTo<T>;
            m_madeSlots.push_back(slot);
            for (auto& [id, object] : objects)
                fill(list, slot, *object);
        }
        return list.members;
    }

    void add(Component& component);
    void remove(Component& component);
    void clear();

private:
    using Converts = bool (*)(Component&);
    struct List {
        bool made = false;
        Converts converts = nullptr;
        std::vector<Component*> members;
    };
    // For one class: whether it converts to each query type asked so far, by query slot.
    struct ClassRecord {
        std::vector<signed char> converts; // -1 not yet known
    };

    static std::size_t nextSlot();
    template <class T> struct QuerySlot {
        static std::size_t id() {
            static const std::size_t slot = nextSlot();
            return slot;
        }
    };
    template <class T> static bool convertsTo(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }

    void fill(List& list, std::size_t slot, const GameObject& object);
    bool converts(Component& component, std::size_t slot);
    static bool before(const Component* a, const Component* b);

    std::vector<List> m_lists;
    std::vector<std::size_t> m_madeSlots;
    std::unordered_map<const std::type_info*, ClassRecord> m_classes;
};

} // namespace engine
