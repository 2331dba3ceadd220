#pragma once

#include "game/ui/menu/MainScene/QVPfUIMainSceneUIBase.h"

namespace game {

// A main-scene panel with nothing of its own yet.
class QVPfUIMainSceneEquipment : public QVPfUIMainSceneUIBase {
public:
    static void describe(engine::FieldList<QVPfUIMainSceneEquipment>& fields) {
        fields.inherit<QVPfUIMainSceneUIBase>();
    }

    void RefreshUI() {}
};

} // namespace game
