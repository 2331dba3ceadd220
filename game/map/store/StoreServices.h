#pragma once

#include "game/datatype/DescriptorElement.h"

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Transform;
struct NavMeshData;
} // namespace engine

namespace game {

class QVLightmapApplier;

// What the gameplay task and the game manager use of the city (`QVPfCity`) and the store building
// (`QVPfStore`). The city and store components implement these.

// The store building with its sections, services, doors and customer points.
class IQVPfStore {
public:
    virtual ~IQVPfStore() = default;

    // Shows or hides the building, over `duration` seconds (0: at once).
    virtual void ShowStore(bool bShow, float duration) = 0;
    virtual void OpenStoreService(DescriptorElement::QVStoreServiceType service) = 0;
    // The applier on the store object; null when the store has none.
    virtual QVLightmapApplier* LightmapApplier() const = 0;

    // The next point of the shuffled entrance and menu-waiting point lists; null without points.
    virtual engine::Transform* GetRandomInitialEntrancePointForCustomer() = 0;
    virtual engine::Transform* GetRandomMenuWaitPointForCustomer() = 0;
    // The menu-waiting point of an index; null out of range.
    virtual engine::Transform* GetMenuWaitPointForCustomer(int pointIndex) = 0;
    // `customerMenuWaitingMaxCount`.
    virtual int CustomerMenuWaitingMaxCount() const = 0;
};

// The city: the root of the map with every fixed point and fixed object, the store among them.
class IQVPfCity {
public:
    // Raised when something is thrown into one of the city's trash cans: the can and what was thrown.
    using TrashedHandler = std::function<void(engine::Component* trashCan, engine::Component* trash)>;

    virtual ~IQVPfCity() = default;

    // The store building; null when the city has none.
    virtual IQVPfStore* Store() const = 0;
    // The city's navigation-mesh data; null when it has none.
    virtual const engine::NavMeshData* NavMeshData() const = 0;
    virtual void RegisterEventTrashed(TrashedHandler handler) = 0;
    // The trash cans the player may use.
    virtual std::vector<engine::Component*> TrashCansForPlayer() const = 0;

    // Where and facing which way the player starts, once the store is built and before.
    virtual glm::vec3 GetCharacterStartingPosition() const = 0;
    virtual float StartRotationAngle() const = 0;
    virtual glm::vec3 GetCharacterStartingPositionBeforeConstructStore() const = 0;
    virtual float StartRotationAngleBeforeConstructStore() const = 0;

    virtual void DestroySelf() = 0;
};

} // namespace game
