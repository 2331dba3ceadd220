/*
 * Answers obstacle-layer questions from a small cache in the current engine's store, so a new run
 * starts with nothing looked up.
 */
#include "game/config/TagName.h"

#include "engine/core/Engine.h"

namespace game {

namespace {

// 0 in either field means "not looked up yet".
struct TagNameCache {
    int _layerObstacle = 0;
    std::uint32_t _layerMasObstacle = 0;
};

TagNameCache& Cache() {
    return engine::Engine::current().store<TagNameCache>();
}

} // namespace

std::uint32_t TagName::GetLayerMaskForObstacle() {
    TagNameCache& cache = Cache();
    if (cache._layerMasObstacle == 0)
        cache._layerMasObstacle = engine::Engine::current().layers().mask({LayerObstacle});
    return cache._layerMasObstacle;
}

bool TagName::IsLayerObstacle(int layer) {
    TagNameCache& cache = Cache();
    // Index 0 doubles as the unset mark, so a lookup that yields 0 is repeated on the next call.
    if (cache._layerObstacle == 0)
        cache._layerObstacle = engine::Engine::current().layers().indexOf(LayerObstacle);
    return layer == cache._layerObstacle;
}

} // namespace game
