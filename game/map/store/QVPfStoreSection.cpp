/*
 * Prepares a section once, on awake or on the first request for its install areas, whichever comes
 * first. Showing and hiding skips that setup and works on the shown root directly.
 */
#include "game/map/store/QVPfStoreSection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"

namespace game {

void QVPfStoreSection::describe(engine::FieldList<QVPfStoreSection>& fields) {
    fields.field("_rootShow", &QVPfStoreSection::_rootShow)
        .field("_rootInstallArea", &QVPfStoreSection::_rootInstallArea)
        .field("_installAreaWall", &QVPfStoreSection::_installAreaWall);
}

void QVPfStoreSection::_VerifyAwake() {
    if (_awakeVerified) return;
    // Set before the work, so a call that comes back here during setup returns at once.
    _awakeVerified = true;
    if (!_rootShow) _rootShow = &transform();
    // Gives the wall area its way back to this section; a section without an extension wall skips
    // this.
    if (QVPfFurnitureInstallableArea* wall = _installAreaWall.get()) wall->SetConnectedSection(this);
    _installAreas.clear();
    if (engine::Transform* root = _rootInstallArea.get())
        for (engine::Transform* child : root->children())
            if (auto* area = child->gameObject().getComponent<QVPfFurnitureInstallableArea>())
                _installAreas.push_back(area);
}

// The store may show a section before the section woke: the own transform stands in for an unset root.
engine::Transform& QVPfStoreSection::_ShownRoot() const {
    engine::Transform* root = _rootShow.get();
    return root ? *root : transform();
}

void QVPfStoreSection::ShowSection(bool bShow) {
    engine::GameObject& root = _ShownRoot().gameObject();
    if (root.activeSelf() != bShow) root.setActive(bShow);
}

bool QVPfStoreSection::IsSectionShown() const {
    return _ShownRoot().gameObject().activeSelf();
}

std::vector<QVPfFurnitureInstallableArea*> QVPfStoreSection::GetAllInstallableAreas() {
    // Lets the store ask before this section has woken; without it the list would still be empty
    // then.
    _VerifyAwake();
    std::vector<QVPfFurnitureInstallableArea*> areas;
    for (const auto& area : _installAreas)
        if (area) areas.push_back(area.get());
    return areas;
}

} // namespace game
