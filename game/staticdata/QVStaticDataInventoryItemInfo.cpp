/*
 * Derives the box price and the icon from the fields of a single item row, and supplies the type
 * lists used for authoring.
 */
#include "game/staticdata/QVStaticDataInventoryItemInfo.h"

namespace game {

float QVStaticDataInventoryItemInfo::QVStaticInventoryItemData::BoxPrice() const {
    const int slots = QVInteractableType::ContainableCountOf(SpaceType);
    if (slots <= 0) return 0.0f;
    // The slot count comes from the box layout, so UnitPrice 1.5 and a layout of 12 slots give 18.
    return UnitPrice * static_cast<float>(slots);
}

const std::string& QVStaticDataInventoryItemInfo::QVStaticInventoryItemData::InventoryIconOf(
    QVCookingStatus cookingStatus) const {
    // A cooked item without its own cooked sprite falls through to the plain icon, so the result
    // is empty only if the plain icon is.
    if (cookingStatus == QVCookingStatus::Cooked && !_InventoryCookedIcon.empty())
        return _InventoryCookedIcon;
    return _InventoryIcon;
}

const std::vector<QVInteractableType::QVType>& QVStaticDataInventoryItemInfo::_GetAllInteractableTypes() {
    return QVInteractableType::GetAllInteractableTypes();
}

const std::vector<QVInteractableType::QVType>& QVStaticDataInventoryItemInfo::_GetAllContainerBoxType() {
    return QVInteractableType::GetAllContainerBoxTypes();
}

const std::vector<QVInteractableType::QVType>& QVStaticDataInventoryItemInfo::_GetAllMachineTypes() {
    // None is a choice too, as it is the default AcceptableMachine.
    static const std::vector<QVType> machines = {QVType::None, QVType::PizzaMachine_PizzaMachine,
                                                 QVType::PizzaOvenMachine_PizzaOven,
                                                 QVType::FryerMachine_Fryer, QVType::DrinkMachine_Drink};
    return machines;
}

} // namespace game
