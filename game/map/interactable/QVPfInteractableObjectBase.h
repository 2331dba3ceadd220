/*
 * Defines the contract between a store object and the code that aims at, carries and places it.
 * Most hooks have a neutral default, so a subclass overrides just what it supports, but the two
 * action queries are pure virtual and must be answered. Serialized settings come first among the
 * fields, followed by run-time state and the caches filled during waking. References are held as
 * Ref and can be null, so getters that return pointers need a test at the call site, apart from
 * those that fall back to the own transform.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/navigation/NavMeshObstacleBox.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/datatype/QVDirectionType.h"
#include "game/datatype/QVInteractableType.h"
#include "game/map/QVPfTweenObjectBase.h"
#include "game/map/interactable/IOriginalMaterial.h"
#include "game/map/interactable/InteractableServices.h"
#include "game/map/outline/QVOutlineBase.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Declared and not included: the group's header reaches this one through its base class, so
// including it here would form a circle.
class QVPfInteractableObjectGroup;

// The base of every store object the player can aim at, pick up, carry, place, tap or work at.
class QVPfInteractableObjectBase : public QVPfTweenObjectBase, public IOriginalMaterial {
public:
    using QVType = QVInteractableType::QVType;
    using QVRotationType = QVInteractableType::QVRotationType;
    using QVInteractionType = QVInteractableType::QVInteractionType;
    using QVDirection = QVDirectionType::QVDirection;

    static void describe(engine::FieldList<QVPfInteractableObjectBase>& fields);

    // Tween base
    void DestroySelf(float delay, float durationEffect) override;
    void Cleanup() override;

    // IOriginalMaterial
    void FindOriginalSharedMaterials(engine::Transform* parent, OriginalMaterialCache& mats) override;

    virtual IQVCustomerWaitLine* WaitLine() const;
    virtual void ShowOutline(bool show, bool forceIfShowing);
    bool IsOutlingShowing() const;
    virtual std::string GetDescriptionWhatToDo() const;
    virtual engine::Transform* _GetTutorialUIHandPoint() { return &transform(); }
    virtual void TryToShowTutorialHandForClick() {}
    virtual void SetInteractable(bool interactable);
    // An object meant to be carried has to override this; the pick-up and drop hooks below it are
    // empty by default.
    virtual bool CanPickUp() const { return false; }
    virtual void OnPickUp() {}
    virtual void OnDrop() {}
    virtual void EnableGravity(bool enable);
    void AddForce(const glm::vec3& force);
    virtual void OnEnterRaycastTarget() {}
    virtual void OnExitRaycastTarget() {}
    // Empty when the object has no install area component.
    virtual std::vector<engine::Transform*> GetRaycastEdgeForInstall() const;
    virtual void SetRendererMaterialInstallable();
    virtual void SetRendererMaterialNotInstallable();
    virtual void RevertRendererMaterialToOriginal();
    virtual engine::Bounds GetInstallAreaBounds() const;
    // None: the aim may settle on any type while this object is held.
    virtual std::optional<std::map<QVType, bool>> GetAvailableAimingTypesOnHolding() const {
        return std::nullopt;
    }
    // The same interaction is asked from both sides: this one goes to the held object and receives
    // the target, the next goes to the target and receives the held object.
    virtual std::vector<QVInteractionType>
    GetInteractableActionsForHolding(QVPfInteractableObjectBase* targetObject) = 0;
    virtual std::vector<QVInteractionType>
    GetInteractableActionsForTarget(QVPfInteractableObjectBase* holdingObject) = 0;
    virtual void ShowAllStorages(bool /*bShow*/) {}
    virtual bool IsUninstallableAreaOf(const IQVPfUnInstallableArea* uninstallableArea) const;
    void ResetLocalScale() { transform().setLocalScale(glm::vec3(1.0f)); }
    virtual bool HasLid() const { return false; }
    virtual void OpenLid(float /*duration*/) {}
    virtual void CloseLid(float /*duration*/) {}
    virtual engine::Transform* GetCenterPoint() { return &transform(); }

    engine::Collider* GetInteractableCollider() const { return _colliderInteractable.get(); }
    engine::Transform* GetIndicatorPoint();
    QVDirection GetIndicatorDirection() const { return _pointIndicatorDirection; }
    void RotateRotateType();
    void RotateRotateInverseType();

    QVType InteractableType() const { return _interactableType; }
    bool IgnoreInteractableTarget() const { return _ignoreInteractableTarget; }
    void SetIgnoreInteractableTarget(bool value) { _ignoreInteractableTarget = value; }
    bool IsRotatable() const { return _isRotatable; }
    QVRotationType RotationType() const { return _rotationType; }
    // Stores the value without turning the object, so whoever changes the type must also apply the
    // pose.
    void SetRotationType(QVRotationType type) {
        if (type != _rotationType) _rotationType = type;
    }
    float MeshHeight() const { return _meshHeight; }
    std::uint64_t ID() const { return _id; }
    void SetID(std::uint64_t id) { _id = id; }
    bool IsValid() const { return _isValid; }
    void SetIsValid(bool valid) { _isValid = valid; }
    bool IsRelocating() const { return _isRelocating; }
    void SetIsRelocating(bool relocating);
    QVPfInteractableObjectGroup* ParentGroupObjectRef() const { return _parentGroupObjectRef.get(); }
    void SetParentGroupObjectRef(QVPfInteractableObjectGroup* group);
    // Null until _MyAwake has found a collider with a body on its object.
    engine::Rigidbody* Rigid() const { return _rigid.get(); }
    // Tells whether the cache exists, not whether it has entries: an installable object without
    // renderers still gives true once _VerifyAwake has run.
    bool HasOriginalMaterialCache() const { return _originalMaterialCache.has_value(); }
    // Counts cached entries, including any whose obstacle has since gone; 0 before _VerifyAwake.
    int NavMeshObstacleCount() const { return static_cast<int>(_navMeshObstaclesCache.size()); }

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _VerifyAwake() override;
    virtual void _TurnOnAllNavMeshObstacles(bool turnOn);
    bool _TryToShowTutorialTemporaryHandForClick(engine::Transform* tapObject, int tutorialID, int maxCount);
    void _DestroySelfNow() override;

    // Left at None, the wake stops before the outline, collider and body are set up.
    QVType _interactableType = QVType::None;
    // Chooses the way out in _DestroySelfNow: true hands the object to the pool, false destroys
    // its game object.
    bool _poolingAtDestroy = true;
    bool _ignoreInteractableTarget = false;
    // Assigned in data or, failing that, taken from the own object at wake. Its enabled state is
    // what SetInteractable switches.
    engine::Ref<engine::Collider> _colliderInteractable;
    // Applied at wake and again by Cleanup, so a reused object starts with the same setting; the
    // gravity flag below works alike.
    bool _setInteractableAtAwake = false;
    bool _setEnableGravityAtAwake = false;
    engine::Ref<QVOutlineBase> _outline;
    // Blocks unforced requests to show the outline; it does not affect hiding.
    bool _showOutlineAtAiming = true;
    bool _isRotatable = false;
    QVRotationType _rotationType = QVRotationType::Rotation0;
    float _meshHeight = 0.0f;
    std::string _keyWhatToDo;
    // A component implementing IQVCustomerWaitLine.
    engine::Ref<engine::Component> _waitLine;
    // A component implementing IQVPfInstallArea.
    engine::Ref<engine::Component> _installArea;
    engine::Ref<engine::Transform> _rootUninstallableArea;
    engine::Ref<engine::Transform> _pointIndicator;
    QVDirection _pointIndicatorDirection = QVDirection::Down;
    engine::Ref<engine::Transform> _rootNavMeshObstacles;

    // Not bound by this class's describe(), so it stays 0 until SetID is called or a subclass
    // binds it, as the group does.
    std::uint64_t _id = 0;
    bool _isValid = false;
    bool _isRelocating = false;
    // Set by the group when it wakes and registers its members; null for an object that stands
    // alone.
    engine::Ref<QVPfInteractableObjectGroup> _parentGroupObjectRef;
    engine::Ref<engine::Rigidbody> _rigid;
    // No value means the type cannot be installed or _VerifyAwake has not run. While placement
    // materials are showing, this holds the lists needed to go back, so it must not be refilled
    // then.
    std::optional<OriginalMaterialCache> _originalMaterialCache;
    // Non-owning pointers to areas below _rootUninstallableArea, kept for comparing addresses.
    std::vector<const IQVPfUnInstallableArea*> _uninstallableAreaCache;
    std::vector<engine::Ref<engine::NavMeshObstacleBox>> _navMeshObstaclesCache;

private:
    IQVPfInstallArea* _InstallArea() const;
    void _SetPlacementMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials);
};

} // namespace game
