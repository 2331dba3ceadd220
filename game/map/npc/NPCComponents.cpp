/*
 * Enters the NPC components into a component registry, each under a string equal to its class
 * name. It covers the characters' shared parts, the animation drivers, the wait lines and points,
 * and the customers, cars and delivery men. The function keeps no state of its own and works only
 * on the registry it is given.
 */
#include "game/map/npc/NPCComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/npc/QVAnimCustomer.h"
#include "game/map/npc/QVAnimCustomerCarDriver.h"
#include "game/map/npc/QVAnimDeliveryMan.h"
#include "game/map/npc/QVAnimNPCAD.h"
#include "game/map/npc/QVAnimStaff.h"
#include "game/map/npc/QVCustomerWaitLine.h"
#include "game/map/npc/QVNPCSpawnPoints.h"
#include "game/map/npc/QVPfNPCBase.h"
#include "game/map/npc/QVPfNPCBodyPointManager.h"
#include "game/map/npc/QVRandomPoints.h"
#include "game/map/npc/car/QVPfNPCCustomerCar.h"
#include "game/map/npc/car/QVPfNPCCustomerCarDriver.h"
#include "game/map/npc/customer/QVPfCustomerChatDialog.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "game/map/npc/delivery/QVPfNPCCustomerDummy.h"
#include "game/map/npc/delivery/QVPfNPCDeliveryMan.h"

namespace game {

void registerNPCComponents(engine::ComponentRegistry& registry) {
    // The template argument selects the type and the string is the name it is filed under. The
    // compiler does not compare the two, so a copied line with only one half changed still builds
    // and files a type under the wrong name. A further component needs its header included above
    // as well as a line here.
    registry.add<QVPfNPCBase>("QVPfNPCBase");
    registry.add<QVPfNPCBodyPointManager>("QVPfNPCBodyPointManager");
    registry.add<QVAnimCustomer>("QVAnimCustomer");
    registry.add<QVAnimStaff>("QVAnimStaff");
    registry.add<QVAnimCustomerCarDriver>("QVAnimCustomerCarDriver");
    registry.add<QVAnimDeliveryMan>("QVAnimDeliveryMan");
    registry.add<QVAnimNPCAD>("QVAnimNPCAD");
    registry.add<QVCustomerWaitLine>("QVCustomerWaitLine");
    registry.add<QVRandomPoints>("QVRandomPoints");
    registry.add<QVNPCSpawnPoints>("QVNPCSpawnPoints");
    registry.add<QVPfNPCDeliveryMan>("QVPfNPCDeliveryMan");
    registry.add<QVPfNPCCustomerDummy>("QVPfNPCCustomerDummy");
    registry.add<QVPfNPCCustomerCar>("QVPfNPCCustomerCar");
    registry.add<QVPfNPCCustomerCarDriver>("QVPfNPCCustomerCarDriver");
    registry.add<QVPfNPCCustomer>("QVPfNPCCustomer");
    registry.add<QVPfCustomerChatDialog>("QVPfCustomerChatDialog");
}

} // namespace game
