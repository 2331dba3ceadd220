#pragma once

#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"

namespace game {

// A prep tray that shows a cover while it is locked (when it is not hidden at lock).
class QVPfPrepTrayWithCover : public QVPfPrepTrayBase {
public:
    static void describe(engine::FieldList<QVPfPrepTrayWithCover>& fields) {
        fields.inherit<QVPfPrepTrayBase>().field("_cover", &QVPfPrepTrayWithCover::_cover);
    }

protected:
    void _UpdateUIForUnlocked() override {
        QVPfPrepTrayBase::_UpdateUIForUnlocked();
        if (!_hideAtLock && _cover) _SetObjectActive(_cover->gameObject(), !_isUnlocked);
    }

    engine::Ref<engine::Transform> _cover;
};

} // namespace game
