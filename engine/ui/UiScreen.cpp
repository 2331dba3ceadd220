/*
 * Reads the engine's Screen at each call, so a changed size shows at once.
 */
#include "engine/ui/UiScreen.h"

#include "engine/render/Screen.h"

namespace engine {

glm::vec2 uiScreenSize(Engine& engine) {
    const Screen& screen = Screen::of(engine);
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

} // namespace engine
