/*
 * Answers where things stand in the city, reading the marker transforms at each call and giving a
 * neutral value when a marker is not set. describe ties the template's field names to the members,
 * and awake then logs the gaps without stopping anything. Requests about trash cans go on to the
 * store, which holds them.
 */
#include "game/map/store/QVPfCity.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/debug/MyDebug.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/QVPfStore.h"

namespace game {

void QVPfCity::describe(engine::FieldList<QVPfCity>& fields) {
    fields.field("_cityType", &QVPfCity::_cityType)
        .field("_navmeshData", &QVPfCity::_navmeshData)
        .field("_store", &QVPfCity::_store)
        .field("_startPosition", &QVPfCity::_startPosition)
        .field("_startRotationAngle", &QVPfCity::_startRotationAngle)
        .field("_startPositionBeforeConstructStore", &QVPfCity::_startPositionBeforeConstructStore)
        .field("_startRotationAngleBeforeConstructStore", &QVPfCity::_startRotationAngleBeforeConstructStore)
        .field("_deliveryPoint", &QVPfCity::_deliveryPoint)
        .field("_deliveryPointHalfSize", &QVPfCity::_deliveryPointHalfSize)
        .field("_customerSpawnPoints", &QVPfCity::_customerSpawnPoints)
        .field("_deliveryManSpawnPoint", &QVPfCity::_deliveryManSpawnPoint)
        .field("_deliveryManHomePoint", &QVPfCity::_deliveryManHomePoint)
        .field("_posADContainerBoxSpawnPoint", &QVPfCity::_posADContainerBoxSpawnPoint)
        .field("_posADPRStaffSpawnPoint", &QVPfCity::_posADPRStaffSpawnPoint)
        .field("_posADPRStaffReadyPoint", &QVPfCity::_posADPRStaffReadyPoint)
        .field("_posADInvestorSpawnPoint", &QVPfCity::_posADInvestorSpawnPoint)
        .field("_posADInvestorReadyPoint", &QVPfCity::_posADInvestorReadyPoint)
        .field("_waypointPRStaffWorking", &QVPfCity::_waypointPRStaffWorking);
}

void QVPfCity::awake() {
    _CheckReferences();
}

// Missing references are only reported: every accessor copes with them.
void QVPfCity::_CheckReferences() const {
    const std::string name = gameObject().name();
    if (!_deliveryPoint) MyDebug::LogWarning(name + ": no delivery point");
    // Asking through the accessor also reports a component that is set but does not implement
    // IQVNPCSpawnPoints.
    if (!CustomerSpawnPoints()) MyDebug::LogWarning(name + ": no customer spawn points");
    if (!_deliveryManSpawnPoint || !_deliveryManHomePoint)
        MyDebug::LogWarning(name + ": no delivery-man points");
    if (!_store) MyDebug::LogWarning(name + ": no store");
    if (!_navmeshData) MyDebug::LogWarning(name + ": no navigation data");
}

const engine::NavMeshData* QVPfCity::NavMeshData() const {
    // Points into the city's own optional, so it must not be kept longer than the city.
    return _navmeshData ? &*_navmeshData : nullptr;
}

IQVNPCSpawnPoints* QVPfCity::CustomerSpawnPoints() const {
    // Gives null both for an empty reference and for a component without the interface.
    return dynamic_cast<IQVNPCSpawnPoints*>(_customerSpawnPoints.get());
}

IQVPfStore* QVPfCity::Store() const {
    return _store.get();
}

glm::vec3 QVPfCity::GetCharacterStartingPosition() const {
    return _startPosition ? _startPosition->position() : glm::vec3(0.0f);
}

glm::vec3 QVPfCity::GetCharacterStartingPositionBeforeConstructStore() const {
    // Two fallbacks in a row: the marker for the time before construction, then the normal start,
    // then the origin.
    return _startPositionBeforeConstructStore ? _startPositionBeforeConstructStore->position()
                                              : GetCharacterStartingPosition();
}

glm::vec3 QVPfCity::GetDeliveryPoint() const {
    // Returns before any draw, so a city without the point uses up no random numbers.
    if (!_deliveryPoint) return glm::vec3(0.0f);
    RandomGenerator& random = RandomGenerator::Instance();
    // Each draw becomes an offset around the centre: a draw of 0.75 with a half size of 2 gives
    // (1.5 - 1) * 2 = 1. The offsets follow the axes of the position itself, not the point's
    // rotation, and an axis with half size 0 still uses its draw.
    glm::vec3 point = _deliveryPoint->position();
    // One draw per axis, in axis order, so a seeded run lands its boxes at the same spots.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] += (2.0f * random.value() - 1.0f) * _deliveryPointHalfSize[axis];
    return point;
}

glm::quat QVPfCity::GetDeliveryBoxRotation() const {
    // glm::quat takes w first, so the fallback is no rotation.
    return _deliveryPoint ? _deliveryPoint->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

std::vector<engine::Transform*>
QVPfCity::ADStaff_GetWaypointFor(DescriptorElement::QVStaffType staffType) const {
    std::vector<engine::Transform*> points;
    if (staffType != DescriptorElement::QVStaffType::ADStaff_PRStaff) return points;
    // Keeps the template's order; an empty reference becomes a null entry, so indexes match the
    // template list.
    for (const auto& point : _waypointPRStaffWorking)
        points.push_back(point.get());
    return points;
}

void QVPfCity::RegisterEventTrashed(TrashedHandler handler) {
    // Without a store the handler is dropped, not kept for one that comes later.
    if (QVPfStore* store = _store.get()) store->RegisterEventTrashed(std::move(handler));
}

std::vector<engine::Component*> QVPfCity::TrashCansForPlayer() const {
    QVPfStore* store = _store.get();
    return store ? store->GetTrashCansForPlayer() : std::vector<engine::Component*>{};
}

void QVPfCity::DestroySelf() {
    // Takes the whole game object, not just this component.
    engine().destroy(&gameObject());
}

} // namespace game
