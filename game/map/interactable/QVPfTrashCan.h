#pragma once

#include "game/map/common/QVRotatingDoor.h"
#include "game/map/interactable/QVPfTrashCanBase.h"

namespace game {

// The outdoor can, with a lid that opens while the player aims at it and, for a clerk's throw, closes
// again on its own.
class QVPfTrashCan : public QVPfTrashCanBase {
public:
    static void describe(engine::FieldList<QVPfTrashCan>& fields) {
        fields.inherit<QVPfTrashCanBase>().field("_lid", &QVPfTrashCan::_lid);
    }

    void update() override;
    void Cleanup() override;
    void OpenTrashCan(bool withEffect, float autoClose) override;
    void CloseTrashCan(bool withEffect) override;
    bool IsOpened() const { return _isOpened; }

protected:
    void _MyAwake() override;

private:
    engine::Ref<QVRotatingDoor> _lid;
    bool _isOpened = false;
    float _autoCloseDuration = 0.0f;
    float _elapsed = 0.0f;
};

// The indoor can: no lid, it neither opens nor closes.
class QVPfTrashCanIndoor : public QVPfTrashCanBase {
public:
    static void describe(engine::FieldList<QVPfTrashCanIndoor>& fields) {
        fields.inherit<QVPfTrashCanBase>();
    }
    void OpenTrashCan(bool, float) override {}
    void CloseTrashCan(bool) override {}
};

} // namespace game
