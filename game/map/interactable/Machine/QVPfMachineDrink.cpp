/*
 * Keeps one customer slot and a lookup from drink to outlet. A visit runs from Customer_Occupy
 * through pushing a cup, starting and stopping the stream and popping the cup to
 * Customer_Unoccupy; the cup methods do not check who occupies the machine. They find their outlet
 * through OutletOf, which fills the lookup on first use, and a drink without an outlet makes them
 * do nothing.
 */
#include "game/map/interactable/Machine/QVPfMachineDrink.h"

#include "game/map/npc/NPCServices.h"

namespace game {

void QVPfMachineDrink::_VerifyAwake() {
    if (_IsVerifyAwaked()) return;
    QVPfMachineBase::_VerifyAwake();
    _outletInfoCache.clear();
    for (const _QVOutletInfo& info : _outletInfo) {
        if (!QVInteractableType::IsMenuTypeDrink(info.DrinkMenu) || !info.Outlet) continue;
        // The first entry of a drink wins.
        if (!_outletInfoCache.contains(info.DrinkMenu)) _outletInfoCache[info.DrinkMenu] = info.Outlet;
    }
}

void QVPfMachineDrink::Cleanup() {
    QVPfMachineBase::Cleanup();
    // Makes sure the lookup is filled, so a machine cleaned before its first use still reaches its
    // outlets.
    _VerifyAwake();
    for (auto& [menu, outlet] : _outletInfoCache)
        if (outlet) outlet->Cleanup();
    _occupyingCustomer = nullptr;
    _occupyingCustomerObject = nullptr;
    _occupyingCustomerIsComponent = false;
}

// ---- Customers

IQVPfNPCCustomer* QVPfMachineDrink::_OccupyingCustomer() const {
    // A component customer whose Ref has emptied counts as absent, which frees the slot without an
    // unoccupy call; a customer that is no component is known by its pointer alone.
    if (_occupyingCustomerIsComponent && !_occupyingCustomerObject) return nullptr;
    return _occupyingCustomer;
}

void QVPfMachineDrink::Customer_Occupy(IQVPfNPCCustomer* customer) {
    if (!customer || _OccupyingCustomer()) return;
    _occupyingCustomer = customer;
    auto* component = dynamic_cast<engine::Component*>(customer);
    _occupyingCustomerObject = component;
    _occupyingCustomerIsComponent = component != nullptr;
}

void QVPfMachineDrink::Customer_Unoccupy(IQVPfNPCCustomer* customer) {
    if (!customer || _OccupyingCustomer() != customer) return;
    _occupyingCustomer = nullptr;
    _occupyingCustomerObject = nullptr;
    _occupyingCustomerIsComponent = false;
}

// ---- Cups and streams

QVPfMachineDrinkOutlet* QVPfMachineDrink::OutletOf(QVMenuType drinkMenuType) {
    _VerifyAwake();
    auto it = _outletInfoCache.find(drinkMenuType);
    return it == _outletInfoCache.end() ? nullptr : it->second.get();
}

bool QVPfMachineDrink::PushCustomerCup(QVPfCustomerCupBase* cup, float durationPush) {
    if (!cup) return false;
    QVPfMachineDrinkOutlet* outlet = OutletOf(cup->GetMenuType());
    if (!outlet || !outlet->PushCup(cup)) return false;
    // The cup already hangs under the outlet's cup point when one is set, so moving to local zero
    // with identity rotation lines it up there.
    cup->DO_LocalMove(0.0f, durationPush, true, glm::vec3(0.0f), false, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return true;
}

QVPfCustomerCupBase* QVPfMachineDrink::PopupCustomerCup(QVMenuType drinkMenuType, engine::Transform* parent) {
    QVPfMachineDrinkOutlet* outlet = OutletOf(drinkMenuType);
    return outlet ? outlet->PopupCup(parent) : nullptr;
}

void QVPfMachineDrink::TryToStartFillCustomerCup(QVMenuType drinkMenuType) {
    if (QVPfMachineDrinkOutlet* outlet = OutletOf(drinkMenuType)) outlet->TryToStartFillCustomerCup();
}

void QVPfMachineDrink::TryToStopFillCustomerCup(QVMenuType drinkMenuType) {
    if (QVPfMachineDrinkOutlet* outlet = OutletOf(drinkMenuType)) outlet->TryToStopFillCustomerCup();
}

} // namespace game
