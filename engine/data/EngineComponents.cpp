#include "engine/data/EngineComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/services/MainThreadDispatcher.h"

namespace engine {

// One line per component class, grouped by area: registry.add<Camera>("Camera");
void registerEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
    registry.add<MainThreadDispatcher>("MainThreadDispatcher");
}

} // namespace engine
