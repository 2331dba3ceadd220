#pragma once

#include "engine/camera/FreeLookCamera.h"
#include "game/map/interactable/QVPfInventoryItemBase.h"

namespace game {

// A facility one worker occupies at a time (the player or a staff member), with the points where a worker
// stands, waits or visits. Occupying refuses nothing: callers check CanPlayerOrStaffOccupy first.
class QVPfStaffOccupyFacilityBase : public QVPfInventoryItemBase {
public:
    static void describe(engine::FieldList<QVPfStaffOccupyFacilityBase>& fields);

    void Cleanup() override;

    virtual bool IsServiceAvailableForCustomer() const { return IsOccupied(); }
    virtual bool IsOccupiedByPlayer() const { return _occupiedPlayer != nullptr; }
    virtual bool IsOccupiedByStaff() const { return _occupiedStaff != nullptr; }
    virtual bool IsOccupied() const { return IsOccupiedByPlayer() || IsOccupiedByStaff(); }
    virtual bool CanPlayerOrStaffOccupy() const { return !IsOccupiedByPlayer() && !IsOccupiedByStaff(); }
    virtual bool Occupy(IQVPfCharacterPlayer* player);
    virtual bool Occupy(IQVPfNPCStaffBase* staff);
    virtual bool Unoccupy();
    virtual void UnoccupyStaff(bool yieldToPlayer);
    virtual glm::vec3 GetStaffWorkingPosition() { return _GetStaffPosition(_posStaffWorking.get()); }
    virtual glm::vec3 GetStaffReadyPosition() { return _GetStaffPosition(_posStaffReady.get()); }
    virtual engine::Transform* GetStaffWorkingPoint();
    virtual engine::Transform* GetStaffVisitingPoint();
    virtual engine::Transform* GetStaffReadyPoint() { return _posStaffReady.get(); }

    engine::FreeLookCamera* GetVirtualCameraForPlayer() const { return _cmFreeLookForPlayer.get(); }
    glm::vec3 GetStaffWorkingDirection() const;
    glm::vec3 GetStaffReadyDirection() const;
    IQVPfCharacterPlayer* OccupiedPlayer() const { return _occupiedPlayer; }
    IQVPfNPCStaffBase* OccupiedStaff() const { return _occupiedStaff; }

protected:
    virtual void _OnOccupyingByPlayer(IQVPfCharacterPlayer* /*player*/) {}
    virtual void _OnOccupyingByStaff(IQVPfNPCStaffBase* /*staff*/) {}
    virtual void _OnUnoccupyingByPlayer(IQVPfCharacterPlayer* /*player*/) {}
    virtual void _OnUnoccupyingByStaff(IQVPfNPCStaffBase* /*staff*/) {}
    // A point authored off the ground is moved to height 0.2 (exactly 0 stays) when validating is on.
    glm::vec3 _GetStaffPosition(engine::Transform* point) const;

    engine::Ref<engine::Transform> _posStaffWorking;
    engine::Ref<engine::Transform> _posStaffVisiting;
    engine::Ref<engine::Transform> _posStaffReady;
    bool _validatePosStaffAtGround = true;
    engine::Ref<engine::FreeLookCamera> _cmFreeLookForPlayer;
    IQVPfCharacterPlayer* _occupiedPlayer = nullptr;
    IQVPfNPCStaffBase* _occupiedStaff = nullptr;
};

} // namespace game
