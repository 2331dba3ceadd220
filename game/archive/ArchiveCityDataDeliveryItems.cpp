/*
 * Keeps the delivery orders as a list of shared records, found by a linear search on order ID, and
 * loads and saves them one after another. Each record reads and writes its own fields; the code
 * here handles the header, the count and the trailer.
 */
#include "game/archive/ArchiveCityDataDeliveryItems.h"

#include "game/archive/ArchiveFields.h"

namespace game {

namespace {

// Order ID, number, day, second, two empty menu lists, two prices and five reserved words.
constexpr std::size_t kMinRecordBytes = 8 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 20;

} // namespace

int ArchiveCityDataDeliveryItems::_FindDeliveryItem(std::uint64_t orderID) const {
    // Skips null entries and stops at the first match, so with duplicate IDs the earliest added
    // one is found.
    for (std::size_t i = 0; i < _deliveryItems.size(); ++i)
        if (_deliveryItems[i] && _deliveryItems[i]->OrderID == orderID) return static_cast<int>(i);
    return -1;
}

QVDataTypeDeliveryOrderInfo* ArchiveCityDataDeliveryItems::GetItemOf(std::uint64_t orderID) {
    const int index = _FindDeliveryItem(orderID);
    return index < 0 ? nullptr : _deliveryItems[static_cast<std::size_t>(index)].get();
}

void ArchiveCityDataDeliveryItems::AddItem(Item item, bool updateArchive) {
    if (!item) return;
    _deliveryItems.push_back(std::move(item));
    if (updateArchive) Save();
}

void ArchiveCityDataDeliveryItems::RemoveItem(std::uint64_t orderID, bool updateArchive) {
    const int index = _FindDeliveryItem(orderID);
    // An unknown ID changes nothing and causes no save, even with updateArchive set.
    if (index < 0) return;
    _deliveryItems.erase(_deliveryItems.begin() + index);
    if (updateArchive) Save();
}

bool ArchiveCityDataDeliveryItems::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    // A record takes at least 56 bytes, with both menu lists empty.
    const int count = r.readCount(kMinRecordBytes);
    for (int i = 0; i < count && r.ok(); ++i) {
        auto item = std::make_shared<QVDataTypeDeliveryOrderInfo>();
        item->_OnLoad(r);
        if (!r.ok()) break;
        _deliveryItems.push_back(std::move(item));
    }
    return true;
}

bool ArchiveCityDataDeliveryItems::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeCount(_deliveryItems.size());
    // A null entry is written as a default record, since leaving it out would make the count above
    // too high.
    for (const Item& item : _deliveryItems)
        (item ? *item : QVDataTypeDeliveryOrderInfo{})._OnSave(w);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
