#include "game/map/interactable/QVPfStoreConstructionSiteBuildSign.h"

#include "engine/core/Transform.h"

namespace game {

void QVPfStoreConstructionSiteBuildSign::describe(
    engine::FieldList<QVPfStoreConstructionSiteBuildSign>& fields) {
    fields.inherit<QVPfInteractableObjectBase>().field("_centerPoint",
                                                       &QVPfStoreConstructionSiteBuildSign::_centerPoint);
}

engine::Transform* QVPfStoreConstructionSiteBuildSign::GetCenterPoint() {
    if (engine::Transform* point = _centerPoint.get()) return point;
    return QVPfInteractableObjectBase::GetCenterPoint();
}

engine::Transform* QVPfStoreConstructionSiteBuildSign::GetIndicatorPoint() const {
    // The base's own rule (its indicator point, else the sign itself), reached from the const interface.
    return const_cast<QVPfStoreConstructionSiteBuildSign*>(this)
        ->QVPfInteractableObjectBase::GetIndicatorPoint();
}

} // namespace game
