/*
 * Behaviour tree steps that take a busser through clearing one seat: reserving it, checking it,
 * occupying the table, picking up the tray trash, throwing it away and leaving.
 * QVBTBusserFindTableToClean writes the table and chair into shared tree variables that later
 * steps read, so it has to succeed before them. Steps that find the table, seat or tray unusable
 * after that give the reservation back through the busser, which lets the seat be picked again.
 */
#include "game/behaviourtree/staff/QVBTBusserTasks.h"

#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/staff/QVPfNPCStaffBusser.h"

namespace game {

using engine::bt::TaskStatus;

namespace {

// Looked up afresh on each call and null while there is no game manager, so both callers test it
// before use.
QVGameManagerStock* Stock() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? manager->Stock() : nullptr;
}

// The variable holds a general interactable object, and dynamic_cast gives null both for no object
// and for one that is not a table, so callers need a single null test.
IQVPfTableBase* TableOf(const std::shared_ptr<QVSharedTable>& variable) {
    return dynamic_cast<IQVPfTableBase*>(btsupport::HeldObject(variable));
}

// -1 means no chair is set. Chair 0 is a real seat, which is why the tests in these steps are for
// below zero.
int ChairOf(const std::shared_ptr<engine::bt::SharedInt>& variable) {
    return btsupport::Holds(variable) ? variable->value() : -1;
}

TaskStatus Result(bool success) {
    return success ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace

// Looked up once per wake and kept, so the ticks do not search the object's components again.
void QVBTBusserTaskBase::onWake() {
    _busser = engine::Ref<engine::Component>(getComponent<QVPfNPCStaffBusser>());
}

// The static_cast holds because onWake stores nothing but a QVPfNPCStaffBusser in the handle; a
// missing component stays null.
QVPfNPCStaffBusser* QVBTBusserTaskBase::Busser() const {
    return static_cast<QVPfNPCStaffBusser*>(_busser.get());
}

// Only looks: the table and chair found go into locals and are dropped, and nothing is reserved.
// The finding step therefore searches again and can still fail after this one succeeded.
TaskStatus QVBTBusserHasTableToClean::onTick() {
    QVGameManagerStock* stock = Stock();
    IQVPfTableBase* table = nullptr;
    int chair = -1;
    return Result(stock && stock->FindTableToClean(table, chair) && table && chair >= 0);
}

void QVBTBusserFindTableToClean::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
}

TaskStatus QVBTBusserFindTableToClean::onTick() {
    QVGameManagerStock* stock = Stock();
    // Both output variables are required before the search, so a seat is not reserved with nowhere
    // to record it.
    if (!stock || !CurrentTable || !CurrentChairIndex) return TaskStatus::Failure;
    IQVPfTableBase* table = nullptr;
    int chair = -1;
    if (!stock->FindTableToClean(table, chair) || chair < 0) return TaskStatus::Failure;
    // The shared variable stores interactable objects, not the table interface. The cast comes
    // before the reservation so that failing here leaves no seat reserved; a null table fails here
    // too.
    auto* object = dynamic_cast<QVPfInteractableObjectBase*>(table);
    if (!object) return TaskStatus::Failure;
    // The reservation goes through the busser when there is one, because the later steps release
    // it through the busser. Without one the seat is reserved on the table directly.
    if (QVPfNPCStaffBusser* busser = Busser())
        busser->ReserveTableToClean(object, chair);
    else
        table->ReserveTableToClean(chair);
    // The variables change only on success; after a Failure they keep what they held before.
    CurrentTable->setValue(engine::Ref<QVPfInteractableObjectBase>(object));
    CurrentChairIndex->setValue(chair);
    return TaskStatus::Success;
}

void QVBTBusserCanCleanTable::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
}

TaskStatus QVBTBusserCanCleanTable::onTick() {
    QVPfInteractableObjectBase* table = btsupport::HeldObject(CurrentTable);
    // A table that is being relocated counts as unusable, the same as no table at all.
    if (table && !table->IsRelocating()) return TaskStatus::Success;
    // The cycle ends here: the tray goes back to the next busser.
    if (QVPfNPCStaffBusser* busser = Busser()) busser->ReleaseCleaningReservation();
    return TaskStatus::Failure;
}

void QVBTBusserOccupyTable::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
}

TaskStatus QVBTBusserOccupyTable::onTick() {
    QVPfNPCStaffBusser* busser = Busser();
    IQVPfTableBase* table = TableOf(CurrentTable);
    if (!busser || !table) return TaskStatus::Failure;
    // Staff_Occupy can refuse; the reservation is then given up, since this busser will not get to
    // the seat.
    if (table->Staff_Occupy(busser, ChairOf(CurrentChairIndex))) return TaskStatus::Success;
    busser->ReleaseCleaningReservation();
    return TaskStatus::Failure;
}

void QVBTBusserIsTrayTrashExist::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
}

TaskStatus QVBTBusserIsTrayTrashExist::onTick() {
    IQVPfTableBase* table = TableOf(CurrentTable);
    const int chair = ChairOf(CurrentChairIndex);
    if (!table || chair < 0) return TaskStatus::Failure;
    // The tray can be gone by the time the busser checks. There is then nothing to clean, so the
    // reservation is released and the branch fails.
    if (table->HasTrayTrash(chair)) return TaskStatus::Success;
    if (QVPfNPCStaffBusser* busser = Busser()) busser->ReleaseCleaningReservation();
    return TaskStatus::Failure;
}

void QVBTBusserPickupTrayTrash::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
    params.add("CurrentChairIndex", CurrentChairIndex);
    params.add("CurrentTrayTrash", CurrentTrayTrash);
}

TaskStatus QVBTBusserPickupTrayTrash::onTick() {
    QVPfNPCStaffBusser* busser = Busser();
    // The table and chair only gate the pickup; TrayTrash_PickUp receives neither of them.
    if (!busser || !TableOf(CurrentTable) || ChairOf(CurrentChairIndex) < 0) return TaskStatus::Failure;
    if (busser->TrayTrash_PickUp()) return TaskStatus::Success;
    busser->ReleaseCleaningReservation();
    return TaskStatus::Failure;
}

void QVBTBusserTrashTrayTrash::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTrayTrash", CurrentTrayTrash);
    params.add("TargetTrashCan", TargetTrashCan);
}

TaskStatus QVBTBusserTrashTrayTrash::onTick() {
    QVPfNPCStaffBusser* busser = Busser();
    QVPfInteractableObjectBase* can = btsupport::HeldObject(TargetTrashCan);
    // Needs both a held tray and a trash can, though only the can is passed on. Failure here
    // leaves the reservation untouched.
    if (!busser || !btsupport::HeldObject(CurrentTrayTrash) || !can) return TaskStatus::Failure;
    return Result(busser->TrayTrash_Trash(can));
}

void QVBTBusserUnoccupyTable::declareParameters(engine::bt::Parameters& params) {
    params.add("CurrentTable", CurrentTable);
}

TaskStatus QVBTBusserUnoccupyTable::onTick() {
    QVPfNPCStaffBusser* busser = Busser();
    IQVPfTableBase* table = TableOf(CurrentTable);
    if (!busser || !table) return TaskStatus::Failure;
    // The busser alone identifies who leaves, so this step takes no chair index.
    return Result(table->Staff_Unoccupy(busser));
}

} // namespace game
