/*
 * Keeps two tables keyed by menu serve table: the queue of waiting orders, and the order IDs
 * marked as handled with their order type. Separate calls change the two, so removing a waiting
 * order leaves its handled mark, and the other way round. Several queries can leave out orders
 * through _IsExcluded, and the setters reach a record through _WaitingRecord. Records are held by
 * shared pointer, so lists returned by queries refer to the stored records themselves. The
 * mutators call Save only when updateArchive is set.
 */
#include "game/archive/ArchiveCityDataCustomerWaitingMenu.h"

#include "game/archive/ArchiveFields.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"

namespace game {

namespace {

// The fixed fields of a record with empty lists.
constexpr std::size_t kRecordBytes = 8 + 4 + 4 + 8 + 12 + 4 + 1 + 12 + 8 + 4 + 4 + 4 + 4 + 20;

} // namespace

// Reads the fields in the exact order Write puts them out, as the data carries no field names; a
// new field has to go into both and into kRecordBytes. It reports no failure itself: the caller
// checks r.ok() afterwards and must discard the record when that is false.
void ArchiveCityDataCustomerWaitingMenu::QVMenuWaitingCustomerData::Read(BinaryReader& r) {
    r.store(OrderID, r.readUInt64());
    r.store(OrderType, r.readEnum<QVCustomerOrderType>());
    r.store(CustomerType, r.readEnum<QVCustomerType>());
    r.store(CustomerID, r.readUInt64());
    r.store(PaidMoneyAmount, r.readFloat());
    r.store(TipOnCounter, r.readFloat());
    r.store(TipOnTable, r.readFloat());
    r.store(WaitingPointIndex, r.readInt32());
    r.store(UseLocalEulerAngle, r.readBool());
    r.store(LocalEulerAngle.x, r.readFloat());
    r.store(LocalEulerAngle.y, r.readFloat());
    r.store(LocalEulerAngle.z, r.readFloat());
    r.store(WaitingTableID, r.readUInt64());
    r.store(WaitingTableChairIndex, r.readInt32());
    r.store(CustomerCarMovedDistance, r.readFloat());
    const int menuCount = r.readCount(4);
    for (int i = 0; i < menuCount && r.ok(); ++i)
        if (auto value = r.readEnum<QVMenuType>(); r.ok()) OrderedMenu.push_back(value);
    // A drink entry is 12 bytes, a 4-byte menu and an 8-byte ID.
    const int drinkCount = r.readCount(12);
    for (int i = 0; i < drinkCount && r.ok(); ++i) {
        // Both halves are read before the check, so a menu without its ID is not stored.
        const auto menu = r.readEnum<QVMenuType>();
        if (auto value = r.readUInt64(); r.ok()) _drinkDispenserToFill.set(menu, value);
    }
    r.store(_reserved1, r.readInt32());
    r.store(_reserved2, r.readInt32());
    r.store(_reserved3, r.readInt32());
    r.store(_reserved4, r.readInt32());
    r.store(_reserved5, r.readInt32());
}

// Each list is written as a count followed by its entries, which is how Read knows where it ends.
void ArchiveCityDataCustomerWaitingMenu::QVMenuWaitingCustomerData::Write(BinaryWriter& w) const {
    w.writeUInt64(OrderID);
    w.writeEnum(OrderType);
    w.writeEnum(CustomerType);
    w.writeUInt64(CustomerID);
    w.writeFloat(PaidMoneyAmount);
    w.writeFloat(TipOnCounter);
    w.writeFloat(TipOnTable);
    w.writeInt32(WaitingPointIndex);
    w.writeBool(UseLocalEulerAngle);
    w.writeFloat(LocalEulerAngle.x);
    w.writeFloat(LocalEulerAngle.y);
    w.writeFloat(LocalEulerAngle.z);
    w.writeUInt64(WaitingTableID);
    w.writeInt32(WaitingTableChairIndex);
    w.writeFloat(CustomerCarMovedDistance);
    w.writeCount(OrderedMenu.size());
    for (QVMenuType menu : OrderedMenu)
        w.writeEnum(menu);
    w.writeCount(_drinkDispenserToFill.size());
    for (const auto& [menu, dispenser] : _drinkDispenserToFill) {
        w.writeEnum(menu);
        w.writeUInt64(dispenser);
    }
    for (std::int32_t word : {_reserved1, _reserved2, _reserved3, _reserved4, _reserved5})
        w.writeInt32(word);
}

// Gives the live list, even an empty one, where GetAllCustomerWaitingMenu gives a filtered copy.
ArchiveCityDataCustomerWaitingMenu::WaitingList*
ArchiveCityDataCustomerWaitingMenu::_GetAllCustomerWaitingMenu(QVType menuServeTable) {
    return _customerWaitingMenu.find(menuServeTable);
}

// Returns an index into the list, or -1 for a null list, order ID 0 or no match. Accepting null
// lets callers pass the result of find straight in.
int ArchiveCityDataCustomerWaitingMenu::_FindOrderInWaitingMenu(std::uint64_t orderIDToFind,
                                                                const WaitingList* menus) {
    if (!menus || orderIDToFind == 0) return -1;
    for (std::size_t i = 0; i < menus->size(); ++i)
        if ((*menus)[i] && (*menus)[i]->OrderID == orderIDToFind) return static_cast<int>(i);
    return -1;
}

// Adds up list sizes, so orders already marked as handled count too.
int ArchiveCityDataCustomerWaitingMenu::GetCountForCustomerWaitingMenuForAll() const {
    int count = 0;
    for (const auto& [table, list] : _customerWaitingMenu)
        count += static_cast<int>(list.size());
    return count;
}

// A serve table keeps its entry after its last order is removed, so empty lists are passed over
// here. When no table is left the result is nullopt, not an empty vector.
std::optional<std::vector<QVInteractableType::QVType>>
ArchiveCityDataCustomerWaitingMenu::GetMenuServeTableForCustomerWaitingMenuForAll() const {
    std::vector<QVType> tables;
    for (const auto& [table, list] : _customerWaitingMenu)
        if (!list.empty()) tables.push_back(table);
    if (tables.empty()) return std::nullopt;
    return tables;
}

int ArchiveCityDataCustomerWaitingMenu::GetCountForCustomerWaitingMenu(QVType menuServeTable) const {
    const WaitingList* list = _customerWaitingMenu.find(menuServeTable);
    return list ? static_cast<int>(list->size()) : 0;
}

// Counts menus, not orders: one order of A, B, A and another of B give A 2 and B 2. Entries of
// None are left out, and no menu at all gives nullopt.
std::optional<ArchiveCityDataCustomerWaitingMenu::MenuCountTable>
ArchiveCityDataCustomerWaitingMenu::GetAllCustomerWaitingMenus(bool excludeServedInMenuServeTable) const {
    MenuCountTable counts;
    for (const auto& [table, list] : _customerWaitingMenu) {
        for (const WaitingData& data : list) {
            if (!data || _IsExcluded(table, *data, excludeServedInMenuServeTable)) continue;
            for (QVMenuType menu : data->OrderedMenu)
                if (menu != QVMenuType::None) ++counts[menu];
        }
    }
    if (counts.empty()) return std::nullopt;
    return counts;
}

// Gathers the orders of all serve tables, one table after another and in queue order within each.
// The list is a copy, but its pointers share the stored records, so a change made through them
// shows up in the archive.
std::optional<ArchiveCityDataCustomerWaitingMenu::WaitingList>
ArchiveCityDataCustomerWaitingMenu::GetAllCustomerWaitingMenuForAll(
    bool excludeServedInMenuServeTable) const {
    WaitingList all;
    for (const auto& [table, list] : _customerWaitingMenu)
        for (const WaitingData& data : list)
            if (data && !_IsExcluded(table, *data, excludeServedInMenuServeTable)) all.push_back(data);
    if (all.empty()) return std::nullopt;
    return all;
}

// A missing table and a table with all its orders filtered out both give nullopt, so a list that
// is returned has at least one record.
std::optional<ArchiveCityDataCustomerWaitingMenu::WaitingList>
ArchiveCityDataCustomerWaitingMenu::GetAllCustomerWaitingMenu(QVType menuServeTable,
                                                              bool excludeOrderInMenuServeTable) const {
    const WaitingList* list = _customerWaitingMenu.find(menuServeTable);
    if (!list) return std::nullopt;
    WaitingList kept;
    for (const WaitingData& data : *list)
        if (data && !_IsExcluded(menuServeTable, *data, excludeOrderInMenuServeTable)) kept.push_back(data);
    if (kept.empty()) return std::nullopt;
    return kept;
}

// The caller does not own the pointer. Adding other orders leaves it valid, since each record is
// its own allocation; removing the order can end the record's life.
ArchiveCityDataCustomerWaitingMenu::QVMenuWaitingCustomerData*
ArchiveCityDataCustomerWaitingMenu::GetCustomerWaitingMenuOf(QVType menuServeTable, std::uint64_t orderID) {
    WaitingList* list = _customerWaitingMenu.find(menuServeTable);
    if (!list) return nullptr;
    for (const WaitingData& data : *list)
        if (data && data->OrderID == orderID) return data.get();
    return nullptr;
}

// An order that lists the menu twice counts twice.
int ArchiveCityDataCustomerWaitingMenu::GetCustomerWaitingMenuCount(QVMenuType menuType,
                                                                    bool excludeOrderInMenuServeTable) const {
    int count = 0;
    for (const auto& [table, list] : _customerWaitingMenu) {
        for (const WaitingData& data : list) {
            if (!data || _IsExcluded(table, *data, excludeOrderInMenuServeTable)) continue;
            for (QVMenuType menu : data->OrderedMenu)
                if (menu == menuType) ++count;
        }
    }
    return count;
}

// Asks the handled orders alone; an order that is waiting but not marked there gives false.
bool ArchiveCityDataCustomerWaitingMenu::MenuServeTable_HasOrderInTable(QVType menuServeTableType,
                                                                        std::uint64_t orderID) const {
    const HandledTable* handled = _menuServeTableOrders.find(menuServeTableType);
    return handled && handled->contains(orderID);
}

// Searches the handled orders of all serve tables, for a caller that has only the order ID.
bool ArchiveCityDataCustomerWaitingMenu::MenuServeTable_HasOrderInTable(std::uint64_t orderID) const {
    for (const auto& [table, handled] : _menuServeTableOrders)
        if (handled.contains(orderID)) return true;
    return false;
}

ArchiveCityDataCustomerWaitingMenu::HandledTable*
ArchiveCityDataCustomerWaitingMenu::MenuServeTable_GetHandledOrderIDs(QVType menuServeTableType) {
    return _menuServeTableOrders.find(menuServeTableType);
}

// An unknown order reads as ToGo, the same as a real ToGo order; MenuServeTable_HasOrderInTable
// tells the two apart.
DescriptorElement::QVCustomerOrderType
ArchiveCityDataCustomerWaitingMenu::MenuServeTable_GetOrderTypeOfOrderID(QVType menuServeTableType,
                                                                         std::uint64_t handledOrderID) const {
    const HandledTable* handled = _menuServeTableOrders.find(menuServeTableType);
    const QVCustomerOrderType* type = handled ? handled->find(handledOrderID) : nullptr;
    return type ? *type : QVCustomerOrderType::ToGo;
}

// Adds an order to the back of a serve table's queue. An invalid argument or an ID already in that
// queue ends the call without a save or an event. The duplicate test covers this serve table only.
void ArchiveCityDataCustomerWaitingMenu::AddCustomerWaitingMenu(QVType menuServeTable, std::uint64_t orderID,
                                                                std::uint64_t customerID,
                                                                QVCustomerType customerType, float paidMoney,
                                                                float tipOnCounter, float tipOnTable,
                                                                const std::vector<QVMenuType>& orderedMenu,
                                                                bool updateArchive) {
    if (customerType == QVCustomerType::None || customerID == 0 || orderID == 0) return;
    if (!QVInteractableType::IsInteractableTypeMenuServeTable(menuServeTable) || orderedMenu.empty()) return;
    // operator[] creates the queue when the table has none yet; the guards come first so that an
    // order they refuse creates no entry.
    WaitingList& list = _customerWaitingMenu[menuServeTable];
    if (_FindOrderInWaitingMenu(orderID, &list) >= 0) return;

    auto data = std::make_shared<QVMenuWaitingCustomerData>();
    data->OrderID = orderID;
    data->CustomerID = customerID;
    data->CustomerType = customerType;
    data->PaidMoneyAmount = paidMoney;
    data->TipOnCounter = tipOnCounter;
    data->TipOnTable = tipOnTable;
    data->OrderedMenu = orderedMenu;
    list.push_back(std::move(data));
    if (updateArchive) Save();
    // Sent last, so that a listener looking up the order finds its record in place.
    Messenger::Broadcast<QVType, std::uint64_t>(GameEvent::EVENT_NEW_MENUORDER_ADDED, menuServeTable,
                                                orderID);
}

// Shared lookup of the setters below. The index can be 0 or more only when list is non-null, which
// is why the dereference comes after the test.
ArchiveCityDataCustomerWaitingMenu::QVMenuWaitingCustomerData*
ArchiveCityDataCustomerWaitingMenu::_WaitingRecord(QVType menuServeTable, std::uint64_t orderID) {
    WaitingList* list = _customerWaitingMenu.find(menuServeTable);
    const int index = _FindOrderInWaitingMenu(orderID, list);
    return index < 0 ? nullptr : (*list)[static_cast<std::size_t>(index)].get();
}

// An unknown order changes nothing and triggers no save; the two setters after this one do the
// same.
void ArchiveCityDataCustomerWaitingMenu::SetCustomerWaitingMenuWaitingPoint(QVType menuServeTable,
                                                                            std::uint64_t orderID,
                                                                            int waitingPointIndex,
                                                                            bool updateArchive) {
    QVMenuWaitingCustomerData* data = _WaitingRecord(menuServeTable, orderID);
    if (!data) return;
    data->WaitingPointIndex = waitingPointIndex;
    if (updateArchive) Save();
}

void ArchiveCityDataCustomerWaitingMenu::SetCustomerWaitingMenuMovedDistance(QVType menuServeTable,
                                                                             std::uint64_t orderID,
                                                                             float movedDistance,
                                                                             bool updateArchive) {
    QVMenuWaitingCustomerData* data = _WaitingRecord(menuServeTable, orderID);
    if (!data) return;
    data->CustomerCarMovedDistance = movedDistance;
    if (updateArchive) Save();
}

// The angle is stored even when the flag is false.
void ArchiveCityDataCustomerWaitingMenu::SetCustomerWaitingMenuLocalTransform(
    QVType menuServeTable, std::uint64_t orderID, bool useLocalEulerAngle, const glm::vec3& localEulerAngle,
    bool updateArchive) {
    QVMenuWaitingCustomerData* data = _WaitingRecord(menuServeTable, orderID);
    if (!data) return;
    data->UseLocalEulerAngle = useLocalEulerAngle;
    data->LocalEulerAngle = localEulerAngle;
    if (updateArchive) Save();
}

// Takes out the waiting record alone; a handled mark for the same order stays until
// MenuServeTable_RemoveHandledOrderID is called. The serve table's entry stays too, even when its
// queue is now empty.
bool ArchiveCityDataCustomerWaitingMenu::RemoveCustomerWaitingMenu(QVType menuServeTable,
                                                                   std::uint64_t orderID,
                                                                   bool updateArchive) {
    WaitingList* list = _customerWaitingMenu.find(menuServeTable);
    const int index = _FindOrderInWaitingMenu(orderID, list);
    if (index < 0) return false;
    list->erase(list->begin() + index);
    if (updateArchive) Save();
    return true;
}

// Marking an order again replaces its type, and the call does not check that the order is waiting
// at the table.
bool ArchiveCityDataCustomerWaitingMenu::MenuServeTable_AddHandledOrderID(QVType menuServeTableType,
                                                                          std::uint64_t handledOrderID,
                                                                          QVCustomerOrderType orderType,
                                                                          bool updateArchive) {
    _menuServeTableOrders[menuServeTableType].set(handledOrderID, orderType);
    if (updateArchive) Save();
    return true;
}

// Gives false when the order was not marked at this table, and then nothing is saved.
bool ArchiveCityDataCustomerWaitingMenu::MenuServeTable_RemoveHandledOrderID(QVType menuServeTableType,
                                                                             std::uint64_t handledOrderID,
                                                                             bool updateArchive) {
    HandledTable* handled = _menuServeTableOrders.find(menuServeTableType);
    if (!handled || !handled->remove(handledOrderID)) return false;
    if (updateArchive) Save();
    return true;
}

void ArchiveCityDataCustomerWaitingMenu::_OnClear() {
    _menuServeTableOrders.clear();
    _customerWaitingMenu.clear();
}

// Once the header has passed, the result is true even for data that ends early: tables read whole
// up to that point stay, the rest is missing. The handled orders come first, so a cut within them
// means no waiting orders are loaded at all.
bool ArchiveCityDataCustomerWaitingMenu::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    // A serve table is kept only when every entry of it was read whole: half a table of orders would
    // restore customers without the rest of their queue.
    const int handledTables = r.readCount(8);
    for (int t = 0; t < handledTables && r.ok(); ++t) {
        const auto table = r.readEnum<QVType>();
        HandledTable handled;
        // A handled order takes 12 bytes: 8 for the ID and 4 for the type.
        const int count = r.readCount(12);
        for (int i = 0; i < count && r.ok(); ++i) {
            const std::uint64_t orderID = r.readUInt64();
            if (auto value = r.readEnum<QVCustomerOrderType>(); r.ok()) handled.set(orderID, value);
        }
        if (!r.ok()) break;
        _menuServeTableOrders.set(table, std::move(handled));
    }
    // When reading has already failed above, the r.ok() test keeps this loop from running.
    const int waitingTables = r.readCount(8);
    for (int t = 0; t < waitingTables && r.ok(); ++t) {
        const auto table = r.readEnum<QVType>();
        WaitingList list;
        const int count = r.readCount(kRecordBytes);
        for (int i = 0; i < count && r.ok(); ++i) {
            auto data = std::make_shared<QVMenuWaitingCustomerData>();
            data->Read(r);
            // A half-read record may be added here, because the check after the loop throws the
            // whole list away.
            list.push_back(std::move(data));
        }
        if (!r.ok()) break;
        _customerWaitingMenu.set(table, std::move(list));
    }
    return true;
}

// Handled orders go out before waiting ones, the order in which _OnLoad takes them.
bool ArchiveCityDataCustomerWaitingMenu::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeCount(_menuServeTableOrders.size());
    for (const auto& [table, handled] : _menuServeTableOrders) {
        w.writeEnum(table);
        w.writeCount(handled.size());
        for (const auto& [orderID, orderType] : handled) {
            w.writeUInt64(orderID);
            w.writeEnum(orderType);
        }
    }
    w.writeCount(_customerWaitingMenu.size());
    for (const auto& [table, list] : _customerWaitingMenu) {
        w.writeEnum(table);
        w.writeCount(list.size());
        // A null entry is written as a default record, so the number of records still matches the
        // count written before them.
        for (const WaitingData& data : list)
            (data ? *data : QVMenuWaitingCustomerData{}).Write(w);
    }
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
