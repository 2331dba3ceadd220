#pragma once

#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/Machine/QVPfMachineDrinkOutlet.h"

#include <map>
#include <vector>

namespace game {

class IQVPfNPCCustomer;

// One entry of the drink machine's outlet table: the drink and the outlet that pours it.
struct _QVOutletInfo {
    QVInteractableType::QVMenuType DrinkMenu = QVInteractableType::QVMenuType::None;
    engine::Ref<QVPfMachineDrinkOutlet> Outlet;

    static void describe(engine::FieldList<_QVOutletInfo>& fields) {
        fields.field("DrinkMenu", &_QVOutletInfo::DrinkMenu).field("Outlet", &_QVOutletInfo::Outlet);
    }
};

// The self-serve drink fountain. Nobody taps it: one customer at a time occupies it, stands a cup under
// the outlet of its drink, lets it flow and takes the cup away. Its trays hold the drink stock, which the
// serving code takes when an order is served.
class QVPfMachineDrink : public QVPfMachineBase, public IQVPfMachineDrinkForCustomer {
public:
    // Both bases name the menu type; one name for it here.
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfMachineDrink>& fields) {
        fields.inherit<QVPfMachineBase>().field("_outletInfo", &QVPfMachineDrink::_outletInfo);
    }

    void Cleanup() override;
    bool Simulate_TapObject(QVType, std::optional<int>, std::optional<int>) override { return false; }

    // A machine without grills.
    int Grill_GetGrillCount() const override { return 0; }
    QVPfMachineGrillBase* Grill_GetGrillOf(int) override { return nullptr; }
    int Grill_GetEmptyCountFromAll() const override { return 0; }
    int Grill_GetEmptyCount(int) const override { return 0; }
    int Grill_GetEmptyIndex(int) const override { return -1; }

    bool Customer_IsCustomerOccupying() const override { return _OccupyingCustomer() != nullptr; }
    IQVPfNPCCustomer* OccupyingCustomer() const { return _OccupyingCustomer(); }
    // Only a free machine takes a customer.
    void Customer_Occupy(IQVPfNPCCustomer* customer) override;
    // Only the occupying customer frees the machine.
    void Customer_Unoccupy(IQVPfNPCCustomer* customer) override;

    // The cup goes under the outlet of its drink and tweens to its point over `durationPush`; false when
    // that outlet is missing or already holds a cup.
    bool PushCustomerCup(QVPfCustomerCupBase* cup, float durationPush) override;
    QVPfCustomerCupBase* PopupCustomerCup(QVMenuType drinkMenuType, engine::Transform* parent) override;
    void TryToStartFillCustomerCup(QVMenuType drinkMenuType) override;
    void TryToStopFillCustomerCup(QVMenuType drinkMenuType) override;
    // The outlet filed for a drink; null when none.
    QVPfMachineDrinkOutlet* OutletOf(QVMenuType drinkMenuType);

protected:
    void _VerifyAwake() override;
    bool _OnObjectTapped(QVPfInteractableObjectBase*, bool) override { return false; }

private:
    IQVPfNPCCustomer* _OccupyingCustomer() const;

    std::vector<_QVOutletInfo> _outletInfo;
    std::map<QVMenuType, engine::Ref<QVPfMachineDrinkOutlet>> _outletInfoCache;
    IQVPfNPCCustomer* _occupyingCustomer = nullptr;
    // The customer's component when it is one, so a customer gone back to the pool reads as absent.
    engine::Ref<engine::Component> _occupyingCustomerObject;
    bool _occupyingCustomerIsComponent = false;
};

} // namespace game
