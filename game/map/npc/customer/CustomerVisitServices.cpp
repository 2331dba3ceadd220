/*
 * Finds the visit registries that customers report to. Registries installed for the run win over
 * the game manager's own customer sub-manager.
 */
#include "game/map/npc/customer/CustomerVisitServices.h"

#include "game/framework/base/PerRun.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/npc/NPCServices.h"

namespace game {

CustomerVisitServices& CustomerVisitServices::Current() {
    return PerRun<CustomerVisitServices>();
}

IQVGameManagerCustomerVisits* CustomerVisits() {
    QVGameManager* manager = QVGameManager::Instance();
    // Checked before the installed registries, so even those are out of reach while no game
    // manager exists.
    if (!manager) return nullptr;
    if (IQVGameManagerCustomerVisits* installed = CustomerVisitServices::Current().visits) return installed;
    return dynamic_cast<IQVGameManagerCustomerVisits*>(manager->Customer());
}

} // namespace game
