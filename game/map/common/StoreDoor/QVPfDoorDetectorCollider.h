#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/physics/Collider.h"

namespace game {

class QVStoreDoor;

// Carried by every character: tells a door when the character's trigger enters or leaves the door's zone.
// A door zone and a detector are both triggers, and a trigger pair reports only when one side has a body,
// so a detector carries a kinematic body (or sits on the player's character controller).
class QVPfDoorDetectorCollider : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfDoorDetectorCollider>& fields);

    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Switches the detector's collider object on or off.
    void EnableCollider(bool enable);

protected:
    engine::Ref<engine::Collider> _collider;
    bool _playSfxOnDoorOpen = true;
    bool _playSfxOnDoorClose = true;

private:
    static QVStoreDoor* _DoorOf(engine::Collider& other);
};

} // namespace game
