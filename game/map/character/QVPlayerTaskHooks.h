#pragma once

#include "game/tasksystem/QVTaskMyGameMain.h"

namespace engine {
class Component;
}

// Members of the gameplay task and of the customer sub-manager that the player's work reports to, called
// when the class offers them and skipped while it does not yet.
namespace game::playerwork {

template <class Task> void AddStoreExpByServing(Task* task, int servingCount) {
    if constexpr (requires { task->AddStoreExpByServing(servingCount); })
        if (task) task->AddStoreExpByServing(servingCount);
}
template <class Task> void NotifyPickedUp(Task* task, engine::Component* obj) {
    if constexpr (requires { task->NotifyInteractableObjectPickedUp(obj); })
        if (task) task->NotifyInteractableObjectPickedUp(obj);
}
template <class Task> void NotifyDropped(Task* task, engine::Component* obj) {
    if constexpr (requires { task->NotifyInteractableObjectDropped(obj); })
        if (task) task->NotifyInteractableObjectDropped(obj);
}
template <class Task> void NotifyReloadScene(Task* task) {
    if constexpr (requires { task->NotifyReloadScene(); })
        if (task) task->NotifyReloadScene();
}
// The construction site's build sign as its quest target; null while the task does not offer it.
template <class Task> auto* ConstructSiteBuildSign(Task* task) {
    if constexpr (requires { task->GetConstructSiteBuildSign(); })
        return task ? task->GetConstructSiteBuildSign() : nullptr;
    else
        return static_cast<engine::Component*>(nullptr);
}
// Walking customers and drive-thru cars the customer sub-manager tracks; 0 while it does not count them.
template <class Customers> int CustomersVisiting(const Customers* customers) {
    if constexpr (requires { customers->GetCustomerCountToVisitStore(); })
        return customers ? customers->GetCustomerCountToVisitStore() : 0;
    else
        return 0;
}
template <class Customers> int CarsAtDriveThruDesk(const Customers* customers) {
    if constexpr (requires { customers->GetCustomerCarCountInDriveThruDesk(); })
        return customers ? customers->GetCustomerCarCountInDriveThruDesk() : 0;
    else
        return 0;
}

} // namespace game::playerwork
