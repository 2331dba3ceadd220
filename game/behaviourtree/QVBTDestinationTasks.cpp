/*
 * Works out a destination or wait line from a customer, a held object or the store queries, and
 * puts it in a shared variable for later tasks. The local helpers turn a missing manager, object
 * or interface into null, and Write turns a null point into Failure, so the ticks can chain them
 * with few checks of their own. The two target-counter tasks fetch their customer in onStart,
 * which must run before onTick; the other tasks look everything up during the tick.
 */
#include "game/behaviourtree/QVBTDestinationTasks.h"

#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"

namespace game {

using engine::bt::TaskStatus;

namespace {

// The target counter (not a kiosk) of the customer, while the game manager exists.
QVPfInteractableObjectBase* TargetCounterOf(IQVPfNPCCustomer* customer) {
    // The manager check comes first, so the customer is not asked for its counter once the play
    // scene's manager is gone.
    if (!btsupport::HasGameManager() || !customer) return nullptr;
    QVPfInteractableObjectBase* counter = customer->TargetCounter();
    // A customer's target may also be something other than a counter, so its type is tested before
    // callers treat it as one.
    if (!counter || !QVInteractableType::IsTypeCounter(counter->InteractableType())) return nullptr;
    return counter;
}

// Accepts null so that it can wrap TargetCounterOf directly. The interactable returns the line as
// an interface, and the cast gives null when there is no line or it is of another class.
QVCustomerWaitLine* LineOf(QVPfInteractableObjectBase* interactable) {
    return interactable ? dynamic_cast<QVCustomerWaitLine*>(interactable->WaitLine()) : nullptr;
}

// Shared last step of the transform tasks. A null point leaves the output untouched, so a failed
// task keeps the previous destination instead of erasing it.
TaskStatus Write(const std::shared_ptr<engine::bt::SharedTransform>& out, engine::Transform* point) {
    if (!out || !point) return TaskStatus::Failure;
    btsupport::SetTransform(*out, point);
    return TaskStatus::Success;
}

// Works for any variable type whose value is a reference to an interactable, such as tables, trash
// cans and boxes. Holds is tested first because the variable itself may be unbound.
template <class V> QVPfInteractableObjectBase* HeldObject(const std::shared_ptr<V>& variable) {
    return btsupport::Holds(variable) ? variable->value().get() : nullptr;
}

enum class ChairPoint { Cleaning, Sitting, Entering };

// The chosen point of a chair, falling back to the chair itself; null without game manager, table or
// chair.
engine::Transform* ChairPointOf(const std::shared_ptr<QVSharedTable>& table,
                                const std::shared_ptr<engine::bt::SharedInt>& chairIndex, ChairPoint which) {
    if (!btsupport::HasGameManager() || !chairIndex) return nullptr;
    // The chair interface sits beside the interactable base, so it is reached by a cross-cast. A
    // null table passes through the cast as null and is caught by the next check.
    const auto* chairs = dynamic_cast<const IQVTableChairPoints*>(HeldObject(table));
    if (!chairs) return nullptr;
    const int index = chairIndex->value();
    engine::Transform* chair = chairs->GetChair(index);
    // The chair is checked before its points because it is the fallback: a bad index ends here
    // with null, whereas a missing point on an existing chair does not.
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
    // For chair 2 with no sitting point set, the result is chair 2's own transform, so the task
    // still succeeds.
    return point ? point : chair;
}

} // namespace

void QVBTSetWaitLineOfTargetCounter::declareParameters(engine::bt::Parameters& params) {
    params.add("storeResult", storeResult);
}

void QVBTSetWaitLineOfTargetCounter::onStart() {
    // Only the customer is kept from the start; its target counter is read again on each tick, so
    // a change of target in between is followed.
    _customer = btsupport::OwnerCustomer(*this);
}

TaskStatus QVBTSetWaitLineOfTargetCounter::onTick() {
    QVCustomerWaitLine* line = LineOf(TargetCounterOf(_customer));
    // Neither the line nor the output may be null, and this is checked before the reference is
    // stored, so on Failure the variable keeps its old line.
    if (!line || !storeResult) return TaskStatus::Failure;
    storeResult->setValue(engine::Ref<QVCustomerWaitLine>(line));
    return TaskStatus::Success;
}

void QVBTSetTargetDestinationOfTargetCounter::declareParameters(engine::bt::Parameters& params) {
    params.add("_setDestinationWithCustomerOutPoint", _setDestinationWithCustomerOutPoint);
    params.add("_customerGoOutPointIndex", _customerGoOutPointIndex);
    params.add("storeResult", storeResult);
}

void QVBTSetTargetDestinationOfTargetCounter::onStart() {
    _customer = btsupport::OwnerCustomer(*this);
}

TaskStatus QVBTSetTargetDestinationOfTargetCounter::onTick() {
    QVPfInteractableObjectBase* counter = TargetCounterOf(_customer);
    QVCustomerWaitLine* line = LineOf(counter);
    // The line is required in both modes, so a counter without one fails even when only a go-out
    // point is wanted.
    if (!line) return TaskStatus::Failure;
    if (!_setDestinationWithCustomerOutPoint) return Write(storeResult, line->PeekPoint());
    const auto* goOut = dynamic_cast<const IQVCounterGoOutPoints*>(counter);
    // The default index of -1 yields a null point and so Failure; a tree that uses go-out points
    // must set an index. A counter without the go-out interface ends the same way.
    return Write(storeResult, goOut ? goOut->GetCustomerGoOutPoint(_customerGoOutPointIndex) : nullptr);
}

void QVBTSetTargetDestinationOfMenuServeTable::declareParameters(engine::bt::Parameters& params) {
    params.add("TargetMenuServeTable", TargetMenuServeTable);
    params.add("TargetDestination", TargetDestination);
}

TaskStatus QVBTSetTargetDestinationOfMenuServeTable::onTick() {
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    // TargetDestination is only written here, yet it must pass Holds as well. The sibling tasks
    // only need their output variable to be bound.
    if (!store || !btsupport::Holds(TargetDestination) || !btsupport::Holds(TargetMenuServeTable))
        return TaskStatus::Failure;
    QVPfInteractableObjectBase* table = store->GetMenuServeTable(TargetMenuServeTable->value());
    if (!table) return TaskStatus::Failure;
    IQVCustomerWaitLine* line = table->WaitLine();
    // Without a line, customers head for the table itself. With a line that returns no point there
    // is no such fallback, and Write reports Failure.
    return Write(TargetDestination, line ? line->PeekRandomPoint() : &table->transform());
}

void QVBTSetTargetDestinationOfStoreEntrance::declareParameters(engine::bt::Parameters& params) {
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfStoreEntrance::onTick() {
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    // The store chooses the point, so successive ticks may give different entrances.
    return store ? Write(storeResult, store->NextEntrancePoint()) : TaskStatus::Failure;
}

void QVBTSetTargetDestinationOfStoreMenuWait::declareParameters(engine::bt::Parameters& params) {
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfStoreMenuWait::onTick() {
    IQVStoreTreeQueries* store = btsupport::StoreWithGameManager();
    return store ? Write(storeResult, store->NextMenuWaitPoint()) : TaskStatus::Failure;
}

void QVBTSetTargetDestinationOfTable::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfTable::onTick() {
    // CurrentChairIndex selects the chair at the table, so this destination belongs to one chair
    // rather than to the table as a whole.
    return Write(storeResult, ChairPointOf(CurrentTable, CurrentChairIndex, ChairPoint::Cleaning));
}

void QVBTSetTargetDestinationOfTableChair::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
    params.add("IsSittingPoint", IsSittingPoint);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfTableChair::onTick() {
    // IsSittingPoint is a plain bool fixed by the tree's parameters, not a shared variable, so
    // going to the entering point and then the sitting point takes two tasks with different
    // settings.
    const ChairPoint which = IsSittingPoint ? ChairPoint::Sitting : ChairPoint::Entering;
    return Write(storeResult, ChairPointOf(CurrentTable, CurrentChairIndex, which));
}

void QVBTSetTargetDestinationOfTrashCan::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTrashCan", CurrentTrashCan);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfTrashCan::onTick() {
    QVPfInteractableObjectBase* can = btsupport::HasGameManager() ? HeldObject(CurrentTrashCan) : nullptr;
    if (!can) return TaskStatus::Failure;
    const auto* working = dynamic_cast<const IQVTrashCanWorkingPoint*>(can);
    engine::Transform* point = working ? working->GetStaffWorkingPoint() : nullptr;
    // A can without the working-point interface and a can whose point is unset are treated alike:
    // staff walk to the can's own transform.
    return Write(storeResult, point ? point : &can->transform());
}

void QVBTSetTargetDestinationOfContainerBox::declareParameters(engine::bt::Parameters& params) {
    params.add("TargetContainerBox", TargetContainerBox);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTSetTargetDestinationOfContainerBox::onTick() {
    QVPfInteractableObjectBase* box = btsupport::HasGameManager() ? HeldObject(TargetContainerBox) : nullptr;
    // The box offers no separate standing point, so its own transform is the target. The address
    // is taken only after the null check.
    return box ? Write(storeResult, &box->transform()) : TaskStatus::Failure;
}

} // namespace game
