/*
 * Hands out the listed colours in turn: with three, the index runs 0, 1, 2, 0.
 */
#include "game/managers/ColorManager.h"

namespace game {

glm::vec4 ColorManager::GetNextColor() {
    const int count = static_cast<int>(_colorFinishStep.size());
    // An empty list fails this check at index 0.
    if (_currentColor < 0 || _currentColor >= count) return glm::vec4(1.0f);
    const glm::vec4 color = _colorFinishStep[static_cast<std::size_t>(_currentColor)];
    _currentColor = _currentColor + 1 >= count ? 0 : _currentColor + 1;
    return color;
}

} // namespace game
