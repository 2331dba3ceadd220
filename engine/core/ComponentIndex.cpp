/*
 * Keeps one sorted component list per type asked for. Each type gets a slot number, which indexes
 * both m_lists and the answers remembered for each class, so add and remove visit only the lists
 * already made and rarely need a cast. Sorting by `before` lets remove find its entry by binary
 * search.
 */
#include "engine/core/ComponentIndex.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

std::size_t ComponentIndex::nextSlot() {
    // The counter is shared by the whole process, so a type has the same slot in every index.
    static std::size_t next = 0;
    return next++;
}

// Creation order of the object, then the order components were added, which is their order on the object.
bool ComponentIndex::before(const Component* a, const Component* b) {
    const std::uint64_t objectA = a->m_gameObject->instanceId(), objectB = b->m_gameObject->instanceId();
    if (objectA != objectB) return objectA < objectB;
    return a->m_orderIndex < b->m_orderIndex;
}

bool ComponentIndex::converts(Component& component, std::size_t slot) {
    // typeid of the reference yields the object's actual class, so remove has to run before its
    // destructor does.
    const Component& c = component;
    ClassRecord& record = m_classes[&typeid(c)];
    if (record.converts.size() <= slot) record.converts.resize(slot + 1, -1);
    signed char& known = record.converts[slot];
    if (known < 0) known = m_lists[slot].converts(component) ? 1 : 0;
    return known == 1;
}

void ComponentIndex::fill(List& list, std::size_t slot, const GameObject& object) {
    for (auto& c : object.components()) {
        if (converts(*c, slot)) list.members.push_back(c.get());
    }
}

// A component is mostly added to the newest object, so it mostly goes at the end of each list.
void ComponentIndex::add(Component& component) {
    for (std::size_t slot : m_madeSlots) {
        if (!converts(component, slot)) continue;
        std::vector<Component*>& members = m_lists[slot].members;
        if (members.empty() || before(members.back(), &component)) {
            members.push_back(&component);
        } else {
            // A component added to an older object belongs before those of newer objects: one on
            // object 3 goes ahead of object 7's.
            members.insert(std::upper_bound(members.begin(), members.end(), &component, before), &component);
        }
    }
}

void ComponentIndex::remove(Component& component) {
    for (std::size_t slot : m_madeSlots) {
        if (!converts(component, slot)) continue;
        std::vector<Component*>& members = m_lists[slot].members;
        // The search compares object id and order index, so both must still be readable at
        // removal.
        const auto it = std::lower_bound(members.begin(), members.end(), &component, before);
        if (it != members.end() && *it == &component) members.erase(it);
    }
}

void ComponentIndex::clear() {
    // m_classes is kept, since whether a class converts does not depend on the run.
    m_lists.clear();
    m_madeSlots.clear();
}

} // namespace engine
