#pragma once

#include "game/ui/menu/MainScene/QVPfUIMainSceneUIBase.h"

namespace game {

// A main-scene panel with nothing of its own yet.
class QVPfUIMainSceneCharacters : public QVPfUIMainSceneUIBase {
public:
    static void describe(engine::FieldList<QVPfUIMainSceneCharacters>& fields) {
        fields.inherit<QVPfUIMainSceneUIBase>();
    }

    void RefreshUI() {}
};

} // namespace game
