/*
 * Keeps two tables keyed by 64-bit ID, one of stock records and one of ingredient records, and
 * answers queries and edits on them. Edits look the record up, refuse with false or 0 when it is
 * missing, change it in memory and call Save only when the caller asks, so several edits can share
 * one save. Item IDs enter storage slots either one at a time or as a list spread over the racks,
 * and a slot that holds items keeps to one type. Saving and loading handle the header, the stocks
 * and the ingredients in that same order.
 */
#include "game/archive/ArchiveCityDataStocks.h"

#include "game/archive/ArchiveFields.h"
#include "game/archive/ArchiveRecordTables.h"
#include "game/archive/ArchiveStaticLookup.h"

#include <algorithm>

namespace game {

namespace {

// Passed to the table reader as the ingredient record size, in the place where the stock table
// passes MinSavedSize.
constexpr std::size_t kIngredientRecordBytes = 16;

} // namespace

// Null covers both an unknown ID and an entry whose pointer is null, so the getters built on this
// need a single check.
const QVDataTypeInteractableInfo* ArchiveCityDataStocks::_Stock(std::uint64_t id) const {
    const Stock* stock = _retainedStocks.find(id);
    return stock ? stock->get() : nullptr;
}

// The table keeps ownership. Don't hold the raw pointer across RemoveStockItem, a replacing
// AddOrUpdateStock or a clear, since any of these can drop the last reference to the record.
QVDataTypeInteractableInfo* ArchiveCityDataStocks::StockOf(std::uint64_t id) {
    Stock* stock = _retainedStocks.find(id);
    return stock ? stock->get() : nullptr;
}

QVInteractableType::QVType ArchiveCityDataStocks::GetChildType(std::uint64_t stockID) const {
    const auto* stock = _Stock(stockID);
    return stock ? stock->ChildType : QVType::None;
}

int ArchiveCityDataStocks::GetChildCount(std::uint64_t stockID) const {
    const auto* stock = _Stock(stockID);
    return stock ? stock->childCount() : 0;
}

bool ArchiveCityDataStocks::GetTransformValue(std::uint64_t stockID, QVTransformValue& tv) const {
    return ArchiveRecordTables::GetTransformValue(_Stock(stockID), tv);
}

bool ArchiveCityDataStocks::GetIsOpened(std::uint64_t stockID) const {
    const auto* stock = _Stock(stockID);
    return stock && stock->IsOpened;
}

// Returns the IDs in table order, or nullopt in place of an empty list. With both flags false
// nothing can match, so the result is nullopt as well.
std::optional<std::vector<std::uint64_t>>
ArchiveCityDataStocks::GetContainerBoxes(bool includeBoxWithItems, bool includeEmptyBox) const {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, stock] : _retainedStocks) {
        if (!stock || !QVInteractableType::IsInteractableKindContainerBox(stock->SelfType)) continue;
        // Each box falls under exactly one flag: one with 3 children needs includeBoxWithItems,
        // one with 0 needs includeEmptyBox.
        const bool hasItems = stock->childCount() > 0;
        if ((hasItems && includeBoxWithItems) || (!hasItems && includeEmptyBox)) ids.push_back(id);
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

int ArchiveCityDataStocks::GetTotalCountOf(QVType type) const {
    int count = 0;
    for (const auto& [id, stock] : _retainedStocks)
        if (stock && stock->SelfType == type) ++count;
    return count;
}

int ArchiveCityDataStocks::GetTotalDecoratorCount() const {
    int count = 0;
    for (const auto& [id, stock] : _retainedStocks)
        if (stock && QVInteractableType::IsInteractableKindInventoryDecorator(stock->SelfType)) ++count;
    return count;
}

float ArchiveCityDataStocks::GetAdditionalTipPercentage() const {
    float percent = 0.0f;
    for (const auto& [id, stock] : _retainedStocks) {
        if (!stock || !QVInteractableType::IsInteractableKindInventoryDecorator(stock->SelfType)) continue;
        // Decorations with no tip entry in the static data add nothing. Two placed decorations of
        // the same type each count.
        if (const auto tip = ArchiveStaticLookup::CustomerAdditionalTipOf(stock->SelfType)) percent += *tip;
    }
    // The static values are whole percents: entries of 5 and 3 sum to 8 and return 0.08.
    return percent * 0.01f;
}

// Refuses an ID that is already stored, where AddOrUpdateStock would replace its record. The null
// test has to come first because the ID is read from the record.
bool ArchiveCityDataStocks::AddNewStock(Stock info, bool updateArchive) {
    if (!info || _retainedStocks.contains(info->ItemID)) return false;
    return AddOrUpdateStock(std::move(info), updateArchive);
}

bool ArchiveCityDataStocks::AddOrUpdateStock(Stock info, bool updateArchive) {
    if (!info) return false;
    // The ID is copied out before the move, because info is null once it has been moved from.
    const std::uint64_t id = info->ItemID;
    _retainedStocks.set(id, std::move(info));
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStocks::RemoveStockItem(std::uint64_t stockID, bool updateArchive) {
    if (!_retainedStocks.remove(stockID)) return false;
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStocks::SetChildType(std::uint64_t stockID, QVType type, bool updateArchive) {
    auto* stock = StockOf(stockID);
    if (!stock) return false;
    stock->ChildType = type;
    if (updateArchive) Save();
    return true;
}

// Returns 0 when the stock is missing, so callers should treat 0 as no ID.
std::uint64_t ArchiveCityDataStocks::PopupChildID(std::uint64_t stockID, bool updateArchive) {
    auto* stock = StockOf(stockID);
    if (!stock) return 0;
    const std::uint64_t id = stock->PopupChildID();
    if (updateArchive) Save();
    return id;
}

bool ArchiveCityDataStocks::SetTransformValue(std::uint64_t stockID, const QVTransformValue& tv,
                                              bool updateArchive) {
    if (!ArchiveRecordTables::SetTransformValue(StockOf(stockID), tv)) return false;
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStocks::SetIsOpened(std::uint64_t stockID, bool opened, bool updateArchive) {
    auto* stock = StockOf(stockID);
    if (!stock) return false;
    stock->IsOpened = opened;
    if (updateArchive) Save();
    return true;
}

// Adds to an ingredient record that already exists. An unknown machine ID gives false and no
// record is created for it.
bool ArchiveCityDataStocks::AddItemInMachine(std::uint64_t machineId, QVType ingredientType,
                                             int ingredientCount, bool updateArchive) {
    if (ingredientType == QVType::None) return false;
    auto* entry = _retainedIngredients.find(machineId);
    if (!entry || !*entry) return false;
    (*entry)->AddIngredientCount(ingredientType, ingredientCount);
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStocks::AddItemInStorage(std::uint64_t containerID, int storageIndex, QVType type,
                                             std::uint64_t addItemID, bool updateArchive) {
    if (type == QVType::None) return false;
    auto* stock = StockOf(containerID);
    if (!stock) return false;
    // An empty slot takes the incoming type, whatever type it was set to before. An occupied slot
    // accepts only its own type, so items of two types are not mixed under one slot type.
    if (stock->GetStorageStockItemCount(storageIndex) == 0)
        stock->SetStorageStockType(storageIndex, type);
    else if (stock->GetStorageStockType(storageIndex) != type)
        return false;
    stock->PushStorageStockItemID(storageIndex, addItemID);
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStocks::ConsumeItemCountInPlace(std::uint64_t containerID, int storageIndex, QVType type,
                                                    bool updateArchive) {
    if (type == QVType::None) return false;
    auto* stock = StockOf(containerID);
    if (!stock || stock->GetStorageStockItemCount(storageIndex) == 0) return false;
    if (stock->GetStorageStockType(storageIndex) != type) return false;
    // A popped ID of 0 counts as nothing taken, so the call fails without saving.
    if (stock->PopupStorageStockItemID(storageIndex) == 0) return false;
    if (updateArchive) Save();
    return true;
}

void ArchiveCityDataStocks::AddItemsInRandomStorage(QVType type, std::vector<std::uint64_t>& newItemIDs,
                                                    bool updateArchive) {
    if (type == QVType::None || newItemIDs.empty()) return;
    for (auto& [id, stock] : _retainedStocks) {
        // An earlier rack may have used up the list, and the remaining racks then need no visit.
        if (newItemIDs.empty()) break;
        if (!stock || !QVInteractableType::IsInteractableKindInventoryStorageContainer(stock->SelfType))
            continue;
        _FillStorages(*stock, type, newItemIDs);
    }
    // Once the racks have been walked this saves when asked, even if no slot accepted an ID.
    // Callers learn what was placed from what is left in the list.
    if (updateArchive) Save();
}

// Fills one rack slot by slot from the front of ids and erases what it placed, so the next rack
// carries on with the rest. With a capacity of 10, a slot holding 7 of the type and 5 IDs waiting,
// the room is 3: three IDs go in and two move on.
void ArchiveCityDataStocks::_FillStorages(QVDataTypeInteractableInfo& stock, QVType type,
                                          std::vector<std::uint64_t>& ids) {
    const int capacity = ArchiveStaticLookup::ContainableCountOfItem(type);
    const int slotCount = stock.GetStorageCount();
    for (int slot = 0; slot < slotCount && !ids.empty(); ++slot) {
        QVDataTypeInteractableInfo* storage = stock.GetStorageData(slot);
        // The storage object in the slot decides by its own type whether the item may go there. A
        // slot without one is skipped.
        if (!storage || !ArchiveStaticLookup::CanPlaceInStorage(type, storage->SelfType)) continue;
        const int held = stock.GetStorageStockItemCount(slot);
        const QVType stockType = stock.GetStorageStockType(slot);
        int room = capacity;
        if (stockType != QVType::None && held > 0) {
            if (stockType != type) continue;
            room = capacity - held;
        } else {
            // The type is set before any ID is pushed, replacing one left over from earlier stock.
            stock.SetStorageStockType(slot, type);
        }
        const int moved = std::min(room, static_cast<int>(ids.size()));
        for (int i = 0; i < moved; ++i)
            stock.PushStorageStockItemID(slot, ids[static_cast<std::size_t>(i)]);
        // room is negative when a slot already holds more than the capacity, and moved with it.
        // The push loop then does nothing, and this test keeps erase from getting a reversed
        // range.
        if (moved > 0) ids.erase(ids.begin(), ids.begin() + moved);
    }
}

void ArchiveCityDataStocks::_OnClear() {
    _retainedStocks.clear();
    _retainedIngredients.clear();
}

// Only a refused header returns false here. The tables must be read in the order _OnSave writes
// them, as nothing between them marks which is which.
bool ArchiveCityDataStocks::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    ArchiveRecordTables::Read(r, _retainedStocks, QVDataTypeInteractableInfo::MinSavedSize);
    ArchiveRecordTables::Read(r, _retainedIngredients, kIngredientRecordBytes);
    return true;
}

bool ArchiveCityDataStocks::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveRecordTables::Write(w, _retainedStocks);
    ArchiveRecordTables::Write(w, _retainedIngredients);
    // Five zeros close the data; _OnLoad stops before them.
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
