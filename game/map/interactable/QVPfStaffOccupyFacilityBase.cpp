/*
 * Tracks who works at a facility through two separate pointers, one for the player and one for
 * staff, and supplies the points where workers stand. Derived classes react through the hooks,
 * which run before the pointers change: while occupying, the newcomer is not yet recorded, and
 * while leaving, the worker still is. The facility does not own either worker.
 */
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"

#include "engine/core/Transform.h"

namespace game {

void QVPfStaffOccupyFacilityBase::describe(engine::FieldList<QVPfStaffOccupyFacilityBase>& fields) {
    using T = QVPfStaffOccupyFacilityBase;
    fields.inherit<QVPfInventoryItemBase>()
        .field("_posStaffWorking", &T::_posStaffWorking)
        .field("_posStaffVisiting", &T::_posStaffVisiting)
        .field("_posStaffReady", &T::_posStaffReady)
        .field("_validatePosStaffAtGround", &T::_validatePosStaffAtGround)
        .field("_cmFreeLookForPlayer", &T::_cmFreeLookForPlayer);
}

void QVPfStaffOccupyFacilityBase::Cleanup() {
    QVPfInventoryItemBase::Cleanup();
    if (auto* camera = _cmFreeLookForPlayer.get()) camera->setPriority(1);
    // Cleanup drops the workers without calling the unoccupying hooks; code that relies on those
    // must call Unoccupy first.
    _occupiedPlayer = nullptr;
    _occupiedStaff = nullptr;
}

bool QVPfStaffOccupyFacilityBase::Occupy(IQVPfCharacterPlayer* player) {
    if (!player) return false;
    _OnOccupyingByPlayer(player);
    _occupiedPlayer = player;
    return true;
}

bool QVPfStaffOccupyFacilityBase::Occupy(IQVPfNPCStaffBase* staff) {
    if (!staff) return false;
    _OnOccupyingByStaff(staff);
    _occupiedStaff = staff;
    return true;
}

bool QVPfStaffOccupyFacilityBase::Unoccupy() {
    if (!_occupiedPlayer && !_occupiedStaff) return false;
    if (_occupiedPlayer) _OnUnoccupyingByPlayer(_occupiedPlayer);
    if (_occupiedStaff) _OnUnoccupyingByStaff(_occupiedStaff);
    _occupiedPlayer = nullptr;
    _occupiedStaff = nullptr;
    return true;
}

// Releases only the staff member, so a player recorded here stays. The pointer is cleared last
// because YieldToPlayer is called through it.
void QVPfStaffOccupyFacilityBase::UnoccupyStaff(bool yieldToPlayer) {
    if (!_occupiedStaff) return;
    _OnUnoccupyingByStaff(_occupiedStaff);
    if (yieldToPlayer) _occupiedStaff->YieldToPlayer();
    _occupiedStaff = nullptr;
}

engine::Transform* QVPfStaffOccupyFacilityBase::GetStaffWorkingPoint() {
    if (auto* point = _posStaffWorking.get()) return point;
    return &transform();
}

// Falls back to the working point, and from there to the facility's own transform, so the result
// is not null.
engine::Transform* QVPfStaffOccupyFacilityBase::GetStaffVisitingPoint() {
    if (auto* point = _posStaffVisiting.get()) return point;
    return GetStaffWorkingPoint();
}

// A zero vector means there is no working point; test for it before normalising.
glm::vec3 QVPfStaffOccupyFacilityBase::GetStaffWorkingDirection() const {
    const auto* point = _posStaffWorking.get();
    return point ? point->forward() : glm::vec3(0.0f);
}

glm::vec3 QVPfStaffOccupyFacilityBase::GetStaffReadyDirection() const {
    const auto* point = _posStaffReady.get();
    return point ? point->forward() : glm::vec3(0.0f);
}

glm::vec3 QVPfStaffOccupyFacilityBase::_GetStaffPosition(engine::Transform* point) const {
    if (!point) return glm::vec3(0.0f);
    glm::vec3 position = point->position();
    if (_validatePosStaffAtGround && position.y != 0.0f) {
        position.y = 0.2f;
        // The corrected height is written to the point itself, so code using its transform sees it
        // too. A point at 1.5 moves to 0.2 and stays there on later calls.
        point->setPosition(position);
    }
    return point->position();
}

} // namespace game
