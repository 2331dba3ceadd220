#pragma once

#include <glm/glm.hpp>

namespace engine {

class Engine;

// The screen the canvases fill, in pixels.
glm::vec2 uiScreenSize(Engine& engine);

} // namespace engine
