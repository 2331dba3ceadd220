/*
 * Combines a slot space, a list of doors and a tilt effect, each held by reference, into one
 * carryable object. The box answers questions about its contents itself, and the interface read by
 * the clerk's tree forwards to those same answers. Held, reserved, flying and opened are separate
 * flags, and the inline setters store a value without looking at the others. Settling after a drop
 * is described by a tracking flag, a reference pose and an elapsed time, measured against the
 * Stable limits.
 */
#pragma once

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/map/common/QVDoorBase.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxEffect.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace game {

class QVPfBoxStorageBase;

// A cardboard stock box: its items in slots, its flaps, the actions it offers while carried, and the
// drop tracking that saves where it came to rest.
class QVPfContainerBox : public QVPfInteractableObjectBase, public IQVContainerBoxContents {
public:
    // How close to the reference pose counts as still, and for how long, before the pose is saved.
    static constexpr float StableDistance = 0.1f;
    static constexpr float StableAngle = 1.0f;
    static constexpr float StableDuration = 0.5f;
    static constexpr float MaxSpeedWhileTracking = 6.0f;

    // Lists the authored settings on top of those inherited from the interactable base. The
    // runtime state, from _isBoxOpened down, is left out on purpose of this list, so a new
    // authored member needs its own entry here while a new state flag does not.
    static void describe(engine::FieldList<QVPfContainerBox>& fields) {
        using T = QVPfContainerBox;
        fields.inherit<QVPfInteractableObjectBase>()
            .field("_containerBoxSpace", &T::_containerBoxSpace)
            .field("_hideContentsOnClose", &T::_hideContentsOnClose)
            .field("_door", &T::_door)
            .field("_centerPoint", &T::_centerPoint)
            .field("_localOffsetPosInFrontOfCamera", &T::_localOffsetPosInFrontOfCamera)
            .field("_localOffsetRotateInFrontOfCamera", &T::_localOffsetRotateInFrontOfCamera)
            .field("_staffOffsetPos", &T::_staffOffsetPos)
            .field("_staffOffsetRotate", &T::_staffOffsetRotate)
            .field("_boxEffect", &T::_boxEffect);
    }

    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void Cleanup() override;
    bool CanPickUp() const override;
    void OnPickUp() override;
    void OnDrop() override;
    std::optional<std::map<QVType, bool>> GetAvailableAimingTypesOnHolding() const override;
    std::vector<QVInteractionType>
    GetInteractableActionsForHolding(QVPfInteractableObjectBase* targetObject) override;
    std::vector<QVInteractionType>
    GetInteractableActionsForTarget(QVPfInteractableObjectBase* holdingObject) override;
    // Falls back to the box's own transform when no centre point is set, so callers get a usable
    // transform either way and need no null test.
    engine::Transform* GetCenterPoint() override { return _centerPoint ? _centerPoint.get() : &transform(); }

    void OpenBox(bool withAnimation);
    void CloseBox(bool withAnimation);
    bool IsBoxOpened() const { return _isBoxOpened; }
    bool IsEmptyBox() const;
    QVType GetCurrentContainingItemType() const;
    // What the stock clerk's tree reads of the box it holds.
    bool IsItemSpaceEmpty() const override { return IsEmptyBox(); }
    // Forwards like IsItemSpaceEmpty, so the tree and direct callers get the same answer; change
    // the forwarded query, not this wrapper.
    QVType ItemSpaceItemType() const override { return GetCurrentContainingItemType(); }
    void StartTrackingTransform();
    // Only lowers the flag. The reference pose and the elapsed stable time keep their last values,
    // so nothing may treat them as current while IsTrackingTransform() is false.
    void StopTrackingTransform() { _flagTrackingTransform = false; }
    bool IsTrackingTransform() const { return _flagTrackingTransform; }
    void StartBoxEffect();
    void StopBoxEffect();
    bool _CanPlaceStockInStorage(QVType stockItem, const QVPfInteractableObjectBase* target) const;
    bool _DoesContainInstallableItem() const;
    bool IsBoxUsing() const;

    QVPfContainerBoxSpace* ContainerBoxSpace() const { return _containerBoxSpace.get(); }
    const glm::vec3& LocalOffsetPosInFrontOfCamera() const { return _localOffsetPosInFrontOfCamera; }
    const glm::vec3& LocalOffsetRotateInFrontOfCamera() const { return _localOffsetRotateInFrontOfCamera; }
    const glm::vec3& StaffOffsetPos() const { return _staffOffsetPos; }
    const glm::vec3& StaffOffsetRotate() const { return _staffOffsetRotate; }
    bool IsBoxHeld() const { return _isBoxHeld; }
    // Stores the flag and nothing else: holding a box does not clear its reservation or its flying
    // state, so the caller has to update each flag that changes.
    void SetIsBoxHeld(bool held) { _isBoxHeld = held; }
    bool IsBoxReserved() const { return _isBoxReserved; }
    void SetIsBoxReserved(bool reserved) { _isBoxReserved = reserved; }
    bool IsFlying() const { return _isFlying; }
    void SetIsFlying(bool flying) { _isFlying = flying; }
    QVPfBoxStorageBase* BoxStorageRef() const;
    void SetBoxStorageRef(QVPfBoxStorageBase* slot);

protected:
    void _MyAwake() override;

private:
    void _TrackTransform(float dt);
    void _SaveRestingPose();

    engine::Ref<QVPfContainerBoxSpace> _containerBoxSpace;
    bool _hideContentsOnClose = false;
    std::vector<engine::Ref<QVDoorBase>> _door;
    engine::Ref<engine::Transform> _centerPoint;
    glm::vec3 _localOffsetPosInFrontOfCamera{0.0f};
    glm::vec3 _localOffsetRotateInFrontOfCamera{0.0f};
    glm::vec3 _staffOffsetPos{0.0f};
    glm::vec3 _staffOffsetRotate{0.0f};
    engine::Ref<QVPfContainerBoxEffect> _boxEffect;

    bool _isBoxOpened = false;
    bool _isBoxHeld = false;
    bool _isBoxReserved = false;
    bool _isFlying = false;
    // A reference rather than a raw pointer, like the box's other links, so a destroyed storage
    // slot reads as null.
    engine::Ref<QVPfBoxStorageBase> _boxStorageRef;
    bool _flagTrackingTransform = false;
    glm::vec3 _previousPosition{0.0f};
    // glm's constructor takes w first, so these four numbers are the identity rotation and not a
    // turn about x.
    glm::quat _previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _elapsedStable = 0.0f;
};

} // namespace game
