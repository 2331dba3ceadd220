/*
 * Leaf tasks that read store state, compare or copy staff status variables, and act on the staff
 * member that owns the tree. The status tasks work purely on shared variables and share two
 * templates, Compare and Copy, so hiring status and staff status follow the same rules. The others
 * look up the staff component on their own object and keep it as a handle. Each task finishes in
 * one tick, and missing data gives Failure.
 */
#include "game/behaviourtree/staff/QVBTStaffTasks.h"

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/npc/staff/QVPfNPCStaffBase.h"
#include "game/map/npc/staff/StaffSupport.h"

namespace game {

using engine::bt::TaskStatus;

namespace {

TaskStatus Result(bool success) {
    return success ? TaskStatus::Success : TaskStatus::Failure;
}

// The cast relies on the tasks storing only a QVPfNPCStaffBase in their handles; an empty handle
// gives null.
QVPfNPCStaffBase* StaffOf(const engine::Ref<engine::Component>& handle) {
    return static_cast<QVPfNPCStaffBase*>(handle.get());
}

// Failure when the first is unset or None; Success when both hold the same value.
template <class Status, class V>
TaskStatus Compare(const std::shared_ptr<V>& a, const std::shared_ptr<V>& b) {
    // None counts as not set, so None against None is a Failure and not a match.
    if (!a || !a->hasValue() || a->value() == Status::None) return TaskStatus::Failure;
    // The second value may be missing, which is simply no match.
    return Result(b && b->hasValue() && a->value() == b->value());
}

// Unlike Compare, this accepts None: a source that holds None is copied and reported as Success.
// The target only has to exist, not hold a value already.
template <class V> TaskStatus Copy(const std::shared_ptr<V>& from, const std::shared_ptr<V>& to) {
    if (!from || !from->hasValue() || !to) return TaskStatus::Failure;
    to->setValue(from->value());
    return TaskStatus::Success;
}

} // namespace

TaskStatus QVBTIsStoreClosingTime::onTick() {
    return Result(staffsupport::IsStoreClosingTime());
}

TaskStatus QVBTIsStoreOpened::onTick() {
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    // Without city data the store counts as not open.
    return Result(city && city->GlobalData().IsStoreOpened());
}

void QVBTStaffIsHired::onStart() {
    _staff = engine::Ref<engine::Component>(getComponent<QVPfNPCStaffBase>());
}

TaskStatus QVBTStaffIsHired::onTick() {
    // The component may not have been there at onStart, so an empty handle is filled on the tick;
    // a staff member already found is not searched for again.
    if (!_staff) _staff = engine::Ref<engine::Component>(getComponent<QVPfNPCStaffBase>());
    QVPfNPCStaffBase* staff = StaffOf(_staff);
    return Result(staff && staff->IsStaffHired());
}

void QVBTStaffHiringStatusComparison::declareParameters(engine::bt::Parameters& params) {
    params.add("status1", status1);
    params.add("status2", status2);
}

TaskStatus QVBTStaffHiringStatusComparison::onTick() {
    return Compare<QVHiringStatus>(status1, status2);
}

// The variables are shared, so a reset also shows as None to whatever else reads them. The
// comparison then fails until status1 is given a real status again.
void QVBTStaffHiringStatusComparison::onReset() {
    if (status1) status1->setValue(QVHiringStatus::None);
    if (status2) status2->setValue(QVHiringStatus::None);
}

void QVBTStaffStatusComparison::declareParameters(engine::bt::Parameters& params) {
    params.add("status1", status1);
    params.add("status2", status2);
}

TaskStatus QVBTStaffStatusComparison::onTick() {
    return Compare<QVStaffStatus>(status1, status2);
}

void QVBTStaffStatusComparison::onReset() {
    if (status1) status1->setValue(QVStaffStatus::None);
    if (status2) status2->setValue(QVStaffStatus::None);
}

void QVBTStaffSetHiringStatus::declareParameters(engine::bt::Parameters& params) {
    params.add("statusValue", statusValue);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTStaffSetHiringStatus::onTick() {
    return Copy(statusValue, storeResult);
}

// Clears the source only; the status already stored in storeResult survives the reset. A tick
// after that would copy None.
void QVBTStaffSetHiringStatus::onReset() {
    if (statusValue) statusValue->setValue(QVHiringStatus::None);
}

void QVBTStaffSetStatus::declareParameters(engine::bt::Parameters& params) {
    params.add("statusValue", statusValue);
    params.add("storeResult", storeResult);
}

TaskStatus QVBTStaffSetStatus::onTick() {
    return Copy(statusValue, storeResult);
}

void QVBTStaffSetStatus::onReset() {
    if (statusValue) statusValue->setValue(QVStaffStatus::None);
}

void QVBTStaffSetAnim::onWake() {
    _staff = engine::Ref<engine::Component>(getComponent<QVPfNPCStaffBase>());
}

void QVBTStaffSetAnim::declareParameters(engine::bt::Parameters& params) {
    params.add("AnimTypeToSet", AnimTypeToSet);
}

TaskStatus QVBTStaffSetAnim::onTick() {
    QVPfNPCStaffBase* staff = StaffOf(_staff);
    if (!staff) return TaskStatus::Failure;
    // With no animation set, None is sent instead of skipping the call, and the task still
    // succeeds.
    staff->InvokeAnim(AnimTypeToSet && AnimTypeToSet->hasValue() ? AnimTypeToSet->value()
                                                                 : QVNPCAnimType::None);
    return TaskStatus::Success;
}

void QVBTStaffReturnToPool::onWake() {
    _staff = engine::Ref<engine::Component>(getComponent<QVPfNPCStaffBase>());
}

TaskStatus QVBTStaffReturnToPool::onTick() {
    QVPfNPCStaffBase* staff = StaffOf(_staff);
    if (!staff) return TaskStatus::Failure;
    QVGameManager* manager = QVGameManager::Instance();
    // The staff registry removes the member when it exists, which keeps its records in step. With
    // no manager or registry the member destroys itself, so it goes away in both cases.
    if (QVGameManagerStaff* registry = manager ? manager->Staff() : nullptr)
        registry->RemoveStaff(staff);
    else
        staff->DestroySelf(0.0f, 0.0f);
    return TaskStatus::Success;
}

} // namespace game
