/*
 * Declares an ingredient count table that is changed by adding amounts and saved together with its
 * reserved words.
 */
#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

namespace game {

// Ingredient counts held for one machine.
class QVDataIngredientInfo {
public:
    bool OnLoad(BinaryReader& r);
    bool OnSave(BinaryWriter& w) const;

    int GetIngredientCount(QVInteractableType::QVType type) const;
    bool AddIngredientCount(QVInteractableType::QVType type, int count);

    // Read and written back along with the counts, which they do not affect.
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;
    std::int32_t Reserved3 = 0;

private:
    // One running total per type, not one entry per addition.
    engine::OrderedDictionary<QVInteractableType::QVType, std::int32_t> _ingredients;
};

} // namespace game
