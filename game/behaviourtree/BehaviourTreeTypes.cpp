/*
 * Fills a behaviour registry with the task and variable types that tree documents refer to by
 * name. Each registration ties a C++ type, given as the template argument, to a string. One public
 * function runs three local lists, for variables, movement and shared tasks, and then hands the
 * same registry to the customer trees' own registration. Nothing is kept here between calls; the
 * result lives in the registry passed in.
 */
#include "game/behaviourtree/BehaviourTreeTypes.h"

#include "engine/behaviour/Registry.h"
#include "game/behaviourtree/QVBTCleanupCashierDesk.h"
#include "game/behaviourtree/QVBTCustomerRepeatUntilCashierOrderComplete.h"
#include "game/behaviourtree/QVBTHasPurchaseRecipe.h"
#include "game/behaviourtree/QVBTIsContainerBoxEmpty.h"
#include "game/behaviourtree/QVBTLookAtTheTable.h"
#include "game/behaviourtree/QVBTMoveByTransform.h"
#include "game/behaviourtree/QVBTMoveToNextWaitLine.h"
#include "game/behaviourtree/QVBTMoveToPosition.h"
#include "game/behaviourtree/QVBTMoveToTransform.h"
#include "game/behaviourtree/QVBTNPCCounterOccupy.h"
#include "game/behaviourtree/QVBTNPCInteractableOccupy.h"
#include "game/behaviourtree/QVBTNPCWaitLineUnoccupy.h"
#include "game/behaviourtree/QVBTRepeatUntilFirstWaitLine.h"
#include "game/behaviourtree/QVBTRepeatUntilPlacingAllStocks.h"
#include "game/behaviourtree/QVBTRepeatUntilPurchase.h"
#include "game/behaviourtree/QVBTSetIntAdd.h"
#include "game/behaviourtree/QVBTSetTargetDestinationOfContainerBox.h"
#include "game/behaviourtree/QVBTSetTargetDestinationOfMenuServeTable.h"
#include "game/behaviourtree/QVBTSetTargetDestinationOfStoreEntrance.h"
#include "game/behaviourtree/QVBTSetTargetDestinationOfStoreMenuWait.h"
#include "game/behaviourtree/QVBTSetTargetDestinationOfTable.h"
#include "game/behaviourtree/QVBTSetTargetDestinationOfTableChair.h"
#include "game/behaviourtree/QVBTSetTargetDestinationOfTargetCounter.h"
#include "game/behaviourtree/QVBTSetTargetDestinationOfTrashCan.h"
#include "game/behaviourtree/QVBTSetWaitLineOfTargetCounter.h"
#include "game/behaviourtree/QVBTStaffFindNearestTrashCan.h"
#include "game/behaviourtree/QVBTWaitBySpeed.h"
#include "game/behaviourtree/QVSharedTypes.h"
#include "game/behaviourtree/customer/CustomerTreeTypes.h"

namespace game {

namespace {

// The strings are what documents are matched against, and the compiler does not compare them with
// the template argument. Renaming a class here therefore needs care: if its string changes too,
// documents that still use the old name no longer match. Only the game's own variable types are
// listed; the engine's, such as SharedInt and SharedTransform, are not registered here.
void registerVariableTypes(engine::bt::Registry& r) {
    r.registerVariableType<QVSharedContainerBox>("QVSharedContainerBox");
    r.registerVariableType<QVSharedCounter>("QVSharedCounter");
    r.registerVariableType<QVSharedCustomer>("QVSharedCustomer");
    r.registerVariableType<QVSharedCustomerStatus>("QVSharedCustomerStatus");
    r.registerVariableType<QVSharedCustomerTalkType>("QVSharedCustomerTalkType");
    r.registerVariableType<QVSharedInteractableObject>("QVSharedInteractableObject");
    r.registerVariableType<QVSharedInteractableType>("QVSharedInteractableType");
    r.registerVariableType<QVSharedMachine>("QVSharedMachine");
    r.registerVariableType<QVSharedMenuType>("QVSharedMenuType");
    r.registerVariableType<QVSharedMenuTypeList>("QVSharedMenuTypeList");
    r.registerVariableType<QVSharedNPCAnimType>("QVSharedNPCAnimType");
    r.registerVariableType<QVSharedStaffHiringStatus>("QVSharedStaffHiringStatus");
    r.registerVariableType<QVSharedStaffStatus>("QVSharedStaffStatus");
    r.registerVariableType<QVSharedTable>("QVSharedTable");
    r.registerVariableType<QVSharedTrashCanBase>("QVSharedTrashCanBase");
    r.registerVariableType<QVSharedTrayTrash>("QVSharedTrayTrash");
    r.registerVariableType<QVSharedWaitLine>("QVSharedWaitLine");
}

// These tasks carry out movement and waiting, while the tasks that choose a destination are in the
// shared list below. A tree usually needs both kinds, since choosing a destination only writes a
// variable.
void registerMovementTasks(engine::bt::Registry& r) {
    r.registerTask<QVBTMoveToTransform>("QVBTMoveToTransform");
    r.registerTask<QVBTMoveToPosition>("QVBTMoveToPosition");
    r.registerTask<QVBTMoveByTransform>("QVBTMoveByTransform");
    r.registerTask<QVBTLookAtTheTable>("QVBTLookAtTheTable");
    r.registerTask<QVBTWaitBySpeed>("QVBTWaitBySpeed");
}

void registerSharedTasks(engine::bt::Registry& r) {
    r.registerTask<QVBTNPCCounterOccupy>("QVBTNPCCounterOccupy");
    r.registerTask<QVBTNPCInteractableOccupy>("QVBTNPCInteractableOccupy");
    r.registerTask<QVBTNPCWaitLineUnoccupy>("QVBTNPCWaitLineUnoccupy");
    r.registerTask<QVBTMoveToNextWaitLine>("QVBTMoveToNextWaitLine");
    // This task stores the wait line itself in a QVSharedWaitLine. The QVBTSetTargetDestinationOf
    // tasks that follow store a transform instead, so the two kinds of result need variables of
    // different types.
    r.registerTask<QVBTSetWaitLineOfTargetCounter>("QVBTSetWaitLineOfTargetCounter");
    r.registerTask<QVBTSetTargetDestinationOfTargetCounter>("QVBTSetTargetDestinationOfTargetCounter");
    r.registerTask<QVBTSetTargetDestinationOfMenuServeTable>("QVBTSetTargetDestinationOfMenuServeTable");
    r.registerTask<QVBTSetTargetDestinationOfStoreEntrance>("QVBTSetTargetDestinationOfStoreEntrance");
    r.registerTask<QVBTSetTargetDestinationOfStoreMenuWait>("QVBTSetTargetDestinationOfStoreMenuWait");
    r.registerTask<QVBTSetTargetDestinationOfTable>("QVBTSetTargetDestinationOfTable");
    r.registerTask<QVBTSetTargetDestinationOfTableChair>("QVBTSetTargetDestinationOfTableChair");
    r.registerTask<QVBTSetTargetDestinationOfTrashCan>("QVBTSetTargetDestinationOfTrashCan");
    r.registerTask<QVBTSetTargetDestinationOfContainerBox>("QVBTSetTargetDestinationOfContainerBox");
    // Conditions such as this one use the same registerTask call as actions; the base class makes
    // the difference, not the registration.
    r.registerTask<QVBTStaffFindNearestTrashCan>("QVBTStaffFindNearestTrashCan");
    r.registerTask<QVBTCleanupCashierDesk>("QVBTCleanupCashierDesk");
    r.registerTask<QVBTHasPurchaseRecipe>("QVBTHasPurchaseRecipe");
    r.registerTask<QVBTIsContainerBoxEmpty>("QVBTIsContainerBoxEmpty");
    r.registerTask<QVBTSetIntAdd>("QVBTSetIntAdd");
    r.registerTask<QVBTRepeatUntilFirstWaitLine>("QVBTRepeatUntilFirstWaitLine");
    // Repeating decorators are registered like leaf tasks too. This one decides in canRun whether
    // its child runs again.
    r.registerTask<QVBTCustomerRepeatUntilCashierOrderComplete>(
        "QVBTCustomerRepeatUntilCashierOrderComplete");
    r.registerTask<QVBTRepeatUntilPurchase>("QVBTRepeatUntilPurchase");
    r.registerTask<QVBTRepeatUntilPlacingAllStocks>("QVBTRepeatUntilPlacingAllStocks");
}

} // namespace

// A new task or variable type becomes available to documents only once it is added to one of these
// lists or to the customer list. All four calls must receive the same registry, because a single
// tree can mix shared tasks, customer tasks and the variables that connect them.
void registerBehaviourTreeTypes(engine::bt::Registry& registry) {
    registerVariableTypes(registry);
    registerMovementTasks(registry);
    registerSharedTasks(registry);
    registerCustomerTreeTypes(registry);
}

} // namespace game
