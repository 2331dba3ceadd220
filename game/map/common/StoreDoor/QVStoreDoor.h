#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <vector>

namespace game {

class QVStoreDoorRotator;

// A door frame that opens its leaves while any character stands in its zone and closes them once the zone
// has been empty for the auto-close time.
class QVStoreDoor : public engine::Component {
public:
    static void describe(engine::FieldList<QVStoreDoor>& fields);

    void awake() override;
    void update() override;

    void EnterObject(engine::Transform* object, bool playSfx);
    void ExitObject(engine::Transform* object, bool playSfx);

    bool IsOpened() const { return _isOpened; }
    float RemainedTimeToClose() const { return _remainedTimeToClose; }
    int ObjectCountInDoor() const { return static_cast<int>(_objectsInDoor.size()); }

protected:
    std::vector<engine::Ref<QVStoreDoorRotator>> _doorRotator;
    float _autoCloseDuration = 3.0f;

private:
    void _OpenDoor(bool withAnimation, bool playSfx);
    void _CloseDoor(bool withAnimation, bool playSfx);
    void _PlaySfx(bool playSfx) const;
    bool _Contains(const engine::Transform* object) const;
    void _ForgetDestroyedObjects();

    bool _isOpened = false;
    float _remainedTimeToClose = 0.0f;
    // In order of entry; a character destroyed in the zone reads as null and is forgotten.
    std::vector<engine::Ref<engine::Transform>> _objectsInDoor;
};

} // namespace game
