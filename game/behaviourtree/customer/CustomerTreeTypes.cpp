/*
 * Makes the walking customer's tasks and properties known to a behaviour tree registry, pairing
 * each task class with a string name. The public function fills the registry it is given in three
 * steps: the visit tasks, the drink and table tasks, then the properties that the customer class
 * describes itself. Nothing is stored here, so another registry needs its own call. A new customer
 * task needs its header included above and a line in one of the two groups.
 */
#include "game/behaviourtree/customer/CustomerTreeTypes.h"

#include "engine/behaviour/Registry.h"
#include "game/behaviourtree/customer/QVBTCustomerBuildOrder.h"
#include "game/behaviourtree/customer/QVBTCustomerCanVisitStore.h"
#include "game/behaviourtree/customer/QVBTCustomerCheckMenuPrepared.h"
#include "game/behaviourtree/customer/QVBTCustomerDoAfterGetMenu.h"
#include "game/behaviourtree/customer/QVBTCustomerEatFoodOnTable.h"
#include "game/behaviourtree/customer/QVBTCustomerEnterStore.h"
#include "game/behaviourtree/customer/QVBTCustomerFillDrinkInCup.h"
#include "game/behaviourtree/customer/QVBTCustomerFindDrinkMachine.h"
#include "game/behaviourtree/customer/QVBTCustomerFindTargetCounter.h"
#include "game/behaviourtree/customer/QVBTCustomerForceChangeToGo.h"
#include "game/behaviourtree/customer/QVBTCustomerHasDrinkMenu.h"
#include "game/behaviourtree/customer/QVBTCustomerIsOrderTypeForHere.h"
#include "game/behaviourtree/customer/QVBTCustomerIsStoreInWay.h"
#include "game/behaviourtree/customer/QVBTCustomerLeaveStore.h"
#include "game/behaviourtree/customer/QVBTCustomerOccupyDrinkMachine.h"
#include "game/behaviourtree/customer/QVBTCustomerOccupyEmptyTable.h"
#include "game/behaviourtree/customer/QVBTCustomerOccupyMenuServeTable.h"
#include "game/behaviourtree/customer/QVBTCustomerPutTrayOnTable.h"
#include "game/behaviourtree/customer/QVBTCustomerRegisterCounter.h"
#include "game/behaviourtree/customer/QVBTCustomerRegisterInWaitingMenu.h"
#include "game/behaviourtree/customer/QVBTCustomerReturnToPool.h"
#include "game/behaviourtree/customer/QVBTCustomerSetAnim.h"
#include "game/behaviourtree/customer/QVBTCustomerSetStatus.h"
#include "game/behaviourtree/customer/QVBTCustomerShouldGoOutStore.h"
#include "game/behaviourtree/customer/QVBTCustomerShowTalk.h"
#include "game/behaviourtree/customer/QVBTCustomerStatusComparison.h"
#include "game/behaviourtree/customer/QVBTCustomerTryToPickupMenu.h"
#include "game/behaviourtree/customer/QVBTCustomerUnoccupyDrinkMachine.h"
#include "game/behaviourtree/customer/QVBTCustomerUnoccupyFromTable.h"
#include "game/behaviourtree/customer/QVBTCustomerUnoccupyMenuServeTable.h"
#include "game/behaviourtree/customer/QVBTCustomerUnregisterCounter.h"
#include "game/behaviourtree/customer/QVBTCustomerUnregisterWaitingObjectOfMachine.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

namespace {

// Each name is a plain string equal to the class name. Renaming a class does not change its string
// by itself, and a string altered alone no longer matches the trees that use the old name. The
// compiler checks the class in the angle brackets but not the text beside it, so a copied line
// with only one of the two changed still compiles.
void registerVisitTasks(engine::bt::Registry& r) {
    // Its tick looks only at whether customers may visit and whether the store is full, so it
    // needs neither a target counter nor an order on the customer.
    r.registerTask<QVBTCustomerCanVisitStore>("QVBTCustomerCanVisitStore");
    r.registerTask<QVBTCustomerIsStoreInWay>("QVBTCustomerIsStoreInWay");
    r.registerTask<QVBTCustomerShouldGoOutStore>("QVBTCustomerShouldGoOutStore");
    r.registerTask<QVBTCustomerStatusComparison>("QVBTCustomerStatusComparison");
    r.registerTask<QVBTCustomerSetStatus>("QVBTCustomerSetStatus");
    r.registerTask<QVBTCustomerEnterStore>("QVBTCustomerEnterStore");
    r.registerTask<QVBTCustomerLeaveStore>("QVBTCustomerLeaveStore");
    r.registerTask<QVBTCustomerFindTargetCounter>("QVBTCustomerFindTargetCounter");
    r.registerTask<QVBTCustomerRegisterCounter>("QVBTCustomerRegisterCounter");
    r.registerTask<QVBTCustomerUnregisterCounter>("QVBTCustomerUnregisterCounter");
    // Its tick fails unless the customer already has a target counter, so in a tree it has to come
    // after the step that sets one.
    r.registerTask<QVBTCustomerBuildOrder>("QVBTCustomerBuildOrder");
    r.registerTask<QVBTCustomerShowTalk>("QVBTCustomerShowTalk");
    r.registerTask<QVBTCustomerSetAnim>("QVBTCustomerSetAnim");
    r.registerTask<QVBTCustomerRegisterInWaitingMenu>("QVBTCustomerRegisterInWaitingMenu");
    r.registerTask<QVBTCustomerOccupyMenuServeTable>("QVBTCustomerOccupyMenuServeTable");
    r.registerTask<QVBTCustomerUnoccupyMenuServeTable>("QVBTCustomerUnoccupyMenuServeTable");
    r.registerTask<QVBTCustomerCheckMenuPrepared>("QVBTCustomerCheckMenuPrepared");
    r.registerTask<QVBTCustomerTryToPickupMenu>("QVBTCustomerTryToPickupMenu");
    r.registerTask<QVBTCustomerReturnToPool>("QVBTCustomerReturnToPool");
}

// Split from the visit tasks for reading only: both groups go into the same registry, one straight
// after the other, so a task may move between them without changing its name or class. It should
// stand in just one of them.
void registerDrinkAndTableTasks(engine::bt::Registry& r) {
    r.registerTask<QVBTCustomerHasDrinkMenu>("QVBTCustomerHasDrinkMenu");
    r.registerTask<QVBTCustomerIsOrderTypeForHere>("QVBTCustomerIsOrderTypeForHere");
    r.registerTask<QVBTCustomerDoAfterGetMenu>("QVBTCustomerDoAfterGetMenu");
    r.registerTask<QVBTCustomerForceChangeToGo>("QVBTCustomerForceChangeToGo");
    r.registerTask<QVBTCustomerFindDrinkMachine>("QVBTCustomerFindDrinkMachine");
    r.registerTask<QVBTCustomerOccupyDrinkMachine>("QVBTCustomerOccupyDrinkMachine");
    r.registerTask<QVBTCustomerFillDrinkInCup>("QVBTCustomerFillDrinkInCup");
    r.registerTask<QVBTCustomerUnoccupyDrinkMachine>("QVBTCustomerUnoccupyDrinkMachine");
    r.registerTask<QVBTCustomerUnregisterWaitingObjectOfMachine>(
        "QVBTCustomerUnregisterWaitingObjectOfMachine");
    r.registerTask<QVBTCustomerOccupyEmptyTable>("QVBTCustomerOccupyEmptyTable");
    r.registerTask<QVBTCustomerPutTrayOnTable>("QVBTCustomerPutTrayOnTable");
    r.registerTask<QVBTCustomerEatFoodOnTable>("QVBTCustomerEatFoodOnTable");
    r.registerTask<QVBTCustomerUnoccupyFromTable>("QVBTCustomerUnoccupyFromTable");
}

} // namespace

// The single entry point, as the two groups above are local to this file. The shared tasks, such
// as those for wait lines and timed waits, are not registered here, so a tree that mixes them with
// customer tasks needs them registered elsewhere.
void registerCustomerTreeTypes(engine::bt::Registry& registry) {
    registerVisitTasks(registry);
    registerDrinkAndTableTasks(registry);
    // Called on the class, not on an object, so the properties can be described before any
    // customer exists. The list stays with the class that owns the properties, and a new one is
    // added there.
    QVPfNPCCustomer::describeTreeProperties(registry);
}

} // namespace game
