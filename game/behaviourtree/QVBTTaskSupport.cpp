/*
 * Holds the lookups and guarded writes shared by the behaviour tree tasks. Lookups return null as
 * soon as a link is missing, and Write turns a null point into Failure, so tasks can chain them
 * without checks in between. Store, counter and chair lookups also need a game manager to exist.
 */
#include "game/behaviourtree/QVBTTaskSupport.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game::btsupport {

IQVPfNPCCustomer* OwnerCustomer(const engine::bt::Task& task) {
    return task.getComponent<IQVPfNPCCustomer>();
}

bool HasGameManager() {
    return services::GameManager() != nullptr;
}

IQVStoreTreeQueries* StoreWithGameManager() {
    // The store itself may be null even with a game manager, so callers still check the result.
    return HasGameManager() ? BehaviourTreeServices::Current().store : nullptr;
}

QVCustomerWaitLine* LineOf(const QVPfInteractableObjectBase* interactable) {
    // The cast narrows the interface to the concrete line class; a line of another class counts as
    // none.
    return interactable ? dynamic_cast<QVCustomerWaitLine*>(interactable->WaitLine()) : nullptr;
}

QVPfInteractableObjectBase* TargetCounterOf(IQVPfNPCCustomer* customer) {
    if (!HasGameManager() || !customer) return nullptr;
    QVPfInteractableObjectBase* counter = customer->TargetCounter();
    // A target of a non-counter type is treated like no target at all.
    if (!counter || !QVInteractableType::IsTypeCounter(counter->InteractableType())) return nullptr;
    return counter;
}

engine::bt::TaskStatus Write(const std::shared_ptr<engine::bt::SharedTransform>& out,
                             engine::Transform* point) {
    // Checked before writing, so a failed call leaves the old destination in place.
    if (!out || !point) return engine::bt::TaskStatus::Failure;
    SetTransform(*out, point);
    return engine::bt::TaskStatus::Success;
}

bool WriteMoveDestination(const std::shared_ptr<engine::bt::SharedBool>& setDestination,
                          const std::shared_ptr<engine::bt::SharedTransform>& destination,
                          engine::Transform* point) {
    // Nothing was asked for, so this is a success and the destination isn't touched. False comes
    // back only when a write is wanted but no destination is bound.
    if (!setDestination || !setDestination->value()) return true;
    if (!destination) return false;
    SetTransform(*destination, point);
    return true;
}

engine::Transform* ChairPointOf(const std::shared_ptr<QVSharedTable>& table,
                                const std::shared_ptr<engine::bt::SharedInt>& chairIndex, ChairPoint which) {
    if (!HasGameManager() || !chairIndex) return nullptr;
    // The cast gives null both for an empty table variable and for an object without chair points.
    const auto* chairs = dynamic_cast<const IQVTableChairPoints*>(HeldObject(table));
    if (!chairs) return nullptr;
    const int index = chairIndex->value();
    engine::Transform* chair = chairs->GetChair(index);
    // The chair is checked before its points, so an index without a chair gives null and never
    // reaches the fallback below.
    if (!chair) return nullptr;
    engine::Transform* point = nullptr;
    switch (which) {
    case ChairPoint::Cleaning:
        point = chairs->GetChairCleaningPoint(index);
        break;
    case ChairPoint::Sitting:
        point = chairs->GetChairSittingPoint(index);
        break;
    case ChairPoint::Entering:
        point = chairs->GetChairEnteringPoint(index);
        break;
    }
    // For chair 2 with no cleaning point set, the result is the transform of chair 2 itself.
    return point ? point : chair;
}

bool AllRecipesDone(const std::shared_ptr<QVSharedMenuTypeList>& list,
                    const std::shared_ptr<engine::bt::SharedInt>& current) {
    if (!Holds(list) || list->value()->empty()) return true;
    const int done = current ? current->value() : 0;
    // The counter is the number of finished recipes: for two recipes, 1 is not done while 2 or
    // more is. The size is cast to int so that a negative counter compares as less.
    return done >= static_cast<int>(list->value()->size());
}

} // namespace game::btsupport
