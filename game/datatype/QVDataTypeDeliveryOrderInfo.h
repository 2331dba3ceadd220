/*
 * Declares a delivery order as plain public data with its own load and save methods.
 */
#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <vector>

namespace game {

// One delivery order: what was ordered, when on the store clock, and its prices.
class QVDataTypeDeliveryOrderInfo {
public:
    void _OnLoad(BinaryReader& r);
    void _OnSave(BinaryWriter& w) const;

    // True as soon as either list has an entry; the menus themselves are not examined, so a None
    // in a list would count as well.
    bool HasValidRecipe() const { return !OrderedDessertRecipes.empty() || !OrderedFrontRecipes.empty(); }

    std::uint64_t OrderID = 0;
    std::int32_t OrderNumber = 0;
    // A new order starts on day 1, while its seconds start at 0.
    std::int32_t OrderTime_Day = 1;
    float OrderTime_Seconds = 0.0f;
    // Kept apart from the front recipes and saved ahead of them.
    std::vector<QVInteractableType::QVMenuType> OrderedDessertRecipes;
    std::vector<QVInteractableType::QVMenuType> OrderedFrontRecipes;
    float DeliveryFee = 0.0f;
    float AllRecipePrice = 0.0f;
    std::int32_t _reserved1 = 0;
    std::int32_t _reserved2 = 0;
    std::int32_t _reserved3 = 0;
    std::int32_t _reserved4 = 0;
    std::int32_t _reserved5 = 0;
};

} // namespace game
