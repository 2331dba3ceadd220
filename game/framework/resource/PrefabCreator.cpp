/*
 * Instantiates templates through the current engine's resources and destroys copies that the typed
 * overload rejects.
 */
#include "game/framework/resource/PrefabCreator.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"

namespace game {

engine::GameObject* PrefabCreator::CreatePrefab(const std::shared_ptr<const engine::Template>& prefab,
                                                engine::Transform* parent) {
    engine::Engine* run = engine::Engine::tryCurrent();
    // Null for an empty template or outside a run; the typed overload passes that null on.
    if (!prefab || !run) return nullptr;
    return engine::Resources::of(*run).instantiate(*prefab, parent);
}

void PrefabCreator::DiscardCopy(engine::GameObject& copy) {
    copy.engine().destroyImmediate(&copy);
}

} // namespace game
