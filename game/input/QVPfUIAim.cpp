/*
 * Answers what lies under the crosshair image. Each query builds a fresh ray from the image's
 * position with GetRay, gives up if there is none, and then casts it up to kReach on the layers
 * that suit the question. Staff search and candidate ranking are left to QVInteractableRaycast;
 * the install area query also writes the hit point into the area it returns. The remaining methods
 * switch the pivot and pass values to the hold ring.
 */
#include "game/input/QVPfUIAim.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/config/TagName.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "game/input/QVInteractableRaycast.h"
#include "game/managers/services/UIEffectServices.h"
#include "game/map/interactable/InteractableServices.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

#include <glm/geometric.hpp>
#include <limits>

namespace game {

namespace {

constexpr float kReach = QVInteractableRaycast::kMaxDistance;

engine::Physics& PhysicsOfRun() {
    return engine::Physics::get(engine::Engine::current());
}

// Walks up the parents from t and counts root itself as a match. A null root matches nothing, so a
// null exclude skips no hits.
bool IsSelfOrUnder(const engine::Transform* t, const engine::Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

} // namespace

bool QVPfUIAim::GetRay(engine::Ray& ray) const {
    if (!_imgAim) return false;
    const glm::vec3 point = _imgAim->transform().position();
    return QVInteractableRaycast::ScreenRay(glm::vec2(point), ray);
}

IQVPfNPCStaffBase* QVPfUIAim::GetInteractableStaff() const {
    engine::Ray ray;
    return GetRay(ray) ? QVInteractableRaycast::FindStaff(ray) : nullptr;
}

// Only the first collider on the default raycast layers counts: an obstacle behind the nearest
// object does not block.
bool QVPfUIAim::_BlockedByObstacle(const engine::Ray& ray) const {
    const auto hit = PhysicsOfRun().raycast(ray.origin, ray.direction, kReach);
    return hit && hit->collider && TagName::IsLayerObstacle(hit->collider->gameObject().layer());
}

QVPfInteractableObjectBase* QVPfUIAim::GetInteractableObject(
    const std::vector<QVInteractableType::QVType>* aimableInteractableType) const {
    engine::Ray ray;
    // The obstacle test uses its own cast because _layerMaskForInteractable may leave obstacle
    // layers out, and the search below would then see through walls.
    if (!GetRay(ray) || _BlockedByObstacle(ray)) return nullptr;
    const auto hits = PhysicsOfRun().raycastAll(ray.origin, ray.direction, kReach, _layerMaskForInteractable);
    const auto candidates = QVInteractableRaycast::OrderCandidates(hits, aimableInteractableType);
    return candidates.empty() ? nullptr : candidates.front().object;
}

IQVPfFurnitureInstallableArea*
QVPfUIAim::GetFurnitureInstallableArea(QVInteractableType::QVType interactableToInstall) const {
    engine::Ray ray;
    if (!GetRay(ray)) return nullptr;
    const auto hit = PhysicsOfRun().raycast(ray.origin, ray.direction, kReach, _layerMaskForPlaceFurture);
    if (!hit || !hit->collider) return nullptr;
    auto* area =
        UtilComponentFinder::FindComponent<IQVPfFurnitureInstallableArea>(&hit->collider->gameObject());
    if (!area || !area->CanInteractableTypeBeInstalled(interactableToInstall)) return nullptr;
    // The spot is written only after the area has accepted the type, so a refusing area keeps its
    // earlier spot.
    area->SetInstallableSpot(hit->point, IQVPfFurnitureInstallableArea::QVSpace::World);
    return area;
}

bool QVPfUIAim::GetRaycastHit(engine::RaycastHit& hit, std::uint32_t layerMask) const {
    engine::Ray ray;
    if (!GetRay(ray)) return false;
    const auto found = PhysicsOfRun().raycast(ray.origin, ray.direction, kReach, layerMask);
    if (!found || !found->collider) return false;
    // Written only on success; a false result leaves the caller's hit untouched.
    hit = *found;
    return true;
}

bool QVPfUIAim::GetRaycastHitExclude(const engine::Transform* exclude, engine::RaycastHit& hit,
                                     std::uint32_t layerMask) const {
    engine::Ray ray;
    if (!GetRay(ray)) return false;
    const auto hits = PhysicsOfRun().raycastAll(ray.origin, ray.direction, kReach, layerMask);
    float best = std::numeric_limits<float>::infinity();
    bool found = false;
    for (const engine::RaycastHit& h : hits) {
        if (!h.collider || IsSelfOrUnder(&h.collider->transform(), exclude)) continue;
        const float d = glm::distance(h.collider->transform().position(), ray.origin);
        // Strictly nearer, so on equal distances the earlier hit stays.
        if (d < best) {
            best = d;
            hit = h;
            found = true;
        }
    }
    return found;
}

void QVPfUIAim::ShowAimUI(bool bShow) {
    if (!_pivot) return;
    engine::GameObject& pivot = _pivot->gameObject();
    if (pivot.activeSelf() != bShow) pivot.setActive(bShow);
}

// An unset Ref or a component without the interface gives null, which turns both ring methods into
// no-ops.
IQVPfUIProgressBarEx* QVPfUIAim::_Ring() const {
    return dynamic_cast<IQVPfUIProgressBarEx*>(_progressHolding.get());
}

void QVPfUIAim::ProgressHoldingShow(bool bShow) {
    if (IQVPfUIProgressBarEx* ring = _Ring()) ring->ShowObject(bShow, false);
}

void QVPfUIAim::ProgressHoldingSetValue(float val) {
    if (IQVPfUIProgressBarEx* ring = _Ring()) ring->SetValue(val, false);
}

} // namespace game
