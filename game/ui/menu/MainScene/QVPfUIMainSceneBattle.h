#pragma once

#include "game/ui/menu/MainScene/QVPfUIMainSceneUIBase.h"

#include <glm/vec3.hpp>

namespace game {

// The main scene's Battle panel; it has no play button of its own.
class QVPfUIMainSceneBattle : public QVPfUIMainSceneUIBase {
public:
    static void describe(engine::FieldList<QVPfUIMainSceneBattle>& fields) {
        fields.inherit<QVPfUIMainSceneUIBase>();
    }

    glm::vec3 GetPlayButtonPosition() const { return glm::vec3(0.0f); }
};

} // namespace game
