#include "game/archive/ArchiveCityDataWrapper.h"
#include "tests/game/archive/CityTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace game;
using citytest::Bytes;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;

namespace {

class CityPartDamageTest : public citytest::CityTest {
protected:
    Bytes cut(const Bytes& bytes, std::size_t size) const {
        return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    }
    // The file with the int32 count at `offset` raised to one more than the bytes after it: more entries
    // than any record size leaves room for.
    Bytes overCounted(Bytes bytes, std::size_t offset) const {
        const auto count = static_cast<std::int32_t>(bytes.size() - offset - 4 + 1);
        std::memcpy(bytes.data() + offset, &count, sizeof count);
        return bytes;
    }

    // Writes `damaged`, loads it into a fresh part and checks which of the two entries survived.
    template <typename Part, typename Has>
    void expectEntries(const Bytes& damaged, bool firstKept, bool secondKept, Has has, const char* what) {
        const std::string path = pathOf("part");
        writeFile(path, damaged);
        testing_support::removeDamagedCopies(path);
        Part part;
        EXPECT_FALSE(part.Load(path)) << what;
        EXPECT_EQ(has(part, 0), firstKept) << what;
        EXPECT_EQ(has(part, 1), secondKept) << what;
    }

    // A part written with two entries, then cut 3 bytes before the end of the second one (which ends
    // `trailer` bytes before the end of the file): the first entry always survives, the second only when
    // it was read whole. Over-counted at `countOffset`, the load fails at the count and neither is read.
    template <typename Part, typename Add, typename Has>
    void checkTwoEntries(Add add, Has has, std::size_t trailer, std::size_t countOffset,
                         bool keepsWhatWasReadWhole = true) {
        const std::string path = pathOf("part");
        {
            Part part;
            part.Load(path);
            add(part, 0);
            add(part, 1);
            ASSERT_TRUE(part.Save());
        }
        const Bytes full = readFile(path);
        {
            Part whole;
            ASSERT_TRUE(whole.Load(path));
            ASSERT_TRUE(has(whole, 0) && has(whole, 1));
        }
        expectEntries<Part>(cut(full, full.size() - trailer - 3), keepsWhatWasReadWhole, false, has,
                            "cut in the second");
        expectEntries<Part>(overCounted(full, countOffset), false, false, has, "count past the end");
    }
};

std::uint64_t idOf(int entry) {
    return 3001 + static_cast<std::uint64_t>(entry);
}

} // namespace

TEST_F(CityPartDamageTest, MachineRecordsReadWholeSurvive) {
    checkTwoEntries<ArchiveCityDataStockMachine>(
        [](ArchiveCityDataStockMachine& part, int entry) {
            auto machine = std::make_shared<QVArchiveTypeMachineData>();
            machine->ID = idOf(entry);
            machine->SelfType = QVType::PizzaMachine_PizzaMachine;
            part.AddOrUpdateMachine(machine, false);
        },
        [](ArchiveCityDataStockMachine& part, int entry) { return part.MachineOf(idOf(entry)) != nullptr; },
        20, 8);
}

TEST_F(CityPartDamageTest, PlacedObjectRecordsCutInsideTheListLoseTheList) {
    // After the placed objects come the ingredient table's count and the reserved words. These records are
    // as small as a record can be, so once the file is cut inside the second the count of 2 no longer fits
    // what remains: the load fails at the count.
    checkTwoEntries<ArchiveCityDataStocks>(
        [](ArchiveCityDataStocks& part, int entry) {
            auto stock = std::make_shared<QVDataTypeInteractableInfo>();
            stock->ItemID = idOf(entry);
            stock->SelfType = QVType::Counter_FrontDesk1;
            part.AddNewStock(stock, false);
        },
        [](ArchiveCityDataStocks& part, int entry) { return part.HasStockItem(idOf(entry)); }, 4 + 20, 8,
        false);
}

TEST_F(CityPartDamageTest, AServeTableIsKeptOnlyWithAllItsOrders) {
    // Header, no handled tables, one waiting table: its key, then the count of its orders at offset 20.
    // Cut inside its second order, the table and its first order are gone together.
    checkTwoEntries<ArchiveCityDataCustomerWaitingMenu>(
        [](ArchiveCityDataCustomerWaitingMenu& part, int entry) {
            part.AddCustomerWaitingMenu(QVType::MenuServeTable_Front, idOf(entry), 77,
                                        DescriptorElement::QVCustomerType::Customer1, 10.0f, 1.0f, 0.5f,
                                        {QVMenuType::PizzaCheese}, false);
        },
        [](ArchiveCityDataCustomerWaitingMenu& part, int entry) {
            return part.GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front, idOf(entry)) != nullptr;
        },
        20, 20, false);
}

TEST_F(CityPartDamageTest, TheAggregateSavesADamagedPartWithWhatItsLoadKept) {
    {
        ArchiveCityDataWrapper city;
        city.Load(pathOf("city"));
        city.DailyReport().AddCustomerCount(false);
        city.DailyReport().AddCustomerCount(false);
        city.DailyReport().AddIncomeForSales(QVMenuType::PizzaCheese, 12.0f, false);
        city.DailyReport().AddIncomeForSales(QVMenuType::PizzaCheese, 12.0f, true);
    }
    const std::string reportPart = pathOf("city") + ArchiveCityDataWrapper::_suffix_dailyReport;
    const Bytes full = readFile(reportPart);
    // Cut inside the sales: header, the two counts, the sales' count and one sale and a half.
    const Bytes damaged = cut(full, 8 + 8 + 4 + 8 + 4);
    writeFile(reportPart, damaged);

    startEngine();
    {
        ArchiveCityDataWrapper city;
        EXPECT_FALSE(city.Load(pathOf("city")));
        EXPECT_EQ(city.DailyReport().GetCustomerCount(), 2) << "read before the damage";
        EXPECT_FLOAT_EQ(city.DailyReport().GetTotalIncome(), 0.0f) << "the sales' count no longer fits";
    }
    ArchiveCityDataDailyReport saved;
    ASSERT_TRUE(saved.Load(reportPart)) << "saved again whole";
    EXPECT_EQ(saved.GetCustomerCount(), 2);
    EXPECT_EQ(readFile(reportPart + FileArchiveBase::DamagedSuffix), damaged);
}

TEST_F(CityPartDamageTest, TheServeTablesReadWholeBeforeACutAreKept) {
    const std::string path = pathOf("part");
    {
        ArchiveCityDataCustomerWaitingMenu part;
        part.Load(path);
        for (QVType table : {QVType::MenuServeTable_Front, QVType::MenuServeTable_DriveThru})
            for (int entry = 0; entry < 2; ++entry)
                part.AddCustomerWaitingMenu(table, idOf(entry), 77,
                                            DescriptorElement::QVCustomerType::Customer1, 10.0f, 1.0f, 0.5f,
                                            {QVMenuType::PizzaCheese}, false);
        part.MenuServeTable_AddHandledOrderID(
            QVType::MenuServeTable_Front, idOf(0),
            ArchiveCityDataCustomerWaitingMenu::QVCustomerOrderType::ForHere, false);
        ASSERT_TRUE(part.Save());
    }
    const Bytes full = readFile(path);
    // Cut inside the last order of the second table, before the five trailer words.
    writeFile(path, cut(full, full.size() - 20 - 3));
    testing_support::removeDamagedCopies(path);
    ArchiveCityDataCustomerWaitingMenu part;
    EXPECT_FALSE(part.Load(path));
    EXPECT_EQ(part.GetCountForCustomerWaitingMenu(QVType::MenuServeTable_Front), 2);
    EXPECT_EQ(part.GetCountForCustomerWaitingMenu(QVType::MenuServeTable_DriveThru), 0)
        << "a table cut inside its orders is left out whole";
    EXPECT_EQ(part.MenuServeTable_GetOrderTypeOfOrderID(QVType::MenuServeTable_Front, idOf(0)),
              ArchiveCityDataCustomerWaitingMenu::QVCustomerOrderType::ForHere);
}
