#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <cstdint>
#include <map>

namespace engine {
class Transform;
}

namespace game {

class QVPfTweenObjectBase;

// The attach points of a character's rig (hands and waist) and the one object each may hold. A held
// object stays a pooled object of its own; the manager only parents it and keeps the reference.
class QVPfNPCBodyPointManager : public engine::Component {
public:
    enum class QVBodyPointType : std::int32_t { None = 0, LeftHand = 1, RightHand = 2, Waist = 3 };

    static void describe(engine::FieldList<QVPfNPCBodyPointManager>& fields) {
        fields.field("_leftHand", &QVPfNPCBodyPointManager::_leftHand)
            .field("_rightHand", &QVPfNPCBodyPointManager::_rightHand)
            .field("_waist", &QVPfNPCBodyPointManager::_waist);
    }

    void awake() override { _VerifyAwake(); }

    engine::Transform* GetBodyPoint(QVBodyPointType bodyType) const { return _ParentOf(bodyType); }
    bool IsBodyFull(QVBodyPointType bodyType) const { return _occupied.count(bodyType) != 0; }
    // False when the point holds a live object or the rig lacks the point. resetPosition is not used.
    bool PushObject(QVBodyPointType bodyType, QVPfTweenObjectBase* obj, bool resetPosition, bool withEffect);
    // The live object at the point, re-parented to `parent` (may be null) and forgotten; null otherwise.
    QVPfTweenObjectBase* PopupObject(QVBodyPointType bodyType, engine::Transform* parent);
    QVPfTweenObjectBase* PeekObject(QVBodyPointType bodyType) const;
    // Sends every held object away (back to its pool) and frees all points.
    void Cleanup();

    void SetBodyPoints(engine::Transform* leftHand, engine::Transform* rightHand, engine::Transform* waist);

private:
    void _VerifyAwake();
    engine::Transform* _ParentOf(QVBodyPointType bodyType) const;

    engine::Ref<engine::Transform> _leftHand;
    engine::Ref<engine::Transform> _rightHand;
    engine::Ref<engine::Transform> _waist;
    std::map<QVBodyPointType, engine::Ref<engine::Transform>> _allBodyPointCache;
    std::map<QVBodyPointType, engine::Ref<QVPfTweenObjectBase>> _occupied;
    bool _awakeVerified = false;
};

} // namespace game
