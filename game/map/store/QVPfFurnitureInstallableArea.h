#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/datatype/QVInteractableType.h"
#include "game/map/interactable/InteractableServices.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <set>
#include <vector>

namespace game {

class QVPfStoreSection;

// A floor or wall patch on which furniture may stand: which kinds and types it takes, the guide shown
// while fitting furniture is held, and the placement spot, kept in the area's own space so furniture on a
// moving wall keeps its place.
class QVPfFurnitureInstallableArea : public engine::Component, public IQVPfFurnitureInstallableArea {
public:
    using QVType = QVInteractableType::QVType;
    using QVInteractableKind = QVInteractableType::QVInteractableKind;
    using QVAttachAreaType = QVInteractableType::QVAttachAreaType;
    using QVRotationType = QVInteractableType::QVRotationType;

    using Space = IQVPfFurnitureInstallableArea::QVSpace;

    static void describe(engine::FieldList<QVPfFurnitureInstallableArea>& fields);

    void awake() override;

    QVAttachAreaType AttachAreaType() const { return _attachAreaType; }
    QVRotationType FixRotationTypeTo() const { return _fixRotationTypeTo; }
    // The section whose extension wall this is; null for other areas.
    QVPfStoreSection* ConnectedSection() const;
    void SetConnectedSection(QVPfStoreSection* section);

    // Nothing without a guide or when it is already in that state.
    void ShowGuide(bool bShow);
    bool IsGuideShown() const;
    // By its type, or by its kind when that is not None.
    bool CanInteractableTypeBeInstalled(QVType type) const override;

    glm::vec3 LocalPositionToWorld(const glm::vec3& local) const;
    glm::vec3 WorldPositionToLocalPosition(const glm::vec3& world) const;
    void SetInstallableSpot(const glm::vec3& point, Space space) override;
    glm::vec3 GetInstallableSpotInLocal() const { return _installableSpotInLocal; }
    glm::vec3 GetInstallablePointInWorld() const;
    glm::quat GetInstallableRotationWith(QVRotationType rotationType) const;

protected:
    engine::Ref<engine::GameObject> _rootDummy;
    engine::Ref<engine::GameObject> _rootGuide;
    QVAttachAreaType _attachAreaType = QVAttachAreaType::Floor;
    QVRotationType _fixRotationTypeTo = QVRotationType::None;
    std::vector<QVInteractableKind> _acceptableKinds;
    std::vector<QVType> _accetableTypes;
    glm::vec3 _installableSpotInLocal{0.0f};
    glm::vec4 _colTransparent{1.0f, 1.0f, 1.0f, 0.0f};

private:
    // Built on first use, so a query before the wake answers too.
    void _BuildAcceptanceSets() const;

    engine::Ref<QVPfStoreSection> _connectedSection;
    mutable std::set<QVInteractableKind> _acceptableKindsCache;
    mutable std::set<QVType> _acceptableTypesCache;
    mutable bool _acceptanceBuilt = false;
};

} // namespace game
