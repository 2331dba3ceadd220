/*
 * Collects one day's sales, expenses, customer counts and overpaid change in memory, and turns
 * them into a fixed sequence of values for the file and back. The Add methods append an entry or
 * raise a counter and then save if asked; the totals are summed afresh from the lists at each
 * call. Loading and saving go through paired helpers that must agree on field order and size,
 * because the stream carries no field names. Loading appends to the lists, so they have to be
 * empty beforehand.
 */
#include "game/archive/ArchiveCityDataDailyReport.h"

#include "game/archive/ArchiveFields.h"

namespace game {

namespace {

// The (int32 key, float price) entries of four of the lists.
template <typename Entry, typename Key>
void readPriced(BinaryReader& r, std::vector<Entry>& list, Key Entry::*key) {
    // One entry takes 8 bytes, 4 for the key and 4 for the price. The number must change if the
    // entry layout does.
    const int count = r.readCount(8);
    for (int i = 0; i < count && r.ok(); ++i) {
        Entry entry;
        // The member pointer says which field holds the key, so one template serves structs whose
        // key fields differ in name and type. For section levels the key is already an int32 and
        // the cast changes nothing.
        entry.*key = static_cast<Key>(r.readInt32());
        r.store(entry.Price, r.readFloat());
        // An entry cut off halfway is dropped, while those before it stay: a failure in the third
        // entry leaves two in the list.
        if (!r.ok()) break;
        list.push_back(entry);
    }
}

template <typename Entry, typename Key>
void writePriced(BinaryWriter& w, const std::vector<Entry>& list, Key Entry::*key) {
    // The count goes first because readPriced needs it before the entries; an empty list writes
    // just a count of 0.
    w.writeCount(list.size());
    for (const Entry& entry : list) {
        w.writeInt32(static_cast<std::int32_t>(entry.*key));
        w.writeFloat(entry.Price);
    }
}

template <typename Entry> float sumOfPrices(const std::vector<Entry>& list) {
    float sum = 0.0f;
    for (const Entry& entry : list)
        sum += entry.Price;
    return sum;
}

using Report = ArchiveCityDataDailyReport;

// Staff entries carry a level between the type and the price, so they do not fit the two-field
// layout of readPriced.
void readStaff(BinaryReader& r, std::vector<Report::_QVExpenseStaff>& list) {
    // 12 bytes for each entry: type, level and price at 4 each.
    const int count = r.readCount(12);
    for (int i = 0; i < count && r.ok(); ++i) {
        Report::_QVExpenseStaff entry;
        r.store(entry.StaffType, r.readEnum<DescriptorElement::QVStaffType>());
        r.store(entry.StaffLevel, r.readInt32());
        r.store(entry.Price, r.readFloat());
        if (!r.ok()) break;
        list.push_back(entry);
    }
}

// Must keep the order type, level, price, in which readStaff takes them back.
void writeStaff(BinaryWriter& w, const std::vector<Report::_QVExpenseStaff>& list) {
    w.writeCount(list.size());
    for (const auto& entry : list) {
        w.writeEnum(entry.StaffType);
        w.writeInt32(entry.StaffLevel);
        w.writeFloat(entry.Price);
    }
}

} // namespace

void ArchiveCityDataDailyReport::ResetData(bool updateArchive) {
    // Clearing comes before the save, otherwise the file would keep the old figures.
    _OnClear();
    _SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddIncomeForSales(QVMenuType menu, float price, bool updateArchive) {
    // Sales are not merged by menu: selling the same menu twice at 4.5 leaves two entries and adds
    // 9.0 to the total income.
    _income.push_back({menu, price});
    _SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddExpenseForOrderedInventory(QVType inventoryType, float price,
                                                               bool updateArchive) {
    _expenseInventory.push_back({inventoryType, price});
    _SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddExpenseForExpandSection(int, float, bool updateArchive) {
    _SaveIf(updateArchive);
}
void ArchiveCityDataDailyReport::AddExpenseForAcquiringLicense(QVMenuType, float, bool updateArchive) {
    _SaveIf(updateArchive);
}
void ArchiveCityDataDailyReport::AddExpenseForHireStaff(QVStaffType, float, bool updateArchive) {
    _SaveIf(updateArchive);
}
void ArchiveCityDataDailyReport::AddExpenseForUpgradeStaff(QVStaffType, float, bool updateArchive) {
    _SaveIf(updateArchive);
}
void ArchiveCityDataDailyReport::AddExpenseForOpenService(DescriptorElement::QVStoreServiceType, float,
                                                          bool updateArchive) {
    _SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddCustomerCount(bool updateArchive) {
    // A count already at MaxCount stays there. The sum is formed before the cap is applied, so
    // MaxCount must stay below the largest int.
    _customerCount = std::min(_customerCount + 1, ArchiveFields::MaxCount);
    _SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddCustomerCarCount(bool updateArchive) {
    _customerCarCount = std::min(_customerCarCount + 1, ArchiveFields::MaxCount);
    _SaveIf(updateArchive);
}

void ArchiveCityDataDailyReport::AddChangeOverpaidInfo(std::vector<QVMenuType> menus,
                                                       DescriptorElement::QVCustomerType customerType,
                                                       float overpaidChange, bool updateArchive) {
    _QVOverpaidInfo info;
    // The list arrives by value and is moved on, so a caller that passes a temporary or uses
    // std::move pays for no copy of the menus.
    info.PurchaseMenus = std::move(menus);
    info.CustomerType = customerType;
    info.ChangeOverpaidAmount = overpaidChange;
    _overpaidInfo.push_back(std::move(info));
    _SaveIf(updateArchive);
}

float ArchiveCityDataDailyReport::GetTotalIncome() const {
    return sumOfPrices(_income);
}

float ArchiveCityDataDailyReport::GetTotalExpense() const {
    float total = sumOfPrices(_expenseInventory);
    // This list and the four after it get entries only from _OnLoad. They add whatever a loaded
    // file contained, and 0 after a reset.
    total += sumOfPrices(_expenseSection);
    total += sumOfPrices(_expenseAcquireLicense);
    total += sumOfPrices(_expenseHireStaff);
    total += sumOfPrices(_expenseUpgradeStaff);
    total += sumOfPrices(_expenseOpenService);
    return total;
}

float ArchiveCityDataDailyReport::GetTotalChangeOverpaidAmount() const {
    float total = 0.0f;
    for (const auto& info : _overpaidInfo)
        total += info.ChangeOverpaidAmount;
    return total;
}

// Has to empty each list that _OnLoad fills; one left out would hold its old entries and gain the
// loaded ones on top. The signature and version stay as they are.
void ArchiveCityDataDailyReport::_OnClear() {
    _customerCount = 0;
    _customerCarCount = 0;
    _income.clear();
    _expenseInventory.clear();
    _expenseSection.clear();
    _expenseAcquireLicense.clear();
    _expenseHireStaff.clear();
    _expenseUpgradeStaff.clear();
    _expenseOpenService.clear();
    _overpaidInfo.clear();
}

bool ArchiveCityDataDailyReport::_OnLoad(BinaryReader& r) {
    // A rejected header ends the load before any count or list is touched.
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    r.store(_customerCount, ArchiveFields::BoundedCount(r.readInt32()));
    r.store(_customerCarCount, ArchiveFields::BoundedCount(r.readInt32()));
    // The lists follow each other with nothing to mark which is which, so this order must match
    // _OnSave. Swapping a staff list with a priced one would also shift all later data, since
    // their entries differ in size.
    readPriced(r, _income, &_QVIncomeItemData::SoldMenuType);
    readPriced(r, _expenseInventory, &_QVExpenseInventoryItemData::InventoryType);
    readPriced(r, _expenseSection, &_QVExpenseExpandSection::SectionLevel);
    readPriced(r, _expenseAcquireLicense, &_QVExpenseAcquireLicense::MenuType);
    readStaff(r, _expenseHireStaff);
    readStaff(r, _expenseUpgradeStaff);
    readPriced(r, _expenseOpenService, &_QVExpenseOpenService::ServiceType);
    // The smallest record is 32 bytes: menu count, customer type and amount at 4 each, plus five
    // reserved words. Each menu adds 4, so a record with three menus takes 44.
    const int overpaidCount = r.readCount(4 + 4 + 4 + 20);
    for (int i = 0; i < overpaidCount && r.ok(); ++i) {
        _QVOverpaidInfo info;
        const int menuCount = r.readCount(4);
        for (int m = 0; m < menuCount && r.ok(); ++m)
            if (auto value = r.readEnum<QVMenuType>(); r.ok()) info.PurchaseMenus.push_back(value);
        r.store(info.CustomerType, r.readEnum<DescriptorElement::QVCustomerType>());
        r.store(info.ChangeOverpaidAmount, r.readFloat());
        r.store(info._reserved1, r.readInt32());
        r.store(info._reserved2, r.readInt32());
        r.store(info._reserved3, r.readInt32());
        r.store(info._reserved4, r.readInt32());
        r.store(info._reserved5, r.readInt32());
        // Also catches a failure inside the menu loop, so a record with only part of its menus is
        // not added.
        if (!r.ok()) break;
        _overpaidInfo.push_back(std::move(info));
    }
    // The trailer words that _OnSave puts at the end are not read here.
    return true;
}

bool ArchiveCityDataDailyReport::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeInt32(_customerCount);
    w.writeInt32(_customerCarCount);
    writePriced(w, _income, &_QVIncomeItemData::SoldMenuType);
    writePriced(w, _expenseInventory, &_QVExpenseInventoryItemData::InventoryType);
    writePriced(w, _expenseSection, &_QVExpenseExpandSection::SectionLevel);
    writePriced(w, _expenseAcquireLicense, &_QVExpenseAcquireLicense::MenuType);
    writeStaff(w, _expenseHireStaff);
    writeStaff(w, _expenseUpgradeStaff);
    writePriced(w, _expenseOpenService, &_QVExpenseOpenService::ServiceType);
    // Nested counts: first the number of records, then within each record the number of its menus,
    // which _OnLoad needs to find where the next field starts.
    w.writeCount(_overpaidInfo.size());
    for (const auto& info : _overpaidInfo) {
        w.writeCount(info.PurchaseMenus.size());
        for (QVMenuType menu : info.PurchaseMenus)
            w.writeEnum(menu);
        w.writeEnum(info.CustomerType);
        w.writeFloat(info.ChangeOverpaidAmount);
        // Writes back the values that were loaded, not zeros, so whatever a file held in these
        // words survives a load and save.
        for (std::int32_t word :
             {info._reserved1, info._reserved2, info._reserved3, info._reserved4, info._reserved5})
            w.writeInt32(word);
    }
    // Four trailer words, not five.
    ArchiveFields::WriteZeros(w, 4);
    return true;
}

} // namespace game
