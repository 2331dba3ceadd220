#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVDataTypeIngredientType.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTaskType.h"

#include <optional>
#include <vector>

namespace game {

// The few balance-table questions the city save asks, in one place. Every answer is the neutral one of the
// Part that asks it when the tables are not loaded.
class ArchiveStaticLookup {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;

    // What the quest counting reads of one task row.
    struct TaskRow {
        QVTaskType::QVTask TaskType = QVTaskType::QVTask::None;
        std::int32_t TotalCount = 0;
        std::int32_t TargetInt = 0;
        QVType TargetInteractableType = QVType::None;
        QVMenuType TargetRecipeType = QVMenuType::None;
        DescriptorElement::QVStaffType TargetStaffType = DescriptorElement::QVStaffType::None;
        DescriptorElement::QVOrderAppServiceType TargetOrderAppServiceType =
            DescriptorElement::QVOrderAppServiceType::None;
    };

    static bool HasStaticData();

    // The recipe's ingredients; none when the recipe has no row or no ingredient.
    static std::optional<std::vector<QVDataTypeIngredientType>> MenuIngredientsOf(QVMenuType menu);
    // Cost price times the market multiplier, unrounded; 0 without the tables.
    static float DefaultMenuPriceOf(QVMenuType menu);

    // None without the tables.
    static std::optional<int> StaffMaxUpgradeLevelOf(DescriptorElement::QVStaffType type);
    // 21600 without the tables.
    static float HiringDurationOnRewardAD();

    // The store option's caps (20, 2 and 5 without the tables).
    static int MaximumCustomerToVisitStore();
    static int ExtraCustomerCountPerSectionLevel();
    static int CustomerMaxCountToWaitMenu();

    static int TotalTaskCount();
    static std::optional<TaskRow> TaskOf(int taskIndex);

    // The extra tip percentage of a decoration; none when the type has no item row.
    static std::optional<float> CustomerAdditionalTipOf(QVType type);
    static bool CanPlaceInStorage(QVType itemToPlace, QVType storageType);
    // Slots of the item's delivery-box layout.
    static int ContainableCountOfItem(QVType type);
};

} // namespace game
