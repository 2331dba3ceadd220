/*
 * Finds what a screen ray points at by combining physics raycasts with a component search on the
 * colliders they hit. ScreenRay turns a point into a ray, and the finders work from such a ray.
 * FindInteractable collects all hits on a mask and lets OrderCandidates filter and rank them,
 * while FindStaff and NearestCollider look only at the nearest hit. No state is kept between
 * calls.
 */
#include "game/input/QVInteractableRaycast.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/framework/util/MyHelper.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>

namespace game {

namespace {

std::int32_t PriorityOf(QVInteractableType::QVType type) {
    QVStaticData* tables = QVStaticData::Instance();
    // Without the table every type gets the same value here, so OrderCandidates then ranks by
    // distance alone.
    if (!tables || !tables->RaycastPriority) return QVStaticDataRaycastPriority::kNoPriority;
    return tables->RaycastPriority->GetPriorityOf(type);
}

} // namespace

bool QVInteractableRaycast::ScreenRay(const glm::vec2& screenPoint, engine::Ray& ray) {
    engine::Camera* camera = MyHelper::GetCamera();
    if (!camera) return false;
    ray = camera->screenPointToRay(glm::vec3(screenPoint, 0.0f));
    return true;
}

std::vector<QVInteractableRaycast::Candidate>
QVInteractableRaycast::OrderCandidates(const std::vector<engine::RaycastHit>& hits,
                                       const std::vector<QVInteractableType::QVType>* allowedTypes) {
    std::vector<Candidate> candidates;
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        auto* object =
            UtilComponentFinder::FindComponent<QVPfInteractableObjectBase>(&hit.collider->gameObject());
        if (!object || object->IgnoreInteractableTarget()) continue;
        const QVInteractableType::QVType type = object->InteractableType();
        // A null list lets every type through, but an empty list matches nothing and rejects every
        // object.
        if (allowedTypes &&
            std::find(allowedTypes->begin(), allowedTypes->end(), type) == allowedTypes->end())
            continue;
        candidates.push_back(Candidate{object, PriorityOf(type), hit.distance});
    }
    // Priority outweighs distance: priority 1 at 4.0 units beats priority 2 at 1.0, and of two
    // hits with priority 1, one at 2.5 beats one at 4.0.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        return a.distance < b.distance;
    });
    return candidates;
}

QVPfInteractableObjectBase*
QVInteractableRaycast::FindInteractable(const engine::Ray& ray, std::uint32_t layerMask,
                                        const std::vector<QVInteractableType::QVType>* allowedTypes) {
    if (!QVStaticData::HasInstance()) return nullptr;
    auto& physics = engine::Physics::get(engine::Engine::current());
    const auto hits = physics.raycastAll(ray.origin, ray.direction, kMaxDistance, layerMask);
    const auto candidates = OrderCandidates(hits, allowedTypes);
    return candidates.empty() ? nullptr : candidates.front().object;
}

IQVPfNPCStaffBase* QVInteractableRaycast::FindStaff(const engine::Ray& ray) {
    auto& physics = engine::Physics::get(engine::Engine::current());
    // Just the nearest collider is asked, so a wall on these layers in front of a staff member
    // hides them; FindInteractable also considers interactables behind other colliders.
    const auto hit = physics.raycast(ray.origin, ray.direction, kMaxDistance);
    if (!hit || !hit->collider) return nullptr;
    return UtilComponentFinder::FindComponent<IQVPfNPCStaffBase>(&hit->collider->gameObject());
}

engine::Collider* QVInteractableRaycast::NearestCollider(const glm::vec2& screenPoint) {
    engine::Ray ray;
    if (!ScreenRay(screenPoint, ray)) return nullptr;
    auto& physics = engine::Physics::get(engine::Engine::current());
    const auto hit = physics.raycast(ray.origin, ray.direction);
    return hit ? hit->collider : nullptr;
}

} // namespace game
