#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <string>

namespace game {

// Creates objects from resource templates.
class UtilInstantiate {
public:
    enum class IntantiateType : std::int32_t {
        PfTest = 0,
    };

    // The resource folder of a type's templates.
    static std::string _PathOf(IntantiateType type);
    // A copy of the template at the resource path under parent; null when the path holds no template.
    static engine::GameObject* _CreateObject(const std::string& path, engine::Transform* parent);
    // The T of a new copy of the type's template; a copy without a T is destroyed and null returned.
    template <class T> static T* _CreateObject(IntantiateType type, engine::Transform* parent) {
        engine::GameObject* created = _CreateObject(_PathOf(type), parent);
        if (!created) return nullptr;
        if (T* component = created->getComponent<T>()) return component;
        created->engine().destroy(created);
        return nullptr;
    }
};

} // namespace game
