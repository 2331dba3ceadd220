#pragma once

#include <cstdint>

namespace engine {

// Changes whenever a component is added to or destroyed on any object, so caches of what a lookup over
// the component lists found (a collider's rigid body, say) know when to look again.
std::uint64_t componentSetStamp();
void bumpComponentSetStamp();

// True while activation hooks run: objects' active flags have changed already and some of their components
// have not heard of it yet (onEnable, onDisable), so a cache those hooks keep up to date cannot be trusted
// meanwhile. Passes nest.
bool activationHooksRunning();
class ActivationHooksScope {
public:
    ActivationHooksScope();
    ~ActivationHooksScope();
    ActivationHooksScope(const ActivationHooksScope&) = delete;
    ActivationHooksScope& operator=(const ActivationHooksScope&) = delete;
};

} // namespace engine
