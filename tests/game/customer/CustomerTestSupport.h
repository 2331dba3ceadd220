/*
 * Provides a recording replacement for the customer visit services that the behaviour trees report
 * to. After install, the trees' calls end up in plain vectors that tests can inspect, and the
 * order and full fields let a test steer what customers are told.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/customer/CustomerVisitServices.h"
#include "game/map/store/StoreServices.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace customertest {

// The customer spawner's visit registries as plain sets, standing in until the spawner offers them.
class VisitRegistry : public game::IQVGameManagerCustomerVisits, public game::IQVCustomerOrderSource {
public:
    using Customer = game::IQVPfNPCCustomer*;

    // The call is recorded before the customer is destroyed. Unlike the other lists, removed keeps
    // duplicates, so a test can tell whether a visit ended once or twice.
    void RemoveCustomer(Customer customer) override {
        removed.push_back(customer);
        if (customer) customer->DestroySelf(0.0f, 0.0f);
    }
    void NotifyCustomerEnterStore(Customer c) override { add(inside, c); }
    void NotifyCustomerLeaveStore(Customer c) override { drop(inside, c); }
    void RegisterCustomerWaitingForMenu(Customer c) override { add(waiting, c); }
    void UnregisterCustomerFromWaitingFormenu(Customer c) override { drop(waiting, c); }
    bool IsStoreFull() const override { return full; }
    std::optional<std::vector<game::QVInteractableType::QVMenuType>>
    GetNextCustomerMenuToOrder() const override {
        // An empty order list means that there is no order to give, which callers see as no value
        // and not as an empty menu.
        if (order.empty()) return std::nullopt;
        return order;
    }

    // Installed for the current run; the run's store drops it with the engine.
    void install() {
        // Both services receive a plain pointer to this object, so it must outlive their use of
        // it.
        game::CustomerVisitServices::Current().visits = this;
        game::CustomerVisitServices::Current().orderSource = this;
    }

    std::vector<Customer> inside, waiting, removed;
    std::vector<game::QVInteractableType::QVMenuType> order{
        game::QVInteractableType::QVMenuType::PizzaCheese};
    bool full = false;

private:
    static void add(std::vector<Customer>& set, Customer c) {
        // Null and repeated customers are ignored, so the list size equals the number of different
        // customers.
        if (c && std::find(set.begin(), set.end(), c) == set.end()) set.push_back(c);
    }
    static void drop(std::vector<Customer>& set, Customer c) {
        set.erase(std::remove(set.begin(), set.end(), c), set.end());
    }
};

} // namespace customertest
