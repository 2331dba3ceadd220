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
    // The file with the int32 count at `offset` raised to 5, where only two entries follow.
    Bytes overCounted(Bytes bytes, std::size_t offset) const {
        const std::int32_t five = 5;
        std::memcpy(bytes.data() + offset, &five, sizeof five);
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
    // `trailer` bytes before the end of the file) and over-counted at `countOffset`: the first entry
    // always survives, the second only when it was read whole.
    template <typename Part, typename Add, typename Has>
    void checkTwoEntries(Add add, Has has, std::size_t trailer, std::size_t countOffset) {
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
        expectEntries<Part>(cut(full, full.size() - trailer - 3), true, false, has, "cut in the second");
        expectEntries<Part>(overCounted(full, countOffset), true, true, has, "count 5 of 2");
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

TEST_F(CityPartDamageTest, PlacedObjectRecordsReadWholeSurvive) {
    // After the placed objects come the ingredient table's count and the reserved words.
    checkTwoEntries<ArchiveCityDataStocks>(
        [](ArchiveCityDataStocks& part, int entry) {
            auto stock = std::make_shared<QVDataTypeInteractableInfo>();
            stock->ItemID = idOf(entry);
            stock->SelfType = QVType::Counter_FrontDesk1;
            part.AddNewStock(stock, false);
        },
        [](ArchiveCityDataStocks& part, int entry) { return part.HasStockItem(idOf(entry)); }, 4 + 20, 8);
}

TEST_F(CityPartDamageTest, WaitingOrdersReadWholeSurvive) {
    // Header, no handled tables, one waiting table: its key, then the count of its orders at offset 20.
    checkTwoEntries<ArchiveCityDataCustomerWaitingMenu>(
        [](ArchiveCityDataCustomerWaitingMenu& part, int entry) {
            part.AddCustomerWaitingMenu(QVType::MenuServeTable_Front, idOf(entry), 77,
                                        DescriptorElement::QVCustomerType::Customer1, 10.0f, 1.0f, 0.5f,
                                        {QVMenuType::PizzaCheese}, false);
        },
        [](ArchiveCityDataCustomerWaitingMenu& part, int entry) {
            return part.GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front, idOf(entry)) != nullptr;
        },
        20, 20);
}

TEST_F(CityPartDamageTest, TheAggregateSavesADamagedPartWithWhatItsLoadKept) {
    {
        ArchiveCityDataWrapper city;
        city.Load(pathOf("city"));
        city.TipBox().AddTip(QVType::Counter_FrontDesk1, 3.0f, true);
        city.TipBox().AddTip(QVType::Counter_FrontDesk2, 4.0f, true);
    }
    const std::string tipPart = pathOf("city") + ArchiveCityDataWrapper::_suffix_tipBox;
    const Bytes full = readFile(tipPart);
    // Cut inside the second entry, 3 bytes before its end and the reserved trailer.
    writeFile(tipPart, cut(full, full.size() - 20 - 3));

    startEngine();
    {
        ArchiveCityDataWrapper city;
        EXPECT_FALSE(city.Load(pathOf("city")));
        EXPECT_FLOAT_EQ(city.TipBox().GetTip(QVType::Counter_FrontDesk1), 3.0f);
        EXPECT_FLOAT_EQ(city.TipBox().GetTip(QVType::Counter_FrontDesk2), 0.0f);
    }
    ArchiveCityDataTipBox saved;
    ASSERT_TRUE(saved.Load(tipPart)) << "saved again whole";
    EXPECT_FLOAT_EQ(saved.GetTip(QVType::Counter_FrontDesk1), 3.0f);
    EXPECT_EQ(readFile(tipPart + FileArchiveBase::DamagedSuffix), cut(full, full.size() - 23));
}
