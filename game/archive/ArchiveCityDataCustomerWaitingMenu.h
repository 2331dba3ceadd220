/*
 * Declares an archive of customer orders built on two tables keyed by serve table: one lists the
 * records of waiting customers, the other holds the IDs of handled orders with their order types.
 * The two meet only through the order ID, which the queries with an exclude flag use to leave out
 * orders already put out. Some calls hand out pointers or references into the archive, others
 * return values of their own. Calls that change data take an updateArchive flag, which decides
 * whether the change goes to the file at once.
 */
#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace game {

// Every order that has been paid for and not yet picked up, by the serve table it will be collected at,
// and per serve table the orders already put out there ("handled"). A serve table, once added to either
// table, stays even when its list or its handled orders become empty.
class ArchiveCityDataCustomerWaitingMenu : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVCustomerOrderType = DescriptorElement::QVCustomerOrderType;
    using QVCustomerType = DescriptorElement::QVCustomerType;

    static constexpr std::int32_t Signature = 0x023200A1;

    struct QVMenuWaitingCustomerData {
        // The value that ties this record to the handled table: _IsExcluded looks up this ID
        // there.
        std::uint64_t OrderID = 0;
        QVCustomerOrderType OrderType = QVCustomerOrderType::ToGo;
        QVCustomerType CustomerType = QVCustomerType::Customer1;
        std::uint64_t CustomerID = 0;
        float PaidMoneyAmount = 0.0f;
        float TipOnCounter = 0.0f;
        float TipOnTable = 0.0f;
        // Starts at -1, which is no valid index, so a fresh record is not mistaken for one at
        // point 0. WaitingTableChairIndex does the same.
        std::int32_t WaitingPointIndex = -1;
        // Belongs with LocalEulerAngle; SetCustomerWaitingMenuLocalTransform takes the two
        // together so that they change as a pair.
        bool UseLocalEulerAngle = false;
        glm::vec3 LocalEulerAngle{0.0f};
        std::uint64_t WaitingTableID = 0;
        std::int32_t WaitingTableChairIndex = -1;
        float CustomerCarMovedDistance = 0.0f;
        // One entry per unit ordered.
        std::vector<QVMenuType> OrderedMenu;
        // Keyed by menu type, so an order for two units of the same menu has two entries in
        // OrderedMenu but shares one key here.
        engine::OrderedDictionary<QVMenuType, std::uint64_t> _drinkDispenserToFill;
        std::int32_t _reserved1 = 0;
        std::int32_t _reserved2 = 0;
        std::int32_t _reserved3 = 0;
        std::int32_t _reserved4 = 0;
        std::int32_t _reserved5 = 0;

        void Read(BinaryReader& r);
        void Write(BinaryWriter& w) const;
    };
    using WaitingData = std::shared_ptr<QVMenuWaitingCustomerData>;
    using WaitingList = std::vector<WaitingData>;
    using HandledTable = engine::OrderedDictionary<std::uint64_t, QVCustomerOrderType>;
    using MenuCountTable = engine::OrderedDictionary<QVMenuType, std::int32_t>;

    // Queries: none saves or changes anything.
    WaitingList* _GetAllCustomerWaitingMenu(QVType menuServeTable);
    // Static, so it searches only the list it is given. It takes a pointer, the form in which
    // _GetAllCustomerWaitingMenu returns a list.
    static int _FindOrderInWaitingMenu(std::uint64_t orderIDToFind, const WaitingList* menus);
    int GetCountForCustomerWaitingMenuForAll() const;
    // The optional may hold no value at all, which is not the same as an empty vector; test it
    // before use. The same goes for the other optional results below.
    std::optional<std::vector<QVType>> GetMenuServeTableForCustomerWaitingMenuForAll() const;
    int GetCountForCustomerWaitingMenu(QVType menuServeTable) const;
    std::optional<MenuCountTable> GetAllCustomerWaitingMenus(bool excludeServedInMenuServeTable) const;
    // A WaitingList holds shared pointers, so copying one copies the pointers and not the records:
    // a record changed through one copy is changed for each holder.
    std::optional<WaitingList> GetAllCustomerWaitingMenuForAll(bool excludeServedInMenuServeTable) const;
    std::optional<WaitingList> GetAllCustomerWaitingMenu(QVType menuServeTable,
                                                         bool excludeOrderInMenuServeTable) const;
    // The raw pointer does not keep the record alive. Look the order up again after a removal, a
    // clear or a load instead of holding on to it.
    QVMenuWaitingCustomerData* GetCustomerWaitingMenuOf(QVType menuServeTable, std::uint64_t orderID);
    int GetCustomerWaitingMenuCount(QVMenuType menuType, bool excludeOrderInMenuServeTable) const;
    bool MenuServeTable_HasOrderInTable(QVType menuServeTableType, std::uint64_t orderID) const;
    bool MenuServeTable_HasOrderInTable(std::uint64_t orderID) const;
    HandledTable* MenuServeTable_GetHandledOrderIDs(QVType menuServeTableType);
    // Gives out the live table, not a copy. A change made through it affects _IsExcluded at once
    // but is not written to the file by this call.
    engine::OrderedDictionary<QVType, HandledTable>& MenuServeTable_GetAllHandledOrderIDs() {
        return _menuServeTableOrders;
    }
    QVCustomerOrderType MenuServeTable_GetOrderTypeOfOrderID(QVType menuServeTableType,
                                                             std::uint64_t handledOrderID) const;

    // Records a paid order and broadcasts "EVENT_NEW_MENUORDER_ADDED" (serve table, order ID), saved or not.
    void AddCustomerWaitingMenu(QVType menuServeTable, std::uint64_t orderID, std::uint64_t customerID,
                                QVCustomerType customerType, float paidMoney, float tipOnCounter,
                                float tipOnTable, const std::vector<QVMenuType>& orderedMenu,
                                bool updateArchive);
    void SetCustomerWaitingMenuWaitingPoint(QVType menuServeTable, std::uint64_t orderID,
                                            int waitingPointIndex, bool updateArchive);
    void SetCustomerWaitingMenuMovedDistance(QVType menuServeTable, std::uint64_t orderID,
                                             float movedDistance, bool updateArchive);
    void SetCustomerWaitingMenuLocalTransform(QVType menuServeTable, std::uint64_t orderID,
                                              bool useLocalEulerAngle, const glm::vec3& localEulerAngle,
                                              bool updateArchive);
    // Removes the first record with the ID; the others keep their order.
    bool RemoveCustomerWaitingMenu(QVType menuServeTable, std::uint64_t orderID, bool updateArchive);
    // The order type is stored as the value beside the ID, so it can be looked up without the
    // waiting record.
    bool MenuServeTable_AddHandledOrderID(QVType menuServeTableType, std::uint64_t handledOrderID,
                                          QVCustomerOrderType orderType, bool updateArchive);
    bool MenuServeTable_RemoveHandledOrderID(QVType menuServeTableType, std::uint64_t handledOrderID,
                                             bool updateArchive);

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    // The stored record of an order at a serve table, for the setters; null when absent.
    QVMenuWaitingCustomerData* _WaitingRecord(QVType menuServeTable, std::uint64_t orderID);
    // Looks only at the serve table passed in. With exclude set, order 7 waiting at table A is
    // left out once A has it as handled, but still counts if only table B does. With exclude false
    // the lookup is skipped and nothing is left out.
    bool _IsExcluded(QVType menuServeTable, const QVMenuWaitingCustomerData& data, bool exclude) const {
        return exclude && MenuServeTable_HasOrderInTable(menuServeTable, data.OrderID);
    }

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    // Outer key is the serve table, inner key the order ID, so an ID appears at most once per
    // serve table.
    engine::OrderedDictionary<QVType, HandledTable> _menuServeTableOrders;
    // The lists are plain vectors, so nothing in the type stops an ID from appearing twice at one
    // serve table.
    engine::OrderedDictionary<QVType, WaitingList> _customerWaitingMenu;
};

} // namespace game
