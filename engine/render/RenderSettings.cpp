/*
 * Hands out the RenderSettings kept in the given engine's store.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine {

RenderSettings& RenderSettings::of(Engine& engine) {
    return engine.store<RenderSettings>();
}

} // namespace engine
