#pragma once

#include <cstdint>

namespace engine {

// Rises whenever an editor-set field of a collider or rigid body takes a new value, on any object. The
// physics world looks at every collider again only when it rose; otherwise a step brings up to date just
// what moved.
std::uint64_t physicsFieldsStamp();
void bumpPhysicsFieldsStamp();

// Writes a collider's or body's field, raising the stamp when the value changes.
template <class T> void assignPhysicsField(T& field, const T& value) {
    if (field == value) return;
    field = value;
    bumpPhysicsFieldsStamp();
}

} // namespace engine
