#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/datatype/QVInteractableType.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class IQVPfFurnitureInstallableArea;
class IQVPfNPCStaffBase;
class IQVPfUIProgressBarEx;
class QVPfInteractableObjectBase;

// The crosshair on the HUD and its ray from the main camera: it answers what lies under the crosshair
// within 5 units (staff, the winning interactable, an install area) and carries the hold ring. It decides
// nothing itself.
class QVPfUIAim : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIAim>& fields) {
        fields.field("_pivot", &QVPfUIAim::_pivot)
            .field("_imgAim", &QVPfUIAim::_imgAim)
            .field("_layerMaskForInteractable", &QVPfUIAim::_layerMaskForInteractable)
            .field("_layerMaskForPlaceFurture", &QVPfUIAim::_layerMaskForPlaceFurture)
            .field("_progressHolding", &QVPfUIAim::_progressHolding);
    }

    static constexpr std::uint32_t kDefaultMask = 0x00FFFFFFu;

    // False without the crosshair image or a camera.
    bool GetRay(engine::Ray& ray) const;
    IQVPfNPCStaffBase* GetInteractableStaff() const;
    // `aimableInteractableType`: the allowed types, or null for all.
    QVPfInteractableObjectBase* GetInteractableObject(
        const std::vector<QVInteractableType::QVType>* aimableInteractableType = nullptr) const;
    // The accepting install area under the crosshair, with its install spot set to the hit point.
    IQVPfFurnitureInstallableArea*
    GetFurnitureInstallableArea(QVInteractableType::QVType interactableToInstall) const;
    bool GetRaycastHit(engine::RaycastHit& hit, std::uint32_t layerMask) const;
    // The hit whose collider's transform lies nearest the ray's origin, skipping `exclude` and everything
    // under it.
    bool GetRaycastHitExclude(const engine::Transform* exclude, engine::RaycastHit& hit,
                              std::uint32_t layerMask) const;
    void ShowAimUI(bool bShow);
    void ProgressHoldingShow(bool bShow);
    void ProgressHoldingSetValue(float val);

    void SetMasks(std::uint32_t interactable, std::uint32_t placeFurniture) {
        _layerMaskForInteractable = interactable;
        _layerMaskForPlaceFurture = placeFurniture;
    }

private:
    IQVPfUIProgressBarEx* _Ring() const;
    bool _BlockedByObstacle(const engine::Ray& ray) const;

protected:
    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Image> _imgAim;
    std::uint32_t _layerMaskForInteractable = kDefaultMask;
    std::uint32_t _layerMaskForPlaceFurture = kDefaultMask;
    // A component implementing IQVPfUIProgressBarEx.
    engine::Ref<engine::Component> _progressHolding;
};

} // namespace game
