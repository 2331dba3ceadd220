/*
 * Keeps one piece as its own fields, a list of child ids and further records of this same type
 * filed by storage index, so loading and saving recurse into those records. The methods that take
 * a storage index find the record first and then read it or use its own child methods. OnLoad and
 * OnSave share one field order, so a change to one needs the same change in the other.
 */
#include "game/datatype/QVDataTypeInteractableInfo.h"

namespace game {

// Expects a fresh object, because child ids are appended to those already held. Ids pushed before
// a failed read stay in the list.
bool QVDataTypeInteractableInfo::OnLoad(BinaryReader& r) {
    // Storage records load through this same method, so the guard is taken once per nesting level,
    // and a refusal returns before any field is read.
    NestedRead nested(r);
    if (!nested) return false;
    r.store(ItemID, r.readUInt64());
    r.store(SelfType, r.readEnum<QVType>());
    r.store(StockInStorage, r.readEnum<QVType>());
    r.store(ChildType, r.readEnum<QVType>());
    const int children = r.readCount(sizeof(std::uint64_t));
    for (int i = 0; i < children && r.ok(); ++i)
        if (auto value = r.readUInt64(); r.ok()) _childIDs.push_back(value);
    r.store(IsOpened, r.readBool());
    r.store(ContainerBoxSpaceType, r.readEnum<QVInteractableType::QVContainerSpaceType>());
    r.store(RotationType, r.readEnum<QVInteractableType::QVRotationType>());
    _transformValue.OnLoad(r);
    r.store(IsPlacedOnExtensionWall, r.readBool());
    // The smallest storage entry is a 4-byte index plus an 86-byte record, so readCount is told 90
    // bytes per entry.
    const int storages = r.readCount(sizeof(std::int32_t) + MinSavedSize);
    for (int i = 0; i < storages && r.ok(); ++i) {
        const std::int32_t storageIndex = r.readInt32();
        auto storage = std::make_unique<QVDataTypeInteractableInfo>();
        storage->OnLoad(r);
        // Checked before filing, so a half-read record is dropped with its unique_ptr and does not
        // reach the dictionary.
        if (!r.ok()) break;
        _storageData.set(storageIndex, std::move(storage));
    }
    r.store(Reserved1, r.readInt32());
    r.store(Reserved2, r.readInt32());
    r.store(Reserved3, r.readInt32());
    return r.ok();
}

bool QVDataTypeInteractableInfo::OnSave(BinaryWriter& w) const {
    w.writeUInt64(ItemID);
    w.writeEnum(SelfType);
    w.writeEnum(StockInStorage);
    w.writeEnum(ChildType);
    w.writeCount(_childIDs.size());
    for (std::uint64_t id : _childIDs)
        w.writeUInt64(id);
    w.writeBool(IsOpened);
    w.writeEnum(ContainerBoxSpaceType);
    w.writeEnum(RotationType);
    _transformValue.OnSave(w);
    w.writeBool(IsPlacedOnExtensionWall);
    w.writeCount(_storageData.size());
    for (const auto& [storageIndex, storage] : _storageData) {
        w.writeInt32(storageIndex);
        // No null check is needed: OnLoad files records it has just made, and
        // AddNewStorageItemInfo refuses null.
        storage->OnSave(w);
    }
    w.writeInt32(Reserved1);
    w.writeInt32(Reserved2);
    w.writeInt32(Reserved3);
    return true;
}

std::uint64_t QVDataTypeInteractableInfo::ChildIDOf(int index) const {
    if (index < 0 || index >= childCount()) return 0;
    return _childIDs[static_cast<std::size_t>(index)];
}

std::uint64_t QVDataTypeInteractableInfo::PopupChildID() {
    if (_childIDs.empty()) return 0;
    // Copied before pop_back destroys it. With ids 5 and 7 pushed in that order, 7 comes out
    // first.
    const std::uint64_t newest = _childIDs.back();
    _childIDs.pop_back();
    return newest;
}

const QVDataTypeInteractableInfo* QVDataTypeInteractableInfo::_Storage(int storageIndex) const {
    const auto* storage = _storageData.find(storageIndex);
    return storage ? storage->get() : nullptr;
}

QVDataTypeInteractableInfo* QVDataTypeInteractableInfo::GetStorageData(int storageIndex) {
    // The cast is sound because this method runs on a non-const object, and it lets both forms
    // share one lookup.
    return const_cast<QVDataTypeInteractableInfo*>(_Storage(storageIndex));
}

QVInteractableType::QVType QVDataTypeInteractableInfo::GetStorageSelfType(int storageIndex) const {
    const auto* storage = _Storage(storageIndex);
    return storage ? storage->SelfType : QVType::None;
}

QVInteractableType::QVType QVDataTypeInteractableInfo::GetStorageStockType(int storageIndex) const {
    const auto* storage = _Storage(storageIndex);
    return storage ? storage->StockInStorage : QVType::None;
}

void QVDataTypeInteractableInfo::SetStorageStockType(int storageIndex, QVType type) {
    if (auto* storage = GetStorageData(storageIndex)) storage->StockInStorage = type;
}

int QVDataTypeInteractableInfo::GetStorageStockItemCount(int storageIndex) const {
    const auto* storage = _Storage(storageIndex);
    return storage ? storage->childCount() : 0;
}

std::uint64_t QVDataTypeInteractableInfo::GetStorageStockItemIDOf(int storageIndex, int itemIndex) const {
    const auto* storage = _Storage(storageIndex);
    return storage ? storage->ChildIDOf(itemIndex) : 0;
}

void QVDataTypeInteractableInfo::PushStorageStockItemID(int storageIndex, std::uint64_t storageItemID) {
    if (auto* storage = GetStorageData(storageIndex)) storage->PushChildID(storageItemID);
}

std::uint64_t QVDataTypeInteractableInfo::PopupStorageStockItemID(int storageIndex) {
    auto* storage = GetStorageData(storageIndex);
    return storage ? storage->PopupChildID() : 0;
}

bool QVDataTypeInteractableInfo::AddNewStorageItemInfo(int index,
                                                       std::unique_ptr<QVDataTypeInteractableInfo> info) {
    // The record was passed by value, so a refused one is destroyed when this returns.
    if (!info || _storageData.contains(index)) return false;
    return _storageData.add(index, std::move(info));
}

} // namespace game
