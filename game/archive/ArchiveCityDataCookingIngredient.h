#pragma once

#include "engine/time/DateTime.h"
#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <vector>

namespace game {

// Per machine, a queue of ingredients being cooked with their start time and duration, oldest first.
class ArchiveCityDataCookingIngredient : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;

    static constexpr std::int32_t Signature = 0x021200A4;

    struct _QVCookingIngredientData {
        QVType IngredientType = QVType::None;
        std::int32_t Amount = 0;
        engine::DateTime CookingStartTime;
        float CookingDuration = 0.0f;
        std::int32_t _reserved1 = 0;
        std::int32_t _reserved2 = 0;
        std::int32_t _reserved3 = 0;
        std::int32_t _reserved4 = 0;
        std::int32_t _reserved5 = 0;
    };

    // Appends a record started now; false for type None or machine ID 0.
    bool AddCookingIngredient(std::uint64_t machineID, QVType ingredientType, int amount, bool updateArchive);
    int GetCookingIngredientArrayCount(std::uint64_t machineID) const;
    bool IsFirstCookingIngredientComplete(std::uint64_t machineID) const;
    bool RemoveFirstCookingIngredient(std::uint64_t machineID, bool updateArchive);

protected:
    void _OnClear() override { _cookingIngredients.clear(); }
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<std::uint64_t, std::vector<_QVCookingIngredientData>> _cookingIngredients;
};

} // namespace game
