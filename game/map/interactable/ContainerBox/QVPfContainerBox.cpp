#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/staticdata/QVStaticData.h"

#include <glm/glm.hpp>

#include <cmath>

namespace game {

namespace {
using Action = QVInteractableType::QVInteractionType;

// The angle between two rotations, in degrees; 0 for rotations this close.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float dot = std::fabs(glm::dot(a, b));
    if (dot > 0.999999f) return 0.0f;
    return glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
}

const QVStaticDataInventoryItemInfoWrapper* Items() {
    QVStaticData* tables = QVStaticData::Instance();
    return tables ? tables->InventoryItemInfo() : nullptr;
}
} // namespace

void QVPfContainerBox::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    if (!QVInteractableType::IsInteractableKindContainerBox(_interactableType)) return;
    if (!_containerBoxSpace) _containerBoxSpace = getComponent<QVPfContainerBoxSpace>();
    _isBoxOpened = true;
    CloseBox(false);
}

void QVPfContainerBox::OpenBox(bool withAnimation) {
    if (_isBoxOpened || _door.empty()) return;
    for (const auto& ref : _door)
        if (QVDoorBase* door = ref.get()) door->OpenDoor(withAnimation, nullptr);
    _isBoxOpened = true;
    if (QVPfContainerBoxSpace* space = _containerBoxSpace.get()) space->ShowObject(true, false);
}

// Only the last flap gets a completion, and it has nothing to do.
void QVPfContainerBox::CloseBox(bool withAnimation) {
    if (!_isBoxOpened || _door.empty()) return;
    for (std::size_t i = 0; i < _door.size(); ++i) {
        QVDoorBase* door = _door[i].get();
        if (!door) continue;
        const bool last = i + 1 == _door.size();
        door->CloseDoor(withAnimation, last ? QVDoorBase::Callback([] {}) : QVDoorBase::Callback());
    }
    if (_hideContentsOnClose)
        if (QVPfContainerBoxSpace* space = _containerBoxSpace.get()) space->ShowObject(false, false);
    _isBoxOpened = false;
}

bool QVPfContainerBox::IsEmptyBox() const {
    QVPfContainerBoxSpace* space = _containerBoxSpace.get();
    return !space || space->IsEmpty();
}

QVPfContainerBox::QVType QVPfContainerBox::GetCurrentContainingItemType() const {
    const QVPfContainerBoxSpace* space = _containerBoxSpace.get();
    return space ? space->CurrentInventoryItemType() : QVType::None;
}

QVPfBoxStorageBase* QVPfContainerBox::BoxStorageRef() const {
    return _boxStorageRef.get();
}

void QVPfContainerBox::SetBoxStorageRef(QVPfBoxStorageBase* slot) {
    _boxStorageRef = slot;
}

bool QVPfContainerBox::CanPickUp() const {
    return !IsObjectPooled() && !_isBoxHeld;
}

void QVPfContainerBox::OnPickUp() {
    _isBoxHeld = true;
    _isBoxReserved = false;
}

void QVPfContainerBox::OnDrop() {
    _isBoxHeld = false;
    _isBoxReserved = false;
}

std::vector<QVPfContainerBox::QVInteractionType>
QVPfContainerBox::GetInteractableActionsForHolding(QVPfInteractableObjectBase* targetObject) {
    std::vector<QVInteractionType> actions;
    const QVType targetType = targetObject ? targetObject->InteractableType() : QVType::None;
    if (targetObject && QVInteractableType::IsInteractableTypeBoxStorage(targetType))
        actions.push_back(Action::BoxPlaceAtShelf);
    if (_isBoxOpened) {
        if (targetObject && _CanPlaceStockInStorage(GetCurrentContainingItemType(), targetObject))
            actions.push_back(Action::BoxPlaceItem);
        actions.push_back(Action::BoxClose);
    } else {
        actions.push_back(Action::BoxOpen);
    }
    const bool trashCan = targetObject && QVInteractableType::IsInteractableKindTrashCan(targetType);
    actions.push_back(trashCan ? Action::BoxThrowAway : Action::CommonDrop);
    return actions;
}

std::vector<QVPfContainerBox::QVInteractionType>
QVPfContainerBox::GetInteractableActionsForTarget(QVPfInteractableObjectBase* holdingObject) {
    if (!holdingObject && CanPickUp()) return {Action::CommonPickUp};
    return {};
}

// An emptied box keeps its type, so it still offers its machine.
std::optional<std::map<QVPfContainerBox::QVType, bool>>
QVPfContainerBox::GetAvailableAimingTypesOnHolding() const {
    std::map<QVType, bool> types;
    for (QVType type : QVInteractableType::GetAllInteractablePriceTagTypes())
        types[type] = true;
    for (QVType type : QVInteractableType::GetAllInteractableTrashCanTypes())
        types[type] = true;
    types[QVType::Storage_Box] = true;
    const QVType held = GetCurrentContainingItemType();
    const QVStaticDataInventoryItemInfoWrapper* items = Items();
    if (held != QVType::None && items)
        if (const auto* machines = items->GetAllMachineTypesToPlace(held))
            for (const auto& [machine, value] : *machines)
                types[machine] = value;
    return types;
}

bool QVPfContainerBox::_CanPlaceStockInStorage(QVType stockItem,
                                               const QVPfInteractableObjectBase* target) const {
    if (stockItem == QVType::None || !target) return false;
    const QVStaticDataInventoryItemInfoWrapper* items = Items();
    return items && items->CanPlaceInStorage(stockItem, target->InteractableType());
}

bool QVPfContainerBox::_DoesContainInstallableItem() const {
    return !IsEmptyBox() &&
           QVInteractableType::CanInstallInteractableTypeAtPlace(GetCurrentContainingItemType());
}

bool QVPfContainerBox::IsBoxUsing() const {
    return gameObject().activeSelf();
}

void QVPfContainerBox::StartBoxEffect() {
    if (QVPfContainerBoxEffect* effect = _boxEffect.get()) effect->StartEffect();
}

void QVPfContainerBox::StopBoxEffect() {
    if (QVPfContainerBoxEffect* effect = _boxEffect.get()) effect->StopEffect();
}

void QVPfContainerBox::StartTrackingTransform() {
    _previousPosition = transform().position();
    _previousRotation = transform().rotation();
    _elapsedStable = 0.0f;
    _flagTrackingTransform = true;
}

void QVPfContainerBox::update() {
    if (_flagTrackingTransform) _TrackTransform(engine().time().deltaTime);
}

// The reference pose stays put while the box is within the tolerance, so a slow creep restarts the wait.
void QVPfContainerBox::_TrackTransform(float dt) {
    const glm::vec3 position = transform().position();
    const glm::quat rotation = transform().rotation();
    const float distance = glm::distance(position, _previousPosition);
    if (distance <= StableDistance && AngleBetween(rotation, _previousRotation) <= StableAngle) {
        _elapsedStable += dt;
        if (_elapsedStable < StableDuration) return;
        _SaveRestingPose();
        _flagTrackingTransform = false;
        return;
    }
    _elapsedStable = 0.0f;
    _previousPosition = position;
    _previousRotation = rotation;
}

void QVPfContainerBox::_SaveRestingPose() {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return;
    QVTransformValue value;
    value.OriginalPosition = transform().position();
    value.OriginalRotation = transform().rotation();
    value.OriginalScale = transform().localScale();
    city->StockContainerBox().SetTransformValue(ID(), value, true);
}

void QVPfContainerBox::fixedUpdate() {
    if (!_flagTrackingTransform) return;
    engine::Rigidbody* rigid = Rigid();
    const engine::Collider* collider = GetInteractableCollider();
    if (!rigid || !collider || collider->isTrigger() || rigid->isKinematic()) return;
    const glm::vec3 velocity = rigid->velocity();
    const float speed = glm::length(velocity);
    if (speed > MaxSpeedWhileTracking) rigid->setVelocity(velocity / speed * MaxSpeedWhileTracking);
}

void QVPfContainerBox::onTriggerEnter(engine::Collider&) {
    _isFlying = false;
}

void QVPfContainerBox::onCollisionEnter(const engine::Collision& collision) {
    if (collision.collider) _isFlying = false;
}

void QVPfContainerBox::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    if (QVPfContainerBoxEffect* effect = _boxEffect.get()) effect->Cleanup();
    if (QVPfContainerBoxSpace* space = _containerBoxSpace.get()) space->Cleanup();
    for (const auto& ref : _door)
        if (QVDoorBase* door = ref.get()) door->Cleanup();
    CloseBox(false);
    _isFlying = false;
    _isBoxHeld = false;
    _isBoxReserved = false;
    _boxStorageRef = nullptr;
}

} // namespace game
