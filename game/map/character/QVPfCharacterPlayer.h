/*
 * Keeps the player's whole state in one component: editor references and tuning, movement and look
 * targets, aimed and held objects, the occupied facility and the open dialogs. Input callbacks and
 * public setters change targets or requests, and the per-frame _UpdateFor methods act on them.
 * Other objects are reached through engine::Ref handles or raw interface pointers that can be
 * empty, so a method has to test them before use. awake has to succeed before start applies the
 * requested input state, and Cleanup closes dialogs while DestroySelf removes the held object and
 * the player.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/input/QVPfUIAim.h"
#include "game/input/QVPfUIInputHandlerSimulator.h"
#include "game/map/character/QVPlayerCheckoutStatus.h"
#include "game/map/common/StoreDoor/QVPfDoorDetectorCollider.h"
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"

#include <any>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
// Ray and the types below appear here only as pointers, references or template arguments of
// pointers, so their full headers are left to the source files.
struct Ray;
}

namespace game {

class ArchiveCityDataWrapper;
class ControllerGame;
class QVArchiveTypeObjectDataBase;
class IQVPfCounterBase;
class IQVPfMenuServeTable;
class QVPfContainerBox;
class QVPfCounterBase;
struct QVPaymentJudgement;
class QVTaskMyGameMain;

// The one player character of the play scene: walks and looks under touch control, aims at objects and
// staff, builds the action menu for what it aims at and holds and runs the pressed action, taps objects
// and staff, and occupies counters, machines and pick-up tables. Carrying, placing furniture, checkout,
// serving, the gift box, the day end and the input tutorials are run from the source files named after
// them (QVPfCharacterPlayer<Area>.cpp).
class QVPfCharacterPlayer : public engine::Component, public IQVPfCharacterPlayer {
public:
    using QVType = QVInteractableType::QVType;
    using QVInteractionType = QVInteractableType::QVInteractionType;
    using Facility = QVPfStaffOccupyFacilityBase;

    // Close to one over the square root of two, and applied to every displacement, not just
    // diagonal ones. At speed 5 a stick at (1, 1) moves 5 units per second, and one at (1, 0)
    // about 3.54.
    static constexpr float _MoveDirectionNomalizeFactor = 0.70710653f;
    // Shared by the yaw and the look height, so both ease at the same rate.
    static constexpr float _DampenFactor = 12.0f;

    static void describe(engine::FieldList<QVPfCharacterPlayer>& fields);

    // Lifecycle.
    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

    // IQVPfCharacterPlayer
    void SetGameController(ControllerGame* controller) override;
    void SetParentTask(QVTaskMyGameMain* task) override;
    // Interface name for ParentTask; both return the same cast reference.
    QVTaskMyGameMain* GetParentTask() const override { return ParentTask(); }
    void SetParentHand(engine::Transform* hand) override {
        _parentHand = engine::Ref<engine::Transform>(hand);
    }
    engine::Component* VirtualCamera() const override { return _virtualCamera.get(); }
    // The request is remembered as well as applied, and it shows or hides the aim together with
    // the input.
    void EnableInput(bool enabled) override;
    void EnableCharacterController(bool enable) override;
    // Moves the transform directly with the controller switched off around the write, then
    // switches the controller on whatever its earlier state.
    void SetPosition(const glm::vec3& position) override;
    // Takes effect at once, without the easing that drags go through.
    void SetHorizontalRotateAngle(float angle) override;
    // Prefers the controller's transform and falls back to the player's own when there is no
    // controller.
    glm::vec3 GetPosition() const override;
    bool IsOccupyingSomething() const override;
    bool IsQueryRecipePriceShowing() const override { return _dlgQueryRecipePrice != nullptr; }
    // Starts a timed turn and returns at once; update plays it. A null target is ignored, and a
    // second call restarts the turn with new end values.
    void TryToShowCameraAtTarget(engine::Transform* target) override;
    engine::Routine CoroutineTryToStartTutorialForTask(QVTaskType::QVTask taskType) override;
    void TryToShowTutorialForActionMenu(QVInteractionType actionType) override;
    void NotifyUserTaskStart(int index, const QVStaticTaskInfoData* row) override;
    void NotifyUserTaskComplete(int index, const QVStaticTaskInfoData* row) override;
    // Marks the held object as no longer held, destroys it, then destroys the player. Dialogs are
    // not closed here, so call Cleanup for those.
    void DestroySelf() override;

    // Small public operations.
    void SetLookAt(const glm::vec3& point);
    // This and the waist point fall back to the player's own transform, so neither returns null.
    engine::Transform* GetBodyEyePoint() const;
    engine::Transform* GetBodyWaistPoint() const;
    engine::Component* GetCharacterCamera() const { return _virtualCamera.get(); }
    // Null when no controller was set or when the stored component is of another type.
    ControllerGame* gameController() const;
    QVTaskMyGameMain* ParentTask() const;
    Facility* OccupyingMachine() const { return _currentMachine.get(); }
    // The three occupancy checks ask the references directly, so there is no separate flag to keep
    // in step when a facility is entered or left.
    bool IsOccupyingCashierDesk() const { return _currentCounter.get() != nullptr; }
    bool IsOccupyingMenuServeTable() const { return _currentMenuServeTable.get() != nullptr; }
    bool IsOccupyingMachine() const { return _currentMachine.get() != nullptr; }
    QVPfContainerBox* GetHoldingContainerBox() const;
    void Cleanup();
    void SfxPlayPlayerWalk();
    // Back to waiting for the next customer at the counter (may be bound to an editor event).
    void NotifyPaymentComplement();

    // Read-outs for the screens and the tests.
    QVPfInteractableObjectBase* CurrentTargetInteractable() const { return _currentTargetInteractable.get(); }
    IQVPfNPCStaffBase* CurrentTargetStaff() const;
    QVPfInteractableObjectBase* CurrentHoldingInteractable() const {
        return _currentHoldingInteractable.get();
    }
    QVPlayerCheckoutStatus PlayerCheckoutStatus() const { return _playerCheckoutStatus; }
    float CurrentSpeed() const { return _currentSpeed; }
    float TargetRotateH() const { return _targetRotateH; }
    // True from TryToShowCameraAtTarget until update finishes the turn; rotation drags are ignored
    // in between.
    bool IsSimulatingInput() const { return _simulateInputFlag; }
    // Goes back to 0.01 once a turn ends, so read it while the turn is running.
    float SimulateInputDuration() const { return _simulateInputDuration; }
    // The limits and the target are local heights of the look-at point, not angles.
    float CameraLookAtMinPos() const { return _cameraLootAtMinPos; }
    float CameraLookAtMaxPos() const { return _cameraLootAtMaxPos; }
    float TargetCameraLookAtPos() const { return _targetCameraLootAtPos; }

protected:
    // Wake-up stages and the look range.
    bool _BindInputSimulator();
    bool _BindActionMenu();
    bool _FindBodyAndMovement();
    // Reads the angle limits, the vertical sensitivity and the look-at point's forward distance. A
    // change to one of them has no effect on the look range until this runs again.
    void _CalculateLookAtObjectVerticalRange();

    // Walking and looking.
    void _UpdateForMove(float dt);
    // The stick as the input simulator reads it: (horizontal, vertical).
    virtual glm::vec2 _ReadJoystick() const;
    // Does nothing until a horizontal drag raises its flag, and lowers the flag on reaching the
    // target.
    void _UpdateForRotateH(float dt);
    void _UpdateForRotateV(float dt);
    // Runs regardless of whether input is enabled, so a scripted turn can play while the player
    // has no control.
    void _UpdateForSimulateInput(float dt);
    // Only changes targets and flags; the transforms are moved later, in update.
    void _OnRotatingDelta(float dH, float dV);
    bool _CanMoveOrLook() const;

    // Aim targeting and hover feedback.
    void _UpdateForAimingStaff(float dt);
    void _UpdateForAimingInteractable(float dt);
    IQVPfNPCStaffBase* _GetAimedStaff() const;
    QVPfInteractableObjectBase* _GetAimedInteractableObject() const;
    void _OnEnterStaff(IQVPfNPCStaffBase* staff);
    void _OnExitStaff(IQVPfNPCStaffBase* staff);
    void _OnEnterInteractable(QVPfInteractableObjectBase* obj);
    void _OnExitInteractable(QVPfInteractableObjectBase* obj);
    void _ShowWhatToDo(const std::string& text) const;
    void _ShowWhatToDoKey(const char* key) const;
    void _TryToCreateUIContainerBoxContentsFor(QVType type, int count);
    void _TryToCreateUIContainerBoxItemCountFor(QVPfContainerBox* box);
    void _TryToCreateUITipBoxInfo(QVPfInteractableObjectBase* tipBox);
    // Cleanup calls the clearing methods without testing first, so each has to cope with nothing
    // being open.
    void _TryToClearUIContainerBoxContents();
    void _TryToClearUIContainerBoxItemCount();
    void _ClearPendingCircle();
    void _TryToClearUITipBoxContents();
    bool _CanShowTutorialDirectionToTarget() const;
    // The saved tip of the counter a tip box belongs to; 0 without a save.
    float _SavedTipOf(QVPfInteractableObjectBase* tipBox) const;

    // Action menu and dispatch.
    QVInteractableActionList _GetCurrentAvailableInteractionActions();
    QVInteractableActionList _GetCurrentAvailableInteractionActionsForTap();
    void _AddFacilityActionsOfTarget(std::vector<QVInteractableAction>& list) const;
    void _RefreshInteractableActions();
    void _OnInvokeInteractionType(QVInteractionType action, const std::any& param);
    // Besides the result, refresh is passed by reference so that the callee can report back
    // through it.
    bool _Dispatch(QVInteractionType action, const std::any& param, bool& refresh);
    void _TryToShowTutorialHandActionMenuForTask();
    // Can be null; awake treats that as a failed stage, and later users test it before each call.
    IQVPfUIInteractableActions* _ActionMenu() const;

    // Occupying facilities.
    bool _HandleInteractableActionStartCashierDeskCheckout(Facility* counter);
    bool _HandleInteractableActionStopCashierDeskCheckout(Facility* counter);
    bool _HandleInteractableActionOccupyMachine(Facility* machine);
    bool _HandleInteractableActionUnccupyMachine(Facility* machine);
    bool _HandleInteratableActionStartMenuServeTable(Facility* table);
    bool _HandleInteratableActionStopMenuServeTable(Facility* table);
    bool _OccupyFacility(Facility* facility);
    bool _LeaveFacility(Facility* facility, bool reposition);
    void _RepositionBehind(Facility* facility);
    void _TryToShowUIExitFacility(QVInteractionType actionType, const std::any& actionParam);
    void _OnButtonExitFacility(QVInteractionType actionType, const std::any& actionParam);
    void _OnOccupySomething(engine::Component* obj);
    void _OnUnoccupySometing(engine::Component* obj);
    void _OnMenuServeTableAppClosed();
    // The stock registry's lookups.
    Facility* _FindCounter(QVType type) const;
    Facility* _FindMenuServeTable(QVType type) const;
    Facility* _FindMachine(std::uint64_t id) const;

    // Taps and dialogs.
    void _OnTapObject(QVPfInteractableObjectBase* obj);
    void _OnTapStaff(IQVPfNPCStaffBase* staff);
    bool _OnHandleTapObjectTrayTrash(QVPfInteractableObjectBase* obj);
    bool _OnHandleTapObjectSignboardConstructStore(QVPfInteractableObjectBase* obj);
    bool _OnHandleTapObjectSignBoardOpen(QVPfInteractableObjectBase* obj);
    bool _OnHandleTapObjectTipBox(QVPfInteractableObjectBase* obj);
    bool _OnHandleTapObjectADContainerBox(QVPfInteractableObjectBase* obj);
    bool _HandleInteractableActionConstructStore();
    bool _HandleInteractableActionOpenSignboard();
    bool _HandleInteractableActionTrashCleanUpTable();
    bool _HandleInteractableActionMenuSetPrice();
    bool _HandleInteratableActionUnlockTarget(QVType type);
    bool _HandleInteratableActionUnlockCounter(QVType type);
    void _OnTapStaffNormal(IQVPfNPCStaffBase* staff);
    void _TryToShowQueryCashierWorkingCounter(IQVPfNPCStaffBase* staff);
    void _OnStaffHiredPermanantly(DescriptorElement::QVStaffType type);
    void _OnStaffHiredByAD(DescriptorElement::QVStaffType type, bool isForFree);
    void _HandleNotEnoughEnergy();
    void _ProcessCollectingTipBox(QVPfInteractableObjectBase* tipBox, bool updateCollectDay);
    void _ProcessCollectingADContainerBox(QVPfInteractableObjectBase* adBox);
    void _OnButtonAcqureMenu(IQVPfUIQueryRecipePrice* dlg, QVInteractableType::QVMenuType menuType);
    void _ActivateCamera(engine::Component* camera) const;
    void _ShowInformMessageKey(const char* key) const;

    // Furniture placement and relocation.
    void _UpdateForAimingFurnitureInstallableArea(float dt);
    void _UpdateForInstallableFurniturePosition(float dt);
    void _OnTouchHoldBegin(QVPfInteractableObjectBase* obj);
    void _OnTouchHolding(QVPfInteractableObjectBase* obj, float progress);
    void _OnTouchHoldEnd(QVPfInteractableObjectBase* obj, bool success);
    bool _HandleInteractableActionPlaceFurniturePlace();
    bool _HandleInteractableActionPlaceFurnitureRepack();
    bool _HandleInteractableActionPlaceFurnitureRotate(bool inverse);
    bool _IsFurnitureInstallable(QVPfInteractableObjectBase* furniture,
                                 IQVPfFurnitureInstallableArea* area) const;
    bool _IsFurnitureInAttachArea(QVPfInteractableObjectBase* furniture) const;
    IQVPfFurnitureInstallableArea* _FindInstallableAreaAt(QVPfInteractableObjectBase* furniture,
                                                          const engine::Ray& ray, float distance) const;
    bool _AddArchiveDataForPlaceFurniture(ArchiveCityDataWrapper& city,
                                          QVPfInteractableObjectBase* furniture);
    // Static because it works only on the record and the furniture passed in; the record is
    // writable, the furniture is not.
    static void _WritePlacement(QVArchiveTypeObjectDataBase& record,
                                const QVPfInteractableObjectBase& furniture);

    // Checkout at the occupied counter.
    void _UpdateForCheckout(float dt);
    void _TransitCheckoutStatusTo(QVPlayerCheckoutStatus status);
    void _HandleCheckoutWaitCustomer(float dt);
    void _HandleCheckoutWaitPayFromCustomer(float dt);
    void _HandleCheckoutWaitPaymentComplete(float dt);
    void _OnPaymentValueChanged(DescriptorElement::QVPaymentType paymentType, float val);
    void _OnPaymentComplete(DescriptorElement::QVPaymentType paymentType, float val);
    void _OnPaymentRefused(const char* messageKey);
    void _OnPaymentAccepted(DescriptorElement::QVPaymentType paymentType, const QVPaymentJudgement& verdict);
    void _BookPayment(DescriptorElement::QVPaymentType paymentType, float received);
    void _TryToShowTutorialForCheckout();
    // Called from Cleanup whether or not a checkout is in progress, as is
    // _TryToClearPaymentMethod.
    void _TryToClearCheckoutTutorial();
    void _TryToClearTutorialCheckoutChatDialog();
    void _TryToClearPaymentMethod();
    QVPfCounterBase* _CheckoutCounter() const;
    IQVPfUICheckoutMethodBase* _PaymentScreen() const;

    // Serving orders at the occupied pick-up table.
    void _OnButtonServeMenu(IQVPfMenuServeTable* table, IQVPfUIMenuServeTableAppItem* serveOrder);
    void _OnButtonServeMenuDisabled(IQVPfMenuServeTable* table, IQVPfUIMenuServeTableAppItem* serveOrder);
    DescriptorElement::QVCustomerOrderType
    _GetCustomerOrderTypeDuringServing(IQVPfMenuServeTable* table) const;

    // Opening and closing the store, and the day end.
    void _SetStoreOpened(bool isOpened);
    bool _FlipStoreOpened();
    // Bound to the day manager's store-closing event while the player is enabled.
    void _OnStoreClosing();
    void _UpdateForWaitForClosingStore(float dt);
    void _TryToShowUICloseStore();
    void _OnButtonCloseStore();
    void _OnCloseUIDailyReport();
    static std::string _Util_CountersToString(const std::vector<IQVPfCounterBase*>* counters);

    // Quest aids.
    bool TryToShowTutorialForLeaveFacility();
    void _TryToCreateTutorialDirectionToTarget(QVPfInteractableObjectBase* target, engine::Transform* point);
    void _TryToClearTutorialDirectionToTarget();
    engine::Routine _CoroutineTurnToNearestTrashCanForTask();
    engine::Routine _CoroutineTutorialRotateByAxes();

    // Carrying boxes and stocking.
    bool _HandleInteractableActionCommonPickUp();
    bool _HandleInteractableActionCommonDrop();
    bool _HandleInteractableActionBoxOpen();
    bool _HandleInteractableActionBoxClose();
    bool _HandleInteractableActionBoxPlaceItem();
    bool _HandleInteractableActionBoxThrowAway();
    bool _HandleInteractableActionBoxPlaceAtShelf();
    glm::vec3 _GetDropForce() const;
    bool _DropInteractableItemTo(QVPfInteractableObjectBase* obj, const glm::vec3& force);
    bool _IsBoxTooCloseToWall(QVPfInteractableObjectBase* obj) const;
    bool _IsBoxTooCloseToWall_ByVirtualBox() const;
    bool _IsBoxTooCloseToWall_ByRealBox(QVPfInteractableObjectBase* obj) const;

    // Editor references and tuning.
    engine::Ref<QVPfUIInputHandlerSimulator> _inputSimulator;
    // Required by awake. update also tests it and skips the three aiming steps when it is empty.
    engine::Ref<QVPfUIAim> _aim;
    // A component implementing IQVPfUIInteractableActions.
    engine::Ref<engine::Component> _uiInteractableAction;
    engine::Ref<QVPfDoorDetectorCollider> _doorDetectorCollider;
    engine::Ref<engine::Component> _virtualCamera;
    // The point the look is steered by: its local y is raised and lowered to look up and down, and
    // its local z is the distance used to turn angles into heights.
    engine::Ref<engine::Transform> _cameraLookAt;
    // Limits in degrees, accepted in either order because the range calculation sorts them.
    float _minVerticalAngle = -45.0f;
    float _maxVerticalAngle = 60.0f;
    // Degrees of yaw per unit of horizontal drag.
    float _horizontalRotateSensitiveness = 10.0f;
    bool _inverseRotateHorizontally = false;
    // Not applied to drags directly; it is folded into _cameraLookAtMoveSpeed when the look range
    // is calculated.
    float _verticalRotateSensitiveness = 10.0f;
    bool _inverseRotateVertically = false;
    engine::Ref<engine::Transform> _posEye;
    engine::Ref<engine::Transform> _posWaist;
    float _moveSpeed = 5.0f;
    // Negative values pull down; the value is used only while the player is above the ground
    // height.
    float _gravity = -9.8f;
    // The share of the speed gap closed per second, multiplied by the frame time and capped at 1.
    // At 10, a frame of 0.1 s or longer reaches full speed in one step.
    float _accelaration = 10.0f;
    // Chooses which body receives the displacement, the navigation agent or the character
    // controller. start enables the matching one, so a later change of this value does not switch
    // them over by itself.
    bool _moveByNavMesh = true;
    float _furnitureDefaultDistance = 8.0f;
    std::uint32_t _layerToCheckInstallable = 0xFFFFFFFFu;
    float _durationPickupItem = 0.5f;
    bool _detectWallWithVirtualBox = true;
    glm::vec3 _virtualBoxOffset{0.0f, 1.0f, 0.35f};
    glm::vec3 _virtualBoxExtents{0.25f, 0.25f, 0.7f};
    float _offsetCameraForUnoccupyFacility = 0.5f;

    // The input state last asked for, re-applied at start: the simulator, a child object, wakes after the
    // player and switches itself on.
    bool _inputWanted = false;
    // Set as the last step of awake. start re-applies the input request only when it is true.
    bool _wokeFully = false;

    // Links set by the gameplay task.
    engine::Ref<engine::Component> _gameController;
    // Held as a plain component and cast back in ParentTask, which keeps the task's full type out
    // of this header.
    engine::Ref<engine::Component> _parentTask;
    // A handle to a transform that belongs to someone else; the player does not create it.
    engine::Ref<engine::Transform> _parentHand;

    // Movement and look.
    float _currentSpeed = 0.0f;
    engine::Ref<engine::CharacterController> _characterController;
    // Looked up only together with a newly found character controller, so it stays empty when the
    // object has no controller, even if walking by navigation mesh is chosen.
    engine::Ref<engine::NavMeshAgent> _navAgent;
    glm::vec2 _inputMove{0.0f};
    // The yaw in degrees that the body eases towards. Whatever turns the body directly must update
    // it too, or the next drag continues from an old angle.
    float _targetRotateH = 0.0f;
    // A local height that vertical drags keep between the two look limits.
    float _targetCameraLootAtPos = 0.0f;
    bool _flagRotateH = false;
    // Until a vertical drag raises this, the easing leaves the look-at height alone.
    bool _flagRotateV = false;
    // Both limits start at 0, so until a range has been calculated vertical drags cannot move the
    // target away from 0.
    float _cameraLootAtMinPos = 0.0f;
    float _cameraLootAtMaxPos = 0.0f;
    // Height units per unit of vertical drag. This default remains when the two angle limits are
    // equal.
    float _cameraLookAtMoveSpeed = 1.0f;
    float _lastWalkSound = 0.0f;
    float _walkSoundPeriod = 1.0f;
    bool _simulateInputFlag = false;
    // Degrees per second: three times the angle to cover, kept between 20 and 180.
    float _simulateInputSpeedH = 180.0f;
    // glm takes w first, so both ends begin as the identity rotation.
    glm::quat _simulateInputHStart{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _simulateInputHEnd{1.0f, 0.0f, 0.0f, 0.0f};
    float _simulateInputElapsed = 0.0f;
    float _simulateInputDuration = 0.01f;
    float _simulateInputVStart = 0.0f;
    float _simulateInputVEnd = 0.0f;

    // What the player aims at, holds, places and occupies.
    engine::Ref<QVPfInteractableObjectBase> _currentTargetInteractable;
    // The raw interface pointer cannot show whether the staff member still exists, so a component
    // handle is kept beside it. The two must change together.
    IQVPfNPCStaffBase* _currentTargetStaff = nullptr;
    engine::Ref<engine::Component> _currentTargetStaffHandle;
    // Destroyed along with the player by DestroySelf, after the manager has been told that it is
    // no longer held.
    engine::Ref<QVPfInteractableObjectBase> _currentHoldingInteractable;
    engine::Ref<QVPfInteractableObjectBase> _currentInstallableFurniture;
    // A plain pointer without a handle, so it must not be kept beyond the life of the area it
    // points to.
    IQVPfFurnitureInstallableArea* _currentFurnitureInstallableArea = nullptr;
    QVPlayerCheckoutStatus _playerCheckoutStatus = QVPlayerCheckoutStatus::None;
    // The counter, the pick-up table and the machine each have their own reference, and
    // IsOccupyingSomething is true when one of them is set.
    engine::Ref<Facility> _currentCounter;
    engine::Ref<Facility> _currentMenuServeTable;
    engine::Ref<Facility> _currentMachine;
    bool _waitForShowingCloseStore = false;

    // The dialogs and labels the player has open; each a component of a pooled object, null when none.
    engine::Ref<engine::Component> _dlgQueryRecipePrice;
    engine::Ref<engine::Component> _dlgQueryUnlockNewCounter;
    engine::Ref<engine::Component> _dlgQueryHireStaff;
    engine::Ref<engine::Component> _dlgQueryStaffWorkstation;
    engine::Ref<engine::Component> _uiPaymentMethod;
    engine::Ref<engine::Component> _uiMenuServeTableApp;
    engine::Ref<engine::Component> _uiQueryExitFacility;
    engine::Ref<engine::Component> _uiCloseStore;
    engine::Ref<engine::Component> _uiDailyReport;
    engine::Ref<engine::Component> _uiQueryCollectTipBox;
    // Typed as a pool item, unlike the dialogs around it, and cleared through its own method
    // rather than an interface cast.
    engine::Ref<QVObjectPoolItemBase> _uiPendingCircle;
    engine::Ref<engine::Component> _uiContainerBoxItemCount;
    engine::Ref<engine::Component> _uiContainerBoxContents;
    engine::Ref<engine::Component> _uiTipBoxContents;
    engine::Ref<engine::Component> _tutorialDirectionToTarget;
    engine::Ref<engine::Component> _uiTutorialCheckoutChatDialog;

private:
    // A callback that is skipped once the player is gone.
    template <class... A, class F> std::function<void(A...)> _Bound(F f) const {
        // The argument types are named by the caller and the callable is deduced: _Bound<float,
        // float>(f) gives a std::function<void(float, float)>. The callable must be copyable,
        // because std::function requires it.
        return boundArgs<A...>(std::function<void(A...)>(std::move(f)));
    }
    IQVPfNPCStaffBase* _TargetStaff() const;
    void _SetTargetStaff(IQVPfNPCStaffBase* staff);
};

} // namespace game
