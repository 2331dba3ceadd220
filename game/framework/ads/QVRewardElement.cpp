/*
 * Turns a rewarded-video purpose into its placement name by searching a constant table from the
 * top.
 */
#include "game/framework/ads/QVRewardElement.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

namespace {

using Type = QVRewardElement::QVRewardADType;

// The size is fixed by hand: a sixteenth row fails to compile until 15 is raised, while raising it
// without a row adds an entry for value 0 with an empty name.
constexpr std::array<std::pair<Type, std::string_view>, 15> kNames{{
    {Type::None, "None"},
    {Type::MoneyPackInRV, "MoneyPackInRV"},
    {Type::EnergyPackInRV, "EnergyPackInRV"},
    {Type::SpeedUpDelivery, "SpeedUpDelivery"},
    {Type::FreeMoneyInBank, "FreeMoneyInBank"},
    {Type::FreeEnergyInBank, "FreeEnergyInBank"},
    {Type::HireStaff, "HireStaff"},
    {Type::CollectTipBox, "CollectTipBox"},
    {Type::FreeContainerBox, "FreeContainerBox"},
    {Type::HirePRStaff, "HirePRStaff"},
    {Type::GetInvestment, "GetInvestment"},
    {Type::FillTrayInCookingMachine, "FillTrayInCookingMachine"},
    {Type::IncomeMultiplyFromSpecialLevel, "IncomeMultiplyFromSpecialLevel"},
    {Type::IncomeMultiplyFromLevelClear, "IncomeMultiplyFromLevelClear"},
    {Type::IncomeMultiplyFromSell, "IncomeMultiplyFromSell"},
}};

} // namespace

std::string QVRewardElement::PlacementNameOf(QVRewardADType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return std::string(name);
    // HireStaff (6) is found in the table, but a cast value such as 12 matches no row and comes
    // back as "12".
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace game
