/*
 * Turns a task, a type or a held interactable into the object a customer task needs. The stock
 * lookups go through GameManager() and then narrow the result by dynamic_cast, so a missing
 * manager, an empty entry and a wrong class all end as null and the caller has a single test. The
 * functions keep nothing between calls, so their results follow the current manager.
 */
#include "game/behaviourtree/customer/CustomerTaskSupport.h"

#include "game/archive/ArchiveManager.h"
#include "game/behaviourtree/QVBTTaskSupport.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/customer/CustomerVisitServices.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game::customertask {

QVPfNPCCustomer* Customer(const engine::bt::Task& task) {
    return task.getComponent<QVPfNPCCustomer>();
}

QVGameManagerStock* Stock() {
    QVGameManager* manager = GameManager();
    return manager ? manager->Stock() : nullptr;
}

bool CustomersMayVisitStore() {
    QVGameManager* manager = GameManager();
    // The existence tests must stay in front: && stops there, and the opening check is not called
    // without a manager.
    return Managers::HasInstance() && manager && manager->Util_CanCustomerVisitStore();
}

QVPfMenuServeTable* ServeTable(QVInteractableType::QVType type) {
    // Types of any other kind are turned away before the registry is asked.
    if (!QVInteractableType::IsInteractableTypeMenuServeTable(type)) return nullptr;
    QVGameManagerStock* stock = Stock();
    return stock ? dynamic_cast<QVPfMenuServeTable*>(stock->MenuServeTable_Get(type)) : nullptr;
}

QVPfMenuServeTable* FrontServeTable() {
    return ServeTable(QVInteractableType::QVType::MenuServeTable_Front);
}

IQVPfMachineDrinkForCustomer* DrinkMachine(QVPfMachineBase* machine) {
    // The kind is tested besides the cast, so a machine of another kind is refused even if it
    // implements the drink interface.
    if (!machine || !QVInteractableType::IsInteractableKindDrinkMachine(machine->InteractableType()))
        return nullptr;
    return dynamic_cast<IQVPfMachineDrinkForCustomer*>(machine);
}

// Null may be passed in, since dynamic_cast turns a null pointer into null.
IQVPfTableBase* Table(QVPfInteractableObjectBase* table) {
    return dynamic_cast<IQVPfTableBase*>(table);
}

IQVPfTableForCustomer* TableForCustomer(QVPfInteractableObjectBase* table) {
    return dynamic_cast<IQVPfTableForCustomer*>(table);
}

IQVCustomerOrderSource* OrderSource() {
    QVGameManager* manager = GameManager();
    if (!manager) return nullptr;
    // An installed source takes precedence over the stock, but only while a game manager exists,
    // because the test above returns first.
    if (IQVCustomerOrderSource* installed = CustomerVisitServices::Current().orderSource) return installed;
    return dynamic_cast<IQVCustomerOrderSource*>(manager->Stock());
}

void SeedDestination(const std::shared_ptr<engine::bt::SharedTransform>& destination,
                     engine::Transform* point) {
    // A null point leaves a seeded destination as it is instead of clearing it.
    if (!point || !btsupport::Holds(destination)) return;
    btsupport::SetTransform(*destination, point);
}

bool IsOn(const std::shared_ptr<engine::bt::SharedBool>& flag) {
    return flag && flag->hasValue() && flag->value();
}

} // namespace game::customertask
