/*
 * Holds the data model of the daily report: small entry structs, one vector for each kind of
 * income or expense, and two counters. Add methods feed the vectors and counters, the Get methods
 * read them without changing anything, and the protected overrides clear, load and save the whole
 * set. Changes stay in memory until a save, which each changing method performs only when its
 * updateArchive argument is true.
 */
#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <vector>

namespace game {

// The figures of the current business day for the daily report: customers and cars served, sales,
// expenses and the checkouts that handed out too much change.
class ArchiveCityDataDailyReport : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVStaffType = DescriptorElement::QVStaffType;

    static constexpr std::int32_t Signature = 0x00223C34;

    // AddIncomeForSales fills this by position as {menu, price}, so the field order matters. The
    // name Price matters too: the shared read, write and sum helpers use it.
    struct _QVIncomeItemData {
        QVMenuType SoldMenuType = QVMenuType::None;
        float Price = 0.0f;
    };
    // Also filled by position, inventory type first and price second.
    struct _QVExpenseInventoryItemData {
        QVType InventoryType = QVType::None;
        float Price = 0.0f;
    };
    struct _QVExpenseExpandSection {
        std::int32_t SectionLevel = 0;
        float Price = 0.0f;
    };
    struct _QVExpenseAcquireLicense {
        QVMenuType MenuType = QVMenuType::None;
        float Price = 0.0f;
    };
    // Serves both hiring and upgrading; which of the two an entry means depends only on the vector
    // it is in.
    struct _QVExpenseStaff {
        QVStaffType StaffType = QVStaffType::None;
        std::int32_t StaffLevel = 0;
        float Price = 0.0f;
    };
    struct _QVExpenseOpenService {
        DescriptorElement::QVStoreServiceType ServiceType = DescriptorElement::QVStoreServiceType::None;
        float Price = 0.0f;
    };
    // One record per overpaid checkout, with the menus bought in it. PurchaseMenus may be empty.
    struct _QVOverpaidInfo {
        std::vector<QVMenuType> PurchaseMenus;
        DescriptorElement::QVCustomerType CustomerType = DescriptorElement::QVCustomerType::None;
        float ChangeOverpaidAmount = 0.0f;
        // The five reserved words are part of the stored record: they are loaded and written back
        // unchanged, and dropping one would shift the data behind it.
        std::int32_t _reserved1 = 0;
        std::int32_t _reserved2 = 0;
        std::int32_t _reserved3 = 0;
        std::int32_t _reserved4 = 0;
        std::int32_t _reserved5 = 0;
    };

    void ResetData(bool updateArchive);
    void AddIncomeForSales(QVMenuType menu, float price, bool updateArchive);
    void AddExpenseForOrderedInventory(QVType inventoryType, float price, bool updateArchive);
    // The day's other expenses are not recorded; these only save.
    void AddExpenseForExpandSection(int sectionLevel, float price, bool updateArchive);
    void AddExpenseForAcquiringLicense(QVMenuType menu, float price, bool updateArchive);
    void AddExpenseForHireStaff(QVStaffType staff, float price, bool updateArchive);
    void AddExpenseForUpgradeStaff(QVStaffType staff, float price, bool updateArchive);
    void AddExpenseForOpenService(DescriptorElement::QVStoreServiceType serviceType, float price,
                                  bool updateArchive);
    void AddCustomerCount(bool updateArchive);
    // Independent of AddCustomerCount: a car raises this counter alone.
    void AddCustomerCarCount(bool updateArchive);
    void AddChangeOverpaidInfo(std::vector<QVMenuType> menus, DescriptorElement::QVCustomerType customerType,
                               float overpaidChange, bool updateArchive);

    int GetCustomerCount() const { return _customerCount; }
    int GetCustomerCarCount() const { return _customerCarCount; }
    float GetTotalIncome() const;
    float GetTotalExpense() const;
    float GetTotalChangeOverpaidAmount() const;
    // Counts records, whatever their amounts: overpayments of 0.5, 0.25 and 1.0 give 3 times and a
    // total of 1.75.
    int GetTotalChangeOverpaidTimes() const { return static_cast<int>(_overpaidInfo.size()); }

    // Refers to the live vector. A later Add, reset or load can invalidate iterators and element
    // references taken from it, so copy what must last.
    const std::vector<_QVIncomeItemData>& GetIncome() const { return _income; }
    const std::vector<_QVExpenseInventoryItemData>& GetExpenseInventory() const { return _expenseInventory; }
    const std::vector<_QVOverpaidInfo>& GetOverpaidInfo() const { return _overpaidInfo; }

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    // With false the change waits in memory; the next save writes it too, because _OnSave always
    // writes the full report. For a run of changes, passing true on the last one is enough.
    void _SaveIf(bool updateArchive) {
        if (updateArchive) Save();
    }

    // Passed to ReadHeader and WriteHeader along with the version, and left alone by _OnClear.
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    std::int32_t _customerCount = 0;
    std::int32_t _customerCarCount = 0;
    // Entries stay in the order they were added, and saving and loading keep that order.
    std::vector<_QVIncomeItemData> _income;
    std::vector<_QVExpenseInventoryItemData> _expenseInventory;
    std::vector<_QVExpenseExpandSection> _expenseSection;
    std::vector<_QVExpenseAcquireLicense> _expenseAcquireLicense;
    std::vector<_QVExpenseStaff> _expenseHireStaff;
    std::vector<_QVExpenseStaff> _expenseUpgradeStaff;
    std::vector<_QVExpenseOpenService> _expenseOpenService;
    std::vector<_QVOverpaidInfo> _overpaidInfo;
};

} // namespace game
