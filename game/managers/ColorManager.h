#pragma once

#include "engine/data/FieldList.h"
#include "game/managers/ManagerModule.h"

#include <array>
#include <glm/vec4.hpp>
#include <vector>

namespace game {

// A cycling list of editor-set colours.
class ColorManager : public PassiveManagerModule {
public:
    static void describe(engine::FieldList<ColorManager>& fields) {
        fields.field("_colorFinishStep", &ColorManager::_colorFinishStep);
    }

    // The next colour of the list, wrapping after the last; white without a list.
    glm::vec4 GetNextColor();

    std::array<glm::vec4, 10> ColorType{};

private:
    std::vector<glm::vec4> _colorFinishStep;
    int _currentColor = 0;
};

} // namespace game
