#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/physics/Collider.h"
#include "game/framework/base/ComponentProperty.h"

namespace game {

// One chair of a dining table: where a customer steps in, where it sits and where a busser stands to clean.
class QVPfTableChairBase : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfTableChairBase>& fields) {
        using T = QVPfTableChairBase;
        fields.field("_enteringTablePoint", &T::_enteringTablePoint)
            .field("_sittingPoint", &T::_sittingPoint)
            .field("_cleaningPoint", &T::_cleaningPoint);
    }

    void awake() override;

    // Each answers the chair's own transform when its point is not set.
    engine::Transform* GetEnteringTablePoint() {
        return _enteringTablePoint ? _enteringTablePoint.get() : &transform();
    }
    engine::Transform* GetSittingPoint() { return _sittingPoint ? _sittingPoint.get() : &transform(); }
    engine::Transform* GetCleaningPoint() { return _cleaningPoint ? _cleaningPoint.get() : &transform(); }
    // Takes the chair's collider from its own object, once.
    void VerifyAwake();
    void SetColliderEnabled(bool enabled);
    engine::Collider* GetCollider() const { return _collider.get(); }

private:
    engine::Ref<engine::Transform> _enteringTablePoint;
    engine::Ref<engine::Transform> _sittingPoint;
    engine::Ref<engine::Transform> _cleaningPoint;
    engine::Ref<engine::Collider> _collider;
    bool _verified = false;
};

} // namespace game
