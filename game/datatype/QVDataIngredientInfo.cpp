/*
 * Loads, saves and adds up ingredient counts by type, as a counted list of pairs followed by three
 * reserved words.
 */
#include "game/datatype/QVDataIngredientInfo.h"

namespace game {

bool QVDataIngredientInfo::OnLoad(BinaryReader& r) {
    const int count = r.readCount(2 * sizeof(std::int32_t));
    for (int i = 0; i < count && r.ok(); ++i) {
        const auto type = r.readEnum<QVInteractableType::QVType>();
        // Stores a pair only when both halves were read, so a cut-off pair is dropped.
        if (auto value = r.readInt32(); r.ok()) _ingredients.set(type, value);
    }
    r.store(Reserved1, r.readInt32());
    r.store(Reserved2, r.readInt32());
    r.store(Reserved3, r.readInt32());
    return r.ok();
}

bool QVDataIngredientInfo::OnSave(BinaryWriter& w) const {
    w.writeCount(_ingredients.size());
    for (const auto& [type, count] : _ingredients) {
        w.writeEnum(type);
        w.writeInt32(count);
    }
    w.writeInt32(Reserved1);
    w.writeInt32(Reserved2);
    w.writeInt32(Reserved3);
    return true;
}

int QVDataIngredientInfo::GetIngredientCount(QVInteractableType::QVType type) const {
    const std::int32_t* count = _ingredients.find(type);
    // A type that was never added reads as 0, and asking does not create an entry.
    return count ? *count : 0;
}

bool QVDataIngredientInfo::AddIngredientCount(QVInteractableType::QVType type, int count) {
    // A missing type starts from zero: adding 5 and then 3 gives 8.
    _ingredients[type] += count;
    return true;
}

} // namespace game
