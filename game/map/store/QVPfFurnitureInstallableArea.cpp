/*
 * Decides which furniture an area accepts and converts its placement spot between world and local
 * space. The two template lists are turned into sets once, by awake or by an earlier query, and
 * acceptance then reads only the sets. World results are worked out from the area's transform at
 * the time of the call. The guide is a plain switch and has no say in acceptance.
 */
#include "game/map/store/QVPfFurnitureInstallableArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/map/store/QVPfStoreSection.h"

namespace game {

void QVPfFurnitureInstallableArea::describe(engine::FieldList<QVPfFurnitureInstallableArea>& fields) {
    fields.field("_rootDummy", &QVPfFurnitureInstallableArea::_rootDummy)
        .field("_rootGuide", &QVPfFurnitureInstallableArea::_rootGuide)
        .field("_attachAreaType", &QVPfFurnitureInstallableArea::_attachAreaType)
        .field("_fixRotationTypeTo", &QVPfFurnitureInstallableArea::_fixRotationTypeTo)
        .field("_acceptableKinds", &QVPfFurnitureInstallableArea::_acceptableKinds)
        .field("_accetableTypes", &QVPfFurnitureInstallableArea::_accetableTypes)
        .field("_installableSpotInLocal", &QVPfFurnitureInstallableArea::_installableSpotInLocal)
        .field("_colTransparent", &QVPfFurnitureInstallableArea::_colTransparent);
}

void QVPfFurnitureInstallableArea::awake() {
    if (engine::GameObject* dummy = _rootDummy.get()) dummy->setActive(false);
    ShowGuide(false);
    _BuildAcceptanceSets();
}

void QVPfFurnitureInstallableArea::_BuildAcceptanceSets() const {
    // A flag marks the work as done because both sets may rightly be empty. Changes to the lists
    // after this point are not picked up.
    if (_acceptanceBuilt) return;
    _acceptanceBuilt = true;
    // None entries are left out here and below, so an unset list slot can never match a query.
    for (QVInteractableKind kind : _acceptableKinds)
        if (kind != QVInteractableKind::None) _acceptableKindsCache.insert(kind);
    for (QVType type : _accetableTypes)
        if (type != QVType::None) _acceptableTypesCache.insert(type);
}

QVPfStoreSection* QVPfFurnitureInstallableArea::ConnectedSection() const {
    return _connectedSection.get();
}

void QVPfFurnitureInstallableArea::SetConnectedSection(QVPfStoreSection* section) {
    _connectedSection = section;
}

void QVPfFurnitureInstallableArea::ShowGuide(bool bShow) {
    engine::GameObject* guide = _rootGuide.get();
    if (!guide || guide->activeSelf() == bShow) return;
    guide->setActive(bShow);
}

bool QVPfFurnitureInstallableArea::IsGuideShown() const {
    engine::GameObject* guide = _rootGuide.get();
    // Reads the guide's own flag, so a guide under an inactive parent still counts as shown.
    return guide && guide->activeSelf();
}

bool QVPfFurnitureInstallableArea::CanInteractableTypeBeInstalled(QVType type) const {
    _BuildAcceptanceSets();
    // A listed type is enough even when its kind is not listed. With both lists empty, nothing is
    // accepted.
    if (_acceptableTypesCache.count(type) > 0) return true;
    const QVInteractableKind kind = QVInteractableType::InteractableKindOf(type);
    return kind != QVInteractableKind::None && _acceptableKindsCache.count(kind) > 0;
}

glm::vec3 QVPfFurnitureInstallableArea::LocalPositionToWorld(const glm::vec3& local) const {
    return transform().transformPoint(local);
}

glm::vec3 QVPfFurnitureInstallableArea::WorldPositionToLocalPosition(const glm::vec3& world) const {
    return transform().inverseTransformPoint(world);
}

void QVPfFurnitureInstallableArea::SetInstallableSpot(const glm::vec3& point, Space space) {
    // A world point is converted with the transform of this moment. For an unrotated, unscaled
    // area at (10, 0, 0), world (12, 0, 1) is stored as (2, 0, 1); once the area moves to (15, 0,
    // 0) it reads back as (17, 0, 1).
    _installableSpotInLocal = space == Space::World ? WorldPositionToLocalPosition(point) : point;
}

glm::vec3 QVPfFurnitureInstallableArea::GetInstallablePointInWorld() const {
    return LocalPositionToWorld(_installableSpotInLocal);
}

glm::quat QVPfFurnitureInstallableArea::GetInstallableRotationWith(QVRotationType rotationType) const {
    // Starts from the area's current rotation, so the result turns with the area.
    return QVInteractableType::RotationOf(transform().rotation(), rotationType);
}

} // namespace game
