#pragma once

#include "game/ui/menu/MainScene/QVPfUIMainSceneUIBase.h"

namespace game {

// A main-scene panel with nothing of its own yet.
class QVPfUIMainSceneChallenge : public QVPfUIMainSceneUIBase {
public:
    static void describe(engine::FieldList<QVPfUIMainSceneChallenge>& fields) {
        fields.inherit<QVPfUIMainSceneUIBase>();
    }

    void RefreshUI() {}
};

} // namespace game
