#pragma once

#include "engine/render/Camera.h"
#include "game/datatype/QVInteractableType.h"

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
struct RaycastHit;
} // namespace engine

namespace game {

class IQVPfNPCStaffBase;
class QVPfInteractableObjectBase;

// The ray searches that the touch input and the aim reticle share, so that a tap and the reticle agree on
// which of several overlapping objects is meant.
class QVInteractableRaycast {
public:
    // Touch and aim searches reach this far from the ray's origin.
    static constexpr float kMaxDistance = 5.0f;

    struct Candidate {
        QVPfInteractableObjectBase* object = nullptr;
        std::int32_t priority = 0;
        float distance = 0.0f;
    };

    // The camera ray through a screen point; false without a main camera.
    static bool ScreenRay(const glm::vec2& screenPoint, engine::Ray& ray);

    // Interactables of the hits, in winning order: lower raycast priority first, then the nearer hit. An
    // object hit through several colliders gives several candidates; ignored objects and, with a type
    // list, objects of other types are left out. Equal keys keep the order of the hits.
    static std::vector<Candidate>
    OrderCandidates(const std::vector<engine::RaycastHit>& hits,
                    const std::vector<QVInteractableType::QVType>* allowedTypes = nullptr);
    // The winner among the interactables within reach on the mask; null without the balance tables.
    static QVPfInteractableObjectBase*
    FindInteractable(const engine::Ray& ray, std::uint32_t layerMask,
                     const std::vector<QVInteractableType::QVType>* allowedTypes = nullptr);
    // The staff member of the nearest collider within reach on the default raycast layers.
    static IQVPfNPCStaffBase* FindStaff(const engine::Ray& ray);
    // The collider of the nearest hit on the default raycast layers, without a distance limit.
    static engine::Collider* NearestCollider(const glm::vec2& screenPoint);
};

} // namespace game
