/*
 * Keeps a table from box ID to shared box record and guards the access to it. Getters look up
 * through _Box and answer a missing box with a neutral value; setters look up through BoxOf,
 * change the record in place and save only on success and when asked. Loading and saving check or
 * write a header, then hand the whole table to ArchiveRecordTables.
 */
#include "game/archive/ArchiveCityDataStockContainerBox.h"

#include "game/archive/ArchiveFields.h"
#include "game/archive/ArchiveRecordTables.h"

namespace game {

const QVArchiveTypeContainerBox* ArchiveCityDataStockContainerBox::_Box(std::uint64_t id) const {
    const Box* box = _retainedBoxes.find(id);
    return box ? box->get() : nullptr;
}

// Null covers both an unknown ID and an entry holding no record. The pointer does not own the box:
// replacing or removing the entry can end its life.
QVArchiveTypeContainerBox* ArchiveCityDataStockContainerBox::BoxOf(std::uint64_t id) {
    Box* box = _retainedBoxes.find(id);
    return box ? box->get() : nullptr;
}

int ArchiveCityDataStockContainerBox::GetStockCount(std::uint64_t boxID) const {
    const auto* box = _Box(boxID);
    return box ? box->GetStockCount() : 0;
}

QVInteractableType::QVType ArchiveCityDataStockContainerBox::GetStockType(std::uint64_t boxID) const {
    const auto* box = _Box(boxID);
    return box ? box->StockType : QVInteractableType::QVType::None;
}

bool ArchiveCityDataStockContainerBox::GetTransformValue(std::uint64_t stockID, QVTransformValue& tv) const {
    return ArchiveRecordTables::GetTransformValue(_Box(stockID), tv);
}

bool ArchiveCityDataStockContainerBox::GetIsOpened(std::uint64_t stockID) const {
    const auto* box = _Box(stockID);
    return box && box->IsOpened;
}

// The kind test looks at SelfType, not StockType. With one box of 3 items and one of 0, the flags
// true and false return only the first; both flags false give nullopt.
std::optional<std::vector<std::uint64_t>>
ArchiveCityDataStockContainerBox::GetContainerBoxes(bool includeBoxWithItems, bool includeEmptyBox) const {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, box] : _retainedBoxes) {
        if (!box || !QVInteractableType::IsInteractableKindContainerBox(box->SelfType)) continue;
        const bool hasItems = box->GetStockCount() > 0;
        if ((hasItems && includeBoxWithItems) || (!hasItems && includeEmptyBox)) ids.push_back(id);
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

// Unlike AddOrUpdateBox, refuses an ID already in the table, so an existing box and its contents
// stay untouched.
bool ArchiveCityDataStockContainerBox::AddNewBox(Box info, bool updateArchive) {
    if (!info || _retainedBoxes.contains(info->ID)) return false;
    return AddOrUpdateBox(std::move(info), updateArchive);
}

bool ArchiveCityDataStockContainerBox::AddOrUpdateBox(Box info, bool updateArchive) {
    if (!info) return false;
    // Copied before the move: the order in which call arguments are evaluated is not fixed, so
    // reading info->ID inside the call could meet an emptied pointer.
    const std::uint64_t id = info->ID;
    _retainedBoxes.set(id, std::move(info));
    if (updateArchive) Save();
    return true;
}

std::uint64_t ArchiveCityDataStockContainerBox::PopupStockID(std::uint64_t boxID, bool updateArchive) {
    QVArchiveTypeContainerBox* box = BoxOf(boxID);
    if (!box || box->GetStockCount() == 0) return 0;
    // Taking the item out before Save means the written file no longer has it in the box.
    const std::uint64_t id = box->PopupStock();
    if (updateArchive) Save();
    return id;
}

bool ArchiveCityDataStockContainerBox::RemoveBox(std::uint64_t boxID, bool updateArchive) {
    if (!_retainedBoxes.remove(boxID)) return false;
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStockContainerBox::SetStockType(std::uint64_t boxID, QVInteractableType::QVType type,
                                                    bool updateArchive) {
    QVArchiveTypeContainerBox* box = BoxOf(boxID);
    if (!box) return false;
    box->StockType = type;
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStockContainerBox::SetTransformValue(std::uint64_t stockID, const QVTransformValue& tv,
                                                         bool updateArchive) {
    // A missing box reaches the helper as null, and a false from it ends the call before Save.
    if (!ArchiveRecordTables::SetTransformValue(BoxOf(stockID), tv)) return false;
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStockContainerBox::SetIsOpened(std::uint64_t boxID, bool opened, bool updateArchive) {
    QVArchiveTypeContainerBox* box = BoxOf(boxID);
    if (!box) return false;
    box->IsOpened = opened;
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStockContainerBox::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    ArchiveRecordTables::Read(r, _retainedBoxes, QVArchiveTypeObjectDataBase::SavedSize);
    return true;
}

bool ArchiveCityDataStockContainerBox::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveRecordTables::Write(w, _retainedBoxes);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
