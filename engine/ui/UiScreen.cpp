#include "engine/ui/UiScreen.h"

namespace engine {

glm::vec2 uiScreenSize(Engine& /*engine*/) { return glm::vec2(1920.0f, 1080.0f); }

} // namespace engine
