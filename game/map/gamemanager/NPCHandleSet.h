#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedDictionary.h"

#include <cstdint>
#include <vector>

namespace game {

// A set of characters reached through one of their interfaces, in the order they joined. Each is held by
// handle beside its interface, so one whose object is gone reads as absent; keyed by the object's creation
// id, never by address.
template <class I> class NPCHandleSet {
public:
    // Ignores null and an interface on no component.
    bool Add(I* npc) {
        auto* component = dynamic_cast<engine::Component*>(npc);
        if (!component) return false;
        _entries.set(component->instanceId(), _Entry{npc, engine::Ref<engine::Component>(component)});
        return true;
    }
    bool Remove(I* npc) {
        auto* component = dynamic_cast<engine::Component*>(npc);
        return component && _entries.remove(component->instanceId());
    }
    bool Contains(const I* npc) const {
        auto* component = dynamic_cast<const engine::Component*>(npc);
        const _Entry* entry = component ? _entries.find(component->instanceId()) : nullptr;
        return entry && entry->get() == npc;
    }
    // The live members.
    int Count() const {
        int count = 0;
        for (const auto& [id, entry] : _entries)
            if (entry.get()) ++count;
        return count;
    }
    std::vector<I*> Members() const {
        std::vector<I*> members;
        for (const auto& [id, entry] : _entries)
            if (I* npc = entry.get()) members.push_back(npc);
        return members;
    }
    void Clear() { _entries.clear(); }

private:
    struct _Entry {
        I* npc = nullptr;
        engine::Ref<engine::Component> handle;
        I* get() const { return handle ? npc : nullptr; }
    };
    engine::OrderedDictionary<std::uint64_t, _Entry> _entries;
};

} // namespace game
