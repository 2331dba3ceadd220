/*
 * Walks a courier to the delivery table, has it wait for a place, takes one bagged order off the
 * table and carries it home. Two state machines run each update: the move status steers the agent,
 * and the errand status chooses the next stage, but only once the move status is back to None.
 * TryToStartWork sets both going, and Cleanup returns both to None for the next errand. They share
 * the `_elapsed` timer, so a stage that needs a fresh count has to set it first. The saved city
 * data decides which order is taken, and the bag is kept only when its records there are removed.
 */
#include "game/map/npc/delivery/QVPfNPCDeliveryMan.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeCustomerTrayOrBag.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/QVAnimDeliveryMan.h"

#include <algorithm>
#include <glm/gtx/norm.hpp>

namespace game {

namespace {

// Used to find the table, to pick the order and to remove its saved records. These uses must name
// the same table type, or the records removed would belong to another table than the bag.
constexpr QVInteractableType::QVType kDeliveryTable = QVInteractableType::QVType::MenuServeTable_Delivery;

} // namespace

void QVPfNPCDeliveryMan::awake() {
    // Without its animator the courier is not set up: without an agent it never moves.
    if (!_animDeiveryMan) return;
    // May be null when the object has no agent. The move status then stays at Move, and the
    // errand, which waits for None, never gets past its first stage.
    _navAgent = getComponent<engine::NavMeshAgent>();
}

void QVPfNPCDeliveryMan::update() {
    const float dt = engine().time().deltaTime;
    // Moving comes before the errand, so a walk, turn or pause that ends in this frame lets the
    // errand go on in the same frame.
    _UpdateMove(dt);
    _UpdateErrand(dt);
}

// Both arguments are ignored: the courier is handed to the pool base with no delay and no effect,
// whatever the caller asks for.
void QVPfNPCDeliveryMan::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfNPCDeliveryMan::SetPosition(const glm::vec3& position) {
    if (engine::NavMeshAgent* agent = _navAgent.get())
        AfxGlobal::NavMesh_SetAgentPosition(agent, position, _destinationSampleRadius);
    else
        transform().setPosition(position);
}

void QVPfNPCDeliveryMan::SetLookAt(const glm::vec3& point) {
    transform().lookAt(point);
}

void QVPfNPCDeliveryMan::SetAgentAvoidancePriority(int priority) {
    if (engine::NavMeshAgent* agent = _navAgent.get()) agent->avoidancePriority = priority;
}

// Returns false before any field is written, so a refused start leaves the courier as it was.
// Success needs the game manager, its stock, a delivery table and a wait point on that table.
bool QVPfNPCDeliveryMan::TryToStartWork(engine::Transform* spawnPoint, engine::Transform* homePoint) {
    if (!QVGameManager::HasInstance()) return false;
    QVGameManagerStock* stock = QVGameManager::Instance()->Stock();
    auto* table =
        stock ? dynamic_cast<QVPfMenuServeTable*>(stock->MenuServeTable_Get(kDeliveryTable)) : nullptr;
    if (!table) return false;
    // This point is only walked to, not claimed. The place at the table is occupied later, in
    // _UpdateWaitUntilTableAvailable, so several couriers may head for the same spot.
    engine::Transform* spot = table->WaitPoint_PeekRandomPoint();
    if (!spot) return false;
    _spawnPoint = spawnPoint;
    _homePoint = homePoint;
    _targetMenuServeTable = table;
    _MoveStaffTo(spot, false, -1.0f);
    _deliveryManStatus = _QVDeliveryManStatus::MoveToMenuServeTable;
    return true;
}

void QVPfNPCDeliveryMan::PushDeliveryBack(float duration) {
    engine::Transform* hand = _rightHand.get();
    QVPfMenuServeCustomerTrayOrBag* bag = _deliveryBag.get();
    if (!hand || !bag) return;
    // Making the hand the parent also marks the bag as handed over: _UpdateWaitUntilPickUpBag
    // compares the parent and does not call again once it matches.
    bag->transform().setParent(hand, true);
    bag->DO_LocalReset(0.0f, duration, true, true);
}

void QVPfNPCDeliveryMan::Cleanup() {
    _deliveryManStatus = _QVDeliveryManStatus::None;
    _spawnPoint = nullptr;
    _homePoint = nullptr;
    _moveStatus = _QVMoveStatus::None;
    _moveOverrideStoppingDistance = -1.0f;
    _moveLookForwardOnArrival = true;
    _moveDestination = nullptr;
    _targetDestination = glm::vec3(0.0f);
    _currentDestination = glm::vec3(0.0f);
    _moveDestinationSet = false;
    // The path is reset only while the agent is on the mesh, since resetting it elsewhere is an
    // error for a navigation agent.
    if (engine::NavMeshAgent* agent = _navAgent.get(); agent && agent->isOnNavMesh()) agent->ResetPath();
    _elapsed = 0.0f;
    _moveWaitDuration = 0.25f;
    // Frees the place at the table as well as the reference. An errand cut short while waiting or
    // picking up would otherwise keep its place occupied.
    _ReleaseTable();
    if (QVPfMenuServeCustomerTrayOrBag* bag = _deliveryBag.get()) bag->DestroySelf(0.0f, 0.0f);
    _deliveryBag = nullptr;
}

QVAnimDeliveryMan* QVPfNPCDeliveryMan::AnimDeiveryMan() const {
    return _animDeiveryMan.get();
}

QVPfMenuServeCustomerTrayOrBag* QVPfNPCDeliveryMan::DeliveryBag() const {
    return _deliveryBag.get();
}

QVPfMenuServeTable* QVPfNPCDeliveryMan::TargetMenuServeTable() const {
    return _targetMenuServeTable.get();
}

// ---- Moving -------------------------------------------------------------------------------------------

void QVPfNPCDeliveryMan::_MoveStaffTo(engine::Transform* target, bool lookForwardOnArrival,
                                      float /*overrideStoppingDistance*/) {
    if (!target) return;
    _moveDestination = target;
    _moveLookForwardOnArrival = lookForwardOnArrival;
    // A courier already walking keeps its accepted destination, and _UpdateMoveWalking notices
    // that the new target lies elsewhere and asks again. From another status the flag is cleared,
    // so the agent is asked afresh and the walk animation starts.
    if (_moveStatus != _QVMoveStatus::Move) {
        _moveDestinationSet = false;
        _moveStatus = _QVMoveStatus::Move;
    }
}

void QVPfNPCDeliveryMan::_UpdateMove(float dt) {
    switch (_moveStatus) {
    case _QVMoveStatus::Move:
        _UpdateMoveWalking();
        break;
    case _QVMoveStatus::RotateToward: {
        _elapsed += dt;
        // Clamped so that a long frame ends exactly on the final rotation: with a duration of 0.5
        // and 0.6 elapsed, the ratio 1.2 becomes 1.
        const float t = std::clamp(_elapsed / _durationRotateToward, 0.0f, 1.0f);
        transform().setRotation(glm::slerp(_rotateBegin, _rotateEnd, t));
        // The agent is kept off during the turn so that it does not steer the transform against
        // the interpolation. _AskAgentForDestination turns it on again for the next walk.
        if (_elapsed < _durationRotateToward)
            _SetAgentEnabled(false);
        else
            _moveStatus = _QVMoveStatus::None;
        break;
    }
    case _QVMoveStatus::Wait:
        _elapsed += dt;
        if (_elapsed >= _moveWaitDuration) _moveStatus = _QVMoveStatus::None;
        break;
    case _QVMoveStatus::None:
        break;
    }
}

void QVPfNPCDeliveryMan::_UpdateMoveWalking() {
    engine::NavMeshAgent* agent = _navAgent.get();
    engine::Transform* destination = _moveDestination.get();
    if (!agent || !destination) return;
    if (!_moveDestinationSet) {
        if (!_AskAgentForDestination()) return;
        if (QVAnimDeliveryMan* anim = _animDeiveryMan.get()) anim->AnimWalk();
    } else if (glm::distance2(_TargetDestinationOf(destination), _currentDestination) >= 1e-10f) {
        // A moving destination is followed, and a refused one is asked for again.
        _AskAgentForDestination();
    }
    // While a path is still pending, the remaining distance does not yet describe the new route
    // and could report an arrival too early.
    if (agent->enabled() && !agent->pathPending() && agent->remainingDistanceAtMost(_StoppingDistance()))
        _OnArrived();
}

// The caller must have checked that the agent exists. It is enabled first because the previous
// arrival may have left it disabled, and a disabled agent cannot take a destination.
bool QVPfNPCDeliveryMan::_AskAgentForDestination() {
    engine::NavMeshAgent* agent = _navAgent.get();
    _SetAgentEnabled(true);
    _targetDestination = _TargetDestinationOf(_moveDestination.get());
    if (!agent->SetDestination(_targetDestination)) return false;
    _currentDestination = _targetDestination;
    _moveDestinationSet = true;
    return true;
}

// Called from _UpdateMoveWalking, which has already checked the agent and the destination. The
// status moves on to a turn or a pause rather than straight to None, so the errand resumes only
// after that.
void QVPfNPCDeliveryMan::_OnArrived() {
    engine::Transform* destination = _moveDestination.get();
    _navAgent->ResetPath();
    if (_moveLookForwardOnArrival) {
        _elapsed = 0.0f;
        _rotateBegin = transform().rotation();
        _rotateEnd = destination->rotation();
        _exactPosBegin = transform().position();
        _exactPosEnd = destination->position();
        _moveStatus = _QVMoveStatus::RotateToward;
    } else {
        _moveStatus = _QVMoveStatus::Wait;
        _SetAgentEnabled(false);
    }
    if (QVAnimDeliveryMan* anim = _animDeiveryMan.get()) anim->AnimIdleNormal();
}

glm::vec3 QVPfNPCDeliveryMan::_TargetDestinationOf(engine::Transform* target) const {
    if (!target) return transform().position();
    const glm::vec3 p = target->position();
    glm::vec3 hit(0.0f);
    if (_navAgent && AfxGlobal::NavMesh_GetAgentDestination(p, _destinationSampleRadius, hit)) return hit;
    // With no mesh point in reach, the target's height is replaced by 0.1: a target at (3, 2, 5)
    // gives (3, 0.1, 5).
    return glm::vec3(p.x, 0.1f, p.z);
}

float QVPfNPCDeliveryMan::_StoppingDistance() const {
    // Zero or a negative override, such as the -1 set by Cleanup, means the agent's own stopping
    // distance.
    if (_moveOverrideStoppingDistance > 0.0f) return _moveOverrideStoppingDistance;
    const engine::NavMeshAgent* agent = _navAgent.get();
    return agent ? agent->stoppingDistance : 0.0f;
}

void QVPfNPCDeliveryMan::_SetAgentEnabled(bool enabled) {
    engine::NavMeshAgent* agent = _navAgent.get();
    if (agent && agent->enabled() != enabled) agent->setEnabled(enabled);
}

// ---- The errand ---------------------------------------------------------------------------------------

void QVPfNPCDeliveryMan::_UpdateErrand(float dt) {
    if (_moveStatus != _QVMoveStatus::None) return;
    switch (_deliveryManStatus) {
    case _QVDeliveryManStatus::MoveToMenuServeTable:
        // The first look for a place comes at once.
        _elapsed = _durationCheckMenuServeTableIsAvailable;
        _deliveryManStatus = _QVDeliveryManStatus::Wait_UntilMenuServeTableAvailable;
        break;
    case _QVDeliveryManStatus::Wait_UntilMenuServeTableAvailable:
        _UpdateWaitUntilTableAvailable(dt);
        break;
    case _QVDeliveryManStatus::PickUpBag:
        _PickUpBag();
        break;
    case _QVDeliveryManStatus::Wait_UntilPickUpBag:
        _UpdateWaitUntilPickUpBag(dt);
        break;
    case _QVDeliveryManStatus::GoBackToHome:
        // Without a game manager the status stays as it is and the check repeats on the next
        // update. With a manager but no registry, the courier returns itself to the pool.
        if (!QVGameManager::HasInstance()) break;
        if (IQVDeliveryManRegistry* registry = _Registry())
            registry->RemoveDeliveryMan(this);
        else
            DestroySelf(0.0f, 0.0f);
        break;
    case _QVDeliveryManStatus::None:
        break;
    }
}

void QVPfNPCDeliveryMan::_UpdateWaitUntilTableAvailable(float dt) {
    _elapsed += dt;
    if (_elapsed < _durationCheckMenuServeTableIsAvailable) return;
    // Restarted before the outcome is known, so a failed try waits a full interval before the next
    // one.
    _elapsed = 0.0f;
    QVPfMenuServeTable* table = _targetMenuServeTable.get();
    if (!table) {
        // No walk is started here, so the move status stays None and the next update ends the
        // errand where the courier stands.
        _deliveryManStatus = _QVDeliveryManStatus::GoBackToHome;
        return;
    }
    engine::Transform* place = table->WaitPoint_OccupyPoint(&gameObject());
    // No place was given: the status is unchanged, and the table is asked again after the
    // interval.
    if (!place) return;
    _MoveStaffTo(place, true, -1.0f);
    _deliveryManStatus = _QVDeliveryManStatus::PickUpBag;
}

void QVPfNPCDeliveryMan::_PickUpBag() {
    QVPfMenuServeTable* table = _targetMenuServeTable.get();
    ArchiveCityDataWrapper* city = services::CityData();
    // An ID of 0 means there is nothing to deliver, and also covers a lost table or absent city
    // data. A non-null bag therefore implies a non-null `waiting` below.
    const std::uint64_t orderID = table && city ? _GetNextOrderIDToDeliver(kDeliveryTable) : 0;
    QVPfMenuServeCustomerTrayOrBag* bag =
        orderID != 0 ? table->Tray_PopupTray(orderID, &table->transform(), false) : nullptr;
    // The bag counts as taken only when both saved records of its order are gone; otherwise it stays
    // where it now lies and the courier leaves without it. Both go in one save of the file: a stop between
    // two saves would leave the order waiting off its table, to be bagged and served again.
    ArchiveCityDataCustomerWaitingMenu* waiting = city ? &city->CustomerWaitingMenu() : nullptr;
    const bool offTable = bag && waiting->MenuServeTable_RemoveHandledOrderID(kDeliveryTable, orderID, false);
    // Tried only after the first removal succeeds. The save below depends on that first removal
    // alone, so it is also written when this second one fails.
    const bool taken = offTable && waiting->RemoveCustomerWaitingMenu(kDeliveryTable, orderID, false);
    if (offTable) waiting->Save();
    if (taken) {
        _deliveryBag = bag;
        if (QVAnimDeliveryMan* anim = _animDeiveryMan.get()) anim->AnimPickup();
        if (IQVDeliveryManRegistry* registry = _Registry())
            registry->NotifyDeliveryManPickedUpDeliveryMenu(this);
        _elapsed = 0.0f;
        _deliveryManStatus = _QVDeliveryManStatus::Wait_UntilPickUpBag;
        return;
    }
    _GoBackToHome();
}

void QVPfNPCDeliveryMan::_UpdateWaitUntilPickUpBag(float dt) {
    _elapsed += dt;
    QVPfMenuServeCustomerTrayOrBag* bag = _deliveryBag.get();
    // Both delays count from the same zero set in _PickUpBag. With a hand delay of 0.5 and a total
    // of 1.5, the bag moves to the hand at 0.5 and the courier leaves at 1.5, not at 2.
    if (_elapsed >= _durationBagToHandDelay && bag && bag->transform().parent() != _rightHand.get())
        PushDeliveryBack(_durationBagToHand);
    if (_elapsed >= _durationPickupBag) _GoBackToHome();
}

void QVPfNPCDeliveryMan::_GoBackToHome() {
    _ReleaseTable();
    // Without a home point no walk starts, and the errand ends on the next update.
    if (engine::Transform* home = _homePoint.get()) _MoveStaffTo(home, false, -1.0f);
    _deliveryManStatus = _QVDeliveryManStatus::GoBackToHome;
}

void QVPfNPCDeliveryMan::_ReleaseTable() {
    // Must come before the reference is cleared, as the table is needed to free the place. A
    // second call finds no table and does nothing.
    if (QVPfMenuServeTable* table = _targetMenuServeTable.get()) table->WaitPoint_Unoccupy(&gameObject());
    _targetMenuServeTable = nullptr;
}

std::uint64_t QVPfNPCDeliveryMan::_GetNextOrderIDToDeliver(QVInteractableType::QVType tableType) const {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return 0;
    const auto* handled = city->CustomerWaitingMenu().MenuServeTable_GetHandledOrderIDs(tableType);
    if (!handled) return 0;
    for (const auto& entry : *handled)
        if (entry.first != 0) return entry.first;
    return 0;
}

IQVDeliveryManRegistry* QVPfNPCDeliveryMan::_Registry() const {
    if (!QVGameManager::HasInstance()) return nullptr;
    // Null when the delivery service is absent or does not implement the registry, so callers must
    // check the result.
    return dynamic_cast<IQVDeliveryManRegistry*>(QVGameManager::Instance()->DeliveryService());
}

} // namespace game
