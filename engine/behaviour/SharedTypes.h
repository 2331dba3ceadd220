#pragma once

#include "engine/behaviour/SharedValue.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

namespace engine::bt {

// The variable types the runtime supplies. The game adds its own the same way (object handles,
// enumerations, lists) and registers them by name with the Registry.
class SharedBool final : public SharedValue<SharedBool, bool> {};
class SharedInt final : public SharedValue<SharedInt, int> {};
class SharedFloat final : public SharedValue<SharedFloat, float> {};
class SharedVector3 final : public SharedValue<SharedVector3, glm::vec3> {};
class SharedTransform final : public SharedValue<SharedTransform, Ref<Transform>> {};

} // namespace engine::bt
