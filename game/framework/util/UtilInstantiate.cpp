/*
 * Instantiates a prefab from a resource path under a given parent. The result is null when no run
 * is current or the template cannot be loaded, so callers must check it.
 */
#include "game/framework/util/UtilInstantiate.h"

#include "engine/data/Resources.h"

namespace game {

std::string UtilInstantiate::_PathOf(IntantiateType /*type*/) {
    return "Prefabs/";
}

engine::GameObject* UtilInstantiate::_CreateObject(const std::string& path, engine::Transform* parent) {
    engine::Engine* run = engine::Engine::tryCurrent();
    if (!run) return nullptr;
    engine::Resources& resources = engine::Resources::of(*run);
    const auto source = resources.loadTemplate(path);
    return source ? resources.instantiate(*source, parent) : nullptr;
}

} // namespace game
