/*
 * Saves and restores a delivery box and runs its ID list as a stack. The base record goes first,
 * then the box's fields, in one order that OnLoad and OnSave must share. PushStock refuses 0,
 * which the lookups return for "nothing there".
 */
#include "game/datatype/QVArchiveTypeContainerBox.h"

namespace game {

// IDs are appended to the list, so this expects a freshly built box.
bool QVArchiveTypeContainerBox::OnLoad(BinaryReader& r) {
    QVArchiveTypeObjectDataBase::OnLoad(r);
    r.store(StockType, r.readEnum<QVInteractableType::QVType>());
    const int count = r.readCount(sizeof(std::uint64_t));
    // The second check follows the read, so a failed read adds no ID.
    for (int i = 0; i < count && r.ok(); ++i)
        if (auto value = r.readUInt64(); r.ok()) _stockIDs.push_back(value);
    r.store(ContainerBoxSpaceType, r.readEnum<QVInteractableType::QVContainerSpaceType>());
    r.store(IsOpened, r.readBool());
    r.store(Reserved1, r.readInt32());
    r.store(Reserved2, r.readInt32());
    r.store(Reserved3, r.readInt32());
    return r.ok();
}

bool QVArchiveTypeContainerBox::OnSave(BinaryWriter& w) {
    QVArchiveTypeObjectDataBase::OnSave(w);
    w.writeEnum(StockType);
    w.writeCount(_stockIDs.size());
    // Saving oldest first keeps PopupStock taking the same item after a reload.
    for (std::uint64_t id : _stockIDs)
        w.writeUInt64(id);
    w.writeEnum(ContainerBoxSpaceType);
    w.writeBool(IsOpened);
    w.writeInt32(Reserved1);
    w.writeInt32(Reserved2);
    w.writeInt32(Reserved3);
    return true;
}

std::uint64_t QVArchiveTypeContainerBox::StockIDOf(int index) const {
    if (index < 0 || index >= GetStockCount()) return 0;
    return _stockIDs[static_cast<std::size_t>(index)];
}

std::uint64_t QVArchiveTypeContainerBox::PopupStock() {
    if (_stockIDs.empty()) return 0;
    const std::uint64_t newest = _stockIDs.back();
    _stockIDs.pop_back();
    return newest;
}

bool QVArchiveTypeContainerBox::PushStock(std::uint64_t stockID) {
    if (stockID == 0) return false;
    _stockIDs.push_back(stockID);
    return true;
}

} // namespace game
