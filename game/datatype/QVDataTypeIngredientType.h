#pragma once

#include "engine/time/DateTime.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

#include <vector>

namespace game {

// One unit or stack of an ingredient, or a menu, in a cooking state.
struct QVDataTypeIngredientType {
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVCookingStatus = QVInteractableType::QVCookingStatus;

    static constexpr std::size_t SavedSize = 36;

    QVDataTypeIngredientType() = default;
    // One raw unit (or one unit in the given state), started now.
    explicit QVDataTypeIngredientType(QVType ingredientType,
                                      QVCookingStatus cookingStatus = QVCookingStatus::Raw);
    explicit QVDataTypeIngredientType(QVMenuType menuType,
                                      QVCookingStatus cookingStatus = QVCookingStatus::Raw);

    void _OnLoad(BinaryReader& r);
    void _OnSave(BinaryWriter& w) const;

    // An ingredient, raw or cooked, with at least one unit; the menu is not looked at.
    bool IsValid() const;
    // Back to one raw unit of nothing, started now; the reserved words stay.
    void Reset();

    // The choices offered when recipe rows are authored.
    static const std::vector<QVType>& _GetAllIngredientTypes();
    static const std::vector<QVMenuType>& _GetAllMenuTypes();
    static const std::vector<QVCookingStatus>& _GetAllCookingStatus();

    QVType IngredientType = QVType::None;
    QVMenuType MenuType = QVMenuType::None;
    QVCookingStatus CookingStatus = QVCookingStatus::None;
    std::int32_t IngredientCount = 0;
    engine::DateTime CookingStartTime;
    std::int32_t _reserved1 = 0;
    std::int32_t _reserved2 = 0;
    std::int32_t _reserved3 = 0;
};

} // namespace game
