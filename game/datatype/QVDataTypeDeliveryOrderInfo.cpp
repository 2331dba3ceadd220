/*
 * Reads and writes one delivery order field by field, in an order that both directions must share.
 * The two menu lists vary in length, so the position of the fields after them depends on their
 * counts.
 */
#include "game/datatype/QVDataTypeDeliveryOrderInfo.h"

namespace game {

namespace {

using Menus = std::vector<QVInteractableType::QVMenuType>;

// Appends to the list without clearing it, so it expects an empty one. If reading fails part way,
// the menus read so far are kept.
void readMenus(BinaryReader& r, Menus& menus) {
    const int count = r.readCount(sizeof(std::int32_t));
    for (int i = 0; i < count && r.ok(); ++i)
        if (auto value = r.readEnum<QVInteractableType::QVMenuType>(); r.ok()) menus.push_back(value);
}

void writeMenus(BinaryWriter& w, const Menus& menus) {
    w.writeCount(menus.size());
    for (auto menu : menus)
        w.writeEnum(menu);
}

} // namespace

void QVDataTypeDeliveryOrderInfo::_OnLoad(BinaryReader& r) {
    r.store(OrderID, r.readUInt64());
    r.store(OrderNumber, r.readInt32());
    r.store(OrderTime_Day, r.readInt32());
    r.store(OrderTime_Seconds, r.readFloat());
    // Desserts come before front recipes; both lists look alike in the data, so swapping the calls
    // would silently swap their contents.
    readMenus(r, OrderedDessertRecipes);
    readMenus(r, OrderedFrontRecipes);
    r.store(DeliveryFee, r.readFloat());
    r.store(AllRecipePrice, r.readFloat());
    r.store(_reserved1, r.readInt32());
    r.store(_reserved2, r.readInt32());
    r.store(_reserved3, r.readInt32());
    r.store(_reserved4, r.readInt32());
    r.store(_reserved5, r.readInt32());
}

void QVDataTypeDeliveryOrderInfo::_OnSave(BinaryWriter& w) const {
    w.writeUInt64(OrderID);
    w.writeInt32(OrderNumber);
    w.writeInt32(OrderTime_Day);
    w.writeFloat(OrderTime_Seconds);
    writeMenus(w, OrderedDessertRecipes);
    writeMenus(w, OrderedFrontRecipes);
    w.writeFloat(DeliveryFee);
    w.writeFloat(AllRecipePrice);
    for (std::int32_t word : {_reserved1, _reserved2, _reserved3, _reserved4, _reserved5})
        w.writeInt32(word);
}

} // namespace game
