#pragma once

#include "engine/behaviour/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "game/behaviourtree/QVSharedTypes.h"
#include "game/datatype/QVInteractableType.h"
#include "game/managers/ServiceAccess.h"

#include <memory>

namespace game {

class ArchiveCityDataWrapper;
class IQVCustomerOrderSource;
class IQVGameManagerCustomerVisits;
class IQVPfMachineDrinkForCustomer;
class IQVPfTableBase;
class IQVPfTableForCustomer;
class QVGameManager;
class QVGameManagerStock;
class QVPfMenuServeTable;
class QVPfNPCCustomer;

// Lookups the walking customer's tree tasks share.
namespace customertask {

// The owner's walking customer, or null.
QVPfNPCCustomer* Customer(const engine::bt::Task& task);
// The play scene's game manager, its stock registry and the current city's save; null without them.
using services::CityData;
using services::GameManager;
QVGameManagerStock* Stock();
// The store is open and its clock within the opening hours (Managers, static data and city data needed).
bool CustomersMayVisitStore();
// The pick-up table registered under a pick-up-table type; null for any other type or when none.
QVPfMenuServeTable* ServeTable(QVInteractableType::QVType type);
QVPfMenuServeTable* FrontServeTable();
// The drink-machine side of a machine; null when the machine is missing or not a drink machine.
IQVPfMachineDrinkForCustomer* DrinkMachine(QVPfMachineBase* machine);
// The table sides of the interactable a table variable holds; null when it is not a table.
IQVPfTableBase* Table(QVPfInteractableObjectBase* table);
IQVPfTableForCustomer* TableForCustomer(QVPfInteractableObjectBase* table);
// The next order as the stock registry draws it; null without a game manager.
IQVCustomerOrderSource* OrderSource();

// Writes `point` into the destination only when it already holds a transform: a tree seeds it first.
void SeedDestination(const std::shared_ptr<engine::bt::SharedTransform>& destination,
                     engine::Transform* point);
// A shared bool that is bound and true.
bool IsOn(const std::shared_ptr<engine::bt::SharedBool>& flag);

// Start times that move forward by the time the tree was paused.
class PausableClock {
public:
    void Pause(double now) { _pausedAt = now; }
    // The span paused since Pause.
    double Resume(double now) const { return now - _pausedAt; }

private:
    double _pausedAt = 0.0;
};

} // namespace customertask
} // namespace game
