#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

// Copying a live hierarchy: maps each copied object and component (by instance id) to its copy, so that
// references pointing inside the copied hierarchy point inside the copy; references to anything outside
// it are kept as they are.
class RemapContext {
public:
    void add(const Object& original, Object& copy) { m_copies[original.instanceId()] = &copy; }

    template <class T> T* remapped(T* original) const {
        if (!original) return nullptr;
        auto it = m_copies.find(original->instanceId());
        if (it == m_copies.end()) return original;
        auto* copy = dynamic_cast<T*>(it->second);
        return copy ? copy : original;
    }

private:
    std::unordered_map<std::uint64_t, Object*> m_copies;
};

} // namespace engine
