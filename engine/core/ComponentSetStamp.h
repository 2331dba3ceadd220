#pragma once

#include <cstdint>

namespace engine {

// Changes whenever a component is added to or destroyed on any object, so caches of what a lookup over
// the component lists found (a collider's rigid body, say) know when to look again.
std::uint64_t componentSetStamp();
void bumpComponentSetStamp();

} // namespace engine
