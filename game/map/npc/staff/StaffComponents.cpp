/*
 * Connects the staff roles to the engine's two registries: component classes go into the component
 * registry under string names, and behaviour-tree tasks and owner properties go into the tree
 * registry. registerStaffTreeTypes adds the tasks and then calls the two property helpers, which
 * are local to this source. A property is a name, a value type, a reading lambda and a writing
 * lambda, so a tree reaches staff state through the accessors of the staff classes and not through
 * their fields.
 */
#include "game/map/npc/staff/StaffComponents.h"

#include "engine/behaviour/Registry.h"
#include "engine/data/ComponentRegistry.h"
#include "game/behaviourtree/staff/QVBTBusserTasks.h"
#include "game/behaviourtree/staff/QVBTStaffTasks.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/staff/QVPfNPCADBase.h"
#include "game/map/npc/staff/QVPfNPCADPRStaff.h"
#include "game/map/npc/staff/QVPfNPCStaffBusser.h"
#include "game/map/npc/staff/QVPfNPCStaffCashier.h"
#include "game/map/npc/staff/QVPfNPCStaffChef.h"
#include "game/map/npc/staff/QVPfNPCStaffJobSeekingSign.h"
#include "game/map/npc/staff/QVPfNPCStaffStockClerk.h"
#include "game/map/npc/staff/QVPfStaffRemainedTime.h"

namespace game {

// The string is a literal beside the template argument, so renaming a class in C++ leaves its
// registered name as it was until the string is changed too. QVPfNPCStaffBase gets no entry here;
// it serves only as a property owner further down.
void registerStaffComponents(engine::ComponentRegistry& registry) {
    registry.add<QVPfNPCStaffJobSeekingSign>("QVPfNPCStaffJobSeekingSign");
    registry.add<QVPfStaffRemainedTime>("QVPfStaffRemainedTime");
    registry.add<QVPfNPCStaffBusser>("QVPfNPCStaffBusser");
    registry.add<QVPfNPCStaffChef>("QVPfNPCStaffChef");
    registry.add<QVPfNPCStaffCashier>("QVPfNPCStaffCashier");
    registry.add<QVPfNPCStaffStockClerk>("QVPfNPCStaffStockClerk");
    registry.add<QVPfNPCADBase>("QVPfNPCADBase");
    registry.add<QVPfNPCADPRStaff>("QVPfNPCADPRStaff");
}

namespace {

using InteractableRef = engine::Ref<QVPfInteractableObjectBase>;
using TransformRef = engine::Ref<engine::Transform>;

// Binds the properties that are read and written through the staff base class. StaffStatus and
// HiringStatus work both ways. SpawnPosition has a writer with an empty body, so a value assigned
// by a tree is dropped and the staff object keeps its own.
void registerStaffProperties(engine::bt::Registry& r) {
    r.ownerProperties<QVPfNPCStaffBase>("QVPfNPCStaffBase")
        .property<QVStaffStatus>(
            "StaffStatus", [](const QVPfNPCStaffBase& s) { return s.StaffStatus(); },
            [](QVPfNPCStaffBase& s, const QVStaffStatus& v) { s.SetStaffStatus(v); })
        .property<QVHiringStatus>(
            "HiringStatus", [](const QVPfNPCStaffBase& s) { return s.HiringStatus(); },
            [](QVPfNPCStaffBase& s, const QVHiringStatus& v) { s.SetHiringStatus(v); })
        .property<TransformRef>(
            "SpawnPosition", [](const QVPfNPCStaffBase& s) { return TransformRef(s.SpawnPosition()); },
            [](QVPfNPCStaffBase&, const TransformRef&) {});
}

// Repeats the three base properties under the busser's own owner name, so a change to one of those
// bindings has to be made in both helpers. The object properties wrap what the getter returns in a
// Ref and unwrap it with get() on the way back, which means an empty Ref reaches the setter as a
// null pointer. ReadyPoint, like SpawnPosition, ignores writes.
void registerBusserProperties(engine::bt::Registry& r) {
    using B = QVPfNPCStaffBusser;
    r.ownerProperties<B>("QVPfNPCStaffBusser")
        .property<QVStaffStatus>(
            "StaffStatus", [](const B& b) { return b.StaffStatus(); },
            [](B& b, const QVStaffStatus& v) { b.SetStaffStatus(v); })
        .property<QVHiringStatus>(
            "HiringStatus", [](const B& b) { return b.HiringStatus(); },
            [](B& b, const QVHiringStatus& v) { b.SetHiringStatus(v); })
        .property<TransformRef>(
            "SpawnPosition", [](const B& b) { return TransformRef(b.SpawnPosition()); },
            [](B&, const TransformRef&) {})
        .property<TransformRef>(
            "TargetDestination", [](const B& b) { return TransformRef(b.TargetDestination()); },
            [](B& b, const TransformRef& v) { b.SetTargetDestination(v.get()); })
        .property<InteractableRef>(
            "CurrentTable", [](const B& b) { return InteractableRef(b.CurrentTable()); },
            [](B& b, const InteractableRef& v) { b.SetCurrentTable(v.get()); })
        .property<int>(
            "CurrentChairIndex", [](const B& b) { return b.CurrentChairIndex(); },
            [](B& b, const int& v) { b.SetCurrentChairIndex(v); })
        .property<InteractableRef>(
            "CurrentTrayTrash", [](const B& b) { return InteractableRef(b.CurrentTrayTrash()); },
            [](B& b, const InteractableRef& v) { b.SetCurrentTrayTrash(v.get()); })
        .property<TransformRef>(
            "ReadyPoint", [](const B& b) { return TransformRef(b.ReadyPoint()); },
            [](B&, const TransformRef&) {});
}

} // namespace

// The eight busser tasks come first, followed by the nine that the staff roles can share. Each
// type must match the string beside it by hand, since nothing here checks that the two agree.
void registerStaffTreeTypes(engine::bt::Registry& r) {
    r.registerTask<QVBTBusserHasTableToClean>("QVBTBusserHasTableToClean");
    r.registerTask<QVBTBusserFindTableToClean>("QVBTBusserFindTableToClean");
    r.registerTask<QVBTBusserCanCleanTable>("QVBTBusserCanCleanTable");
    r.registerTask<QVBTBusserOccupyTable>("QVBTBusserOccupyTable");
    r.registerTask<QVBTBusserIsTrayTrashExist>("QVBTBusserIsTrayTrashExist");
    r.registerTask<QVBTBusserPickupTrayTrash>("QVBTBusserPickupTrayTrash");
    r.registerTask<QVBTBusserTrashTrayTrash>("QVBTBusserTrashTrayTrash");
    r.registerTask<QVBTBusserUnoccupyTable>("QVBTBusserUnoccupyTable");
    r.registerTask<QVBTIsStoreClosingTime>("QVBTIsStoreClosingTime");
    r.registerTask<QVBTIsStoreOpened>("QVBTIsStoreOpened");
    r.registerTask<QVBTStaffIsHired>("QVBTStaffIsHired");
    r.registerTask<QVBTStaffHiringStatusComparison>("QVBTStaffHiringStatusComparison");
    r.registerTask<QVBTStaffStatusComparison>("QVBTStaffStatusComparison");
    r.registerTask<QVBTStaffSetHiringStatus>("QVBTStaffSetHiringStatus");
    r.registerTask<QVBTStaffSetStatus>("QVBTStaffSetStatus");
    r.registerTask<QVBTStaffSetAnim>("QVBTStaffSetAnim");
    r.registerTask<QVBTStaffReturnToPool>("QVBTStaffReturnToPool");
    // The two owners are registered under different names, so both calls are needed: without the
    // second, TargetDestination, the table and tray properties and ReadyPoint would get no binding
    // here.
    registerStaffProperties(r);
    registerBusserProperties(r);
}

} // namespace game
