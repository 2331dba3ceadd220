#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"

#include <memory>

namespace game {

// Copies of object templates under a parent, with the template's local placement.
class PrefabCreator {
public:
    static engine::GameObject* CreatePrefab(const std::shared_ptr<const engine::Template>& prefab,
                                            engine::Transform* parent);

    // The component T of the copy's root. A copy without T is destroyed at once, so a failed request
    // leaves nothing behind in the scene.
    template <class T>
    static T* CreatePrefab(const std::shared_ptr<const engine::Template>& prefab, engine::Transform* parent) {
        engine::GameObject* copy = CreatePrefab(prefab, parent);
        if (!copy) return nullptr;
        if (T* component = copy->getComponent<T>()) return component;
        DiscardCopy(*copy);
        return nullptr;
    }

private:
    static void DiscardCopy(engine::GameObject& copy);
};

} // namespace game
