/*
 * Pins the exact bytes that the city data parts write to disk. Each test hands expectFile a setup
 * that changes an empty part and a ByteBuilder that spells out the file field by field. The helper
 * saves the part, compares the file, loads it into a second part and compares that part's bytes as
 * well. Setups pass false wherever a call offers to save, so the file compared is the one written
 * by the helper's own Save after all changes are in. A changed field order, default value or
 * closing run of zeros breaks the matching test.
 */
#include "game/archive/ArchiveCityDataWrapper.h"
#include "tests/game/archive/CityTestSupport.h"

#include <gtest/gtest.h>

using namespace game;
using citytest::ByteBuilder;
using citytest::Bytes;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using Staff = DescriptorElement::QVStaffType;

namespace {

class CityPartFilesTest : public citytest::CityTest {
protected:
    // Fills a part that failed to load (no file), saves it, compares the file with the expected bytes,
    // then reads it back into a fresh part and checks that it writes the same bytes again.
    template <typename Part, typename Setup> void expectFile(Setup setup, const ByteBuilder& expected) {
        // Tests that call expectFile more than once reuse this path, so from the second call on,
        // the previous part's file is already there and Load has to turn it down as well.
        const std::string path = pathOf("part");
        Part written;
        // The failed Load is still needed: Save() takes no path, so the part must remember the one
        // it was given here.
        EXPECT_FALSE(written.Load(path));
        setup(written);
        // A fatal assertion in a helper leaves the helper, not the test, so later expectFile calls
        // in the same test still run after a failure here.
        ASSERT_TRUE(written.Save());
        EXPECT_EQ(readFile(path), expected.get());

        // The second part starts empty and gets no setup, so a field that Load skips or reads in
        // the wrong order shows up as a difference when the part is written again.
        Part read;
        ASSERT_TRUE(read.Load(path));
        EXPECT_EQ(citytest::bytesOf(read), expected.get());
    }
};

// The file holds the next number to hand out, not the last one used: two order ids, 1001 and 1002,
// leave 1003 under key 101, and one customer id leaves 1002 under key 301. Counters that were not
// asked for get no entry.
TEST_F(CityPartFilesTest, IdCounters) {
    expectFile<ArchiveCityDataID>(
        [](ArchiveCityDataID& ids) {
            EXPECT_EQ(ids.GetNextOrderID(), 1001u);
            EXPECT_EQ(ids.GetNextOrderID(), 1002u);
            EXPECT_EQ(ids.GetNextCustomerID(), 1001u);
        },
        ByteBuilder().header(0x011277AC).i32(2).i32(101).u64(1003).i32(301).u64(1002).zeros(5));
}

TEST_F(CityPartFilesTest, StoreWideState) {
    expectFile<ArchiveCityDataGlobal>(
        [](ArchiveCityDataGlobal& g) {
            g.Counter_SetOpened(QVType::Counter_FrontDesk1, false);
            g.MenuServeTable_SetOpened(QVType::MenuServeTable_Front, false);
            g.StoreService_SetOpened(DescriptorElement::QVStoreServiceType::DriveThru, false);
            // Two calls of 1 for the same ingredient add up in one entry, written as key 10101
            // with count 2.
            g.AddProvidedDefaultStockCount(QVType::Ingredient_Dough, 1, false);
            g.AddProvidedDefaultStockCount(QVType::Ingredient_Dough, 1, false);
            g.SetStoreOpened(true, false);
            g.SetHoldingContainerBox(1005, false);
            g.SetCurrentStoreSectionLevel(2, false);
            int level = 0;
            // Leaving level 1 costs 600, so 650 reaches level 2 and keeps 50. These are the 2 and
            // the 50.0 that follow the seven flags in the file.
            EXPECT_TRUE(g.StoreLevel_AddAndTryToUpgrade(650.0f, false, level));
            EXPECT_EQ(level, 2);
            g.PRStaff_SetWorkingDayAndTime(3, 40000.5f, false);
        },
        ByteBuilder()
            .header(0x00127731)
            .flag(false)
            .flag(false)
            .flag(false)
            .flag(false)
            .flag(false)
            .flag(false)
            .flag(false)
            .i32(2)
            .f32(50.0f)
            .u64(1005)
            .flag(true)
            .i32(2)
            .i32(1)
            .i32(101)
            .i32(1)
            .i32(1)
            .i32(10101)
            .i32(2)
            .i32(1)
            .i32(11)
            .i32(0)
            .i32(1)
            .i32(201)
            .i32(0)
            .i32(3)
            .f32(40000.5f)
            .zeros(5));
}

// An order is written with its items one by one, so the two doughs appear as 10101 twice. A second
// table after the orders holds the number of boxes ordered for each ingredient.
TEST_F(CityPartFilesTest, StockOrders) {
    expectFile<ArchiveCityDataOrder>(
        [](ArchiveCityDataOrder& orders) {
            // The order gets no times here, and both time fields are expected to hold the test
            // clock's kNow.
            auto order = std::make_shared<QVDataTypeOrderInfo>();
            order->OrderID = 1001;
            order->OrderItems = {QVType::Ingredient_Dough, QVType::Ingredient_Dough,
                                 QVType::Ingredient_Cheese};
            order->DeliveryDuration = 60.0f;
            EXPECT_TRUE(orders.AddNewOrder(order, false));
            // AddNewOrder has already logged the order's own items, dough 2 and cheese 1. Adding 2
            // more cheese gives the 3 stored under 10301.
            orders.LogOrderCount_Add(QVType::Ingredient_Cheese, 2, false);
        },
        ByteBuilder()
            .header(0x0010C0B1)
            .i32(1)
            .u64(1001)
            .i32(3)
            .i32(10101)
            .i32(10101)
            .i32(10301)
            .i32(0)
            .time(citytest::kNow)
            .time(citytest::kNow)
            .f32(60.0f)
            .zeros(3)
            .i32(2)
            .i32(10101)
            .i32(2)
            .i32(10301)
            .i32(3)
            .zeros(5));
}

// The four parts share one frame: header, count, then each record behind its 64-bit id. The record
// bytes come from the record itself, so this test pins the frame and not the record's inner
// layout. The expected bytes are built before expectFile runs the setup, so adding a record must
// also leave its contents unchanged.
TEST_F(CityPartFilesTest, PlacedRecords) {
    auto group = std::make_shared<QVArchiveTypeGroupObjects>();
    group->ID = 2000;
    group->SelfType = QVType::InteractableGroup_PizzaMachine;
    group->SetObjectIDAtIndex(0, 2001);
    group->SetObjectIDAtIndex(1, 2002);
    expectFile<ArchiveCityDataStockGroupObjects>(
        [&](ArchiveCityDataStockGroupObjects& part) { part.AddOrUpdateGroupObjects(group, false); },
        ByteBuilder().header(0x0011A32D).i32(1).u64(2000).record(*group).zeros(5));

    auto box = std::make_shared<QVArchiveTypeContainerBox>();
    box->ID = 1010;
    box->SelfType = static_cast<QVType>(60001);
    box->StockType = QVType::Ingredient_Cheese;
    box->PushStock(1011);
    box->PushStock(1012);
    expectFile<ArchiveCityDataStockContainerBox>(
        [&](ArchiveCityDataStockContainerBox& part) { part.AddNewBox(box, false); },
        ByteBuilder().header(0x0010C1B1).i32(1).u64(1010).record(*box).zeros(5));

    auto machine = std::make_shared<QVArchiveTypeMachineData>();
    machine->ID = 12;
    machine->SelfType = QVType::PizzaMachine_PizzaMachine;
    machine->PushIngredient(QVInteractableType::QVCookingStatus::Raw, QVType::Ingredient_Cheese, 4);
    expectFile<ArchiveCityDataStockMachine>(
        [&](ArchiveCityDataStockMachine& part) { part.AddOrUpdateMachine(machine, false); },
        ByteBuilder().header(0x0010C1B1).i32(1).u64(12).record(*machine).zeros(5));

    auto rack = std::make_shared<QVDataTypeInteractableInfo>();
    rack->ItemID = 20;
    rack->SelfType = QVType::StorageRackPizza_Pizza;
    rack->PushChildID(21);
    // This part writes one more 32-bit zero between its records and the closing zeros, unlike the
    // three parts above.
    expectFile<ArchiveCityDataStocks>(
        [&](ArchiveCityDataStocks& part) { part.AddNewStock(rack, false); },
        ByteBuilder().header(0x0010C1B2).i32(1).u64(20).record(*rack).i32(0).zeros(5));
}

// Slots are stored as pairs of slot number and box id under their shelf. Removing slot 2 of shelf
// 100 leaves slot 3 with box 9 and does not renumber it. Each shelf closes with its own five zeros
// before the five that end the file.
TEST_F(CityPartFilesTest, BoxShelves) {
    expectFile<ArchiveCityDataBoxShelf>(
        [](ArchiveCityDataBoxShelf& shelves) {
            shelves.AddBoxInShelf(100, 2, 7, false);
            shelves.AddBoxInShelf(100, 3, 9, false);
            shelves.AddBoxInShelf(200, 0, 11, false);
            shelves.TryToRemoveBoxFromShelf(100, 2, 0, false);
        },
        ByteBuilder()
            .header(0x1000CB3D)
            .i32(2)
            .u64(100)
            .i32(1)
            .i32(3)
            .u64(9)
            .zeros(5)
            .u64(200)
            .i32(1)
            .i32(0)
            .u64(11)
            .zeros(5)
            .zeros(5));
}

TEST_F(CityPartFilesTest, CompletedMenusAndCookingIngredients) {
    expectFile<ArchiveCityDataCompletedMenu>(
        [](ArchiveCityDataCompletedMenu& menus) {
            // Adding the same menu twice to slot 0 keeps two entries. Consuming one leaves a
            // single 1001 there and does not touch slot 1.
            menus.AddCompletedMenu(500, 0, QVMenuType::PizzaCheese, false);
            menus.AddCompletedMenu(500, 0, QVMenuType::PizzaCheese, false);
            menus.AddCompletedMenu(500, 1, QVMenuType::SideFrenchFries, false);
            menus.ConsumeCompletedMenuAmount(500, 0, QVMenuType::PizzaCheese, false);
        },
        ByteBuilder()
            .header(0x021100A3)
            .i32(1)
            .u64(500)
            .i32(2)
            .i32(0)
            .i32(1)
            .i32(1001)
            .zeros(5)
            .i32(1)
            .i32(1)
            .i32(2101)
            .zeros(5)
            .zeros(5));
    expectFile<ArchiveCityDataCookingIngredient>(
        [](ArchiveCityDataCookingIngredient& cooking) {
            // The setup passes no time, so the entry takes its start from the test clock and its
            // float begins at 0.
            EXPECT_TRUE(cooking.AddCookingIngredient(77, QVType::Ingredient_FrenchFries, 2, false));
        },
        ByteBuilder()
            .header(0x021200A4)
            .i32(1)
            .u64(77)
            .i32(1)
            .i32(10601)
            .i32(2)
            .time(citytest::kNow)
            .f32(0.0f)
            .zeros(5)
            .zeros(5));
}

TEST_F(CityPartFilesTest, MenuPrices) {
    expectFile<ArchiveCityDataMenuPrice>(
        [](ArchiveCityDataMenuPrice& prices) {
            // Acquiring PizzaCheese a second time adds no second entry, so the first table holds
            // two menus. DrinkCola is acquired but never priced, and so is missing from the price
            // table that follows.
            prices.AcquireMenu(QVMenuType::PizzaCheese, false);
            prices.AcquireMenu(QVMenuType::DrinkCola, false);
            prices.AcquireMenu(QVMenuType::PizzaCheese, false);
            // Of the prices 5, 7 and 6 the file keeps two: the last one, 6, and then the 7 that it
            // replaced. The energy is a running sum, 3 + 4 = 7.
            prices.SetPriceOf(QVMenuType::PizzaCheese, 5.0f, false);
            prices.SetPriceOf(QVMenuType::PizzaCheese, 7.0f, false);
            prices.SetPriceOf(QVMenuType::PizzaCheese, 6.0f, false);
            prices.AddPaidEnergyOf(QVMenuType::PizzaCheese, 3, false);
            prices.AddPaidEnergyOf(QVMenuType::PizzaCheese, 4, false);
        },
        ByteBuilder()
            .header(0x0010C127)
            .i32(2)
            .i32(1001)
            .i32(0)
            .i32(2001)
            .i32(0)
            .i32(1)
            .i32(1001)
            .f32(6.0f)
            .f32(7.0f)
            .i32(7)
            .zeros(5));
}

TEST_F(CityPartFilesTest, TableTrash) {
    expectFile<ArchiveCityDataTrashInTable>(
        [](ArchiveCityDataTrashInTable& trash) {
            // Table id and chair index are stored twice, once as the keys passed to SetTrashInfo
            // and once as fields of the record. The test sets both to the same values, since the
            // record's fields are written as they stand.
            auto data = std::make_shared<ArchiveCityDataTrashInTable::ArchiveCityDataTrashData>();
            data->TableID = 500;
            data->ChairIndex = 1;
            data->Trashes = {QVMenuType::PizzaCheese, QVMenuType::DrinkCola};
            data->CashTip = 1.5f;
            trash.SetTrashInfo(500, 1, data, false);
        },
        ByteBuilder()
            .header(0x0011BED4)
            .i32(1)
            .u64(500)
            .i32(1)
            .i32(1)
            .u64(500)
            .i32(1)
            .i32(2)
            .i32(1001)
            .i32(2001)
            .f32(1.5f)
            .zeros(3)
            .zeros(5));
}

// Handled order ids come first in the file and the waiting orders second, each grouped by serve
// table. The order is marked as handled but stays in the waiting table, so 1001 appears in both.
// The -1 and 0 values inside the record are fields that AddCustomerWaitingMenu was given no value
// for.
TEST_F(CityPartFilesTest, WaitingCustomerOrders) {
    expectFile<ArchiveCityDataCustomerWaitingMenu>(
        [](ArchiveCityDataCustomerWaitingMenu& waiting) {
            waiting.AddCustomerWaitingMenu(QVType::MenuServeTable_Front, 1001, 1002,
                                           DescriptorElement::QVCustomerType::Customer1, 12.5f, 1.0f, 2.0f,
                                           {QVMenuType::PizzaCheese, QVMenuType::DrinkCola}, false);
            waiting.MenuServeTable_AddHandledOrderID(QVType::MenuServeTable_Front, 1001,
                                                     DescriptorElement::QVCustomerOrderType::ForHere, false);
        },
        ByteBuilder()
            .header(0x023200A1)
            .i32(1)
            .i32(201)
            .i32(1)
            .u64(1001)
            .i32(201)
            .i32(1)
            .i32(201)
            .i32(1)
            .u64(1001)
            .i32(101)
            .i32(101)
            .u64(1002)
            .f32(12.5f)
            .f32(1.0f)
            .f32(2.0f)
            .i32(-1)
            .flag(false)
            .f32(0.0f)
            .f32(0.0f)
            .f32(0.0f)
            .u64(0)
            .i32(-1)
            .f32(0.0f)
            .i32(2)
            .i32(1001)
            .i32(2001)
            .i32(0)
            .zeros(5)
            .zeros(5));
}

TEST_F(CityPartFilesTest, QuestTasks) {
    // A part without a file already has a current task, so completing it succeeds before anything
    // has been loaded.
    expectFile<ArchiveCityDataTask>(
        [](ArchiveCityDataTask& tasks) { EXPECT_TRUE(tasks.SetCurrentTaskComplete(false)); },
        ByteBuilder().header(0x0010C021).i32(1).i32(1).i32(0).i32(0).i32(999999).zeros(3).zeros(5));
}

TEST_F(CityPartFilesTest, DayClockIs29Bytes) {
    ByteBuilder expected;
    expected.header(0x00127C32).i32(3).f32(75600.5f).flag(false).zeros(3);
    // The size is checked on the expected bytes themselves, so a mistake in the builder calls
    // stops the test before a part is compared.
    ASSERT_EQ(expected.get().size(), 29u);
    expectFile<ArchiveCityDataDayAndNight>(
        [](ArchiveCityDataDayAndNight& day) {
            day.SetCurrentDay(3, false);
            day.SetElapsedSeconds(75600.5f, false);
        },
        expected);
}

// The part ends with four zeros where many of the others end with five. The five zeros just before
// them close the single overpaid record.
TEST_F(CityPartFilesTest, DailyReportHasAFourWordTrailer) {
    expectFile<ArchiveCityDataDailyReport>(
        [](ArchiveCityDataDailyReport& report) {
            report.AddCustomerCount(false);
            report.AddCustomerCarCount(false);
            report.AddIncomeForSales(QVMenuType::PizzaCheese, 3.5f, false);
            report.AddIncomeForSales(QVMenuType::DrinkCola, 2.0f, false);
            report.AddExpenseForOrderedInventory(QVType::Ingredient_Dough, 10.0f, false);
            // The hiring cost of 99 shows up neither in the total of 10 nor in the file. The
            // ordered dough makes up the whole expense.
            report.AddExpenseForHireStaff(Staff::Cashier1, 99.0f, false);
            report.AddChangeOverpaidInfo({QVMenuType::PizzaCheese},
                                         DescriptorElement::QVCustomerType::Customer1, 0.5f, false);
            EXPECT_FLOAT_EQ(report.GetTotalIncome(), 5.5f);
            EXPECT_FLOAT_EQ(report.GetTotalExpense(), 10.0f);
        },
        ByteBuilder()
            .header(0x00223C34)
            .i32(1)
            .i32(1)
            .i32(2)
            .i32(1001)
            .f32(3.5f)
            .i32(2001)
            .f32(2.0f)
            .i32(1)
            .i32(10101)
            .f32(10.0f)
            .i32(0)
            .i32(0)
            .i32(0)
            .i32(0)
            .i32(0)
            .i32(1)
            .i32(1)
            .i32(1001)
            .i32(101)
            .f32(0.5f)
            .zeros(5)
            .zeros(4));
}

TEST_F(CityPartFilesTest, Staff) {
    // The staff part takes the day and time of a temporary hire from the running store, so the
    // fake store has to exist before the setup runs. Its day 2 and 36000 seconds reappear in the
    // chef's record.
    citytest::FakeStore store;
    store.day = 2;
    store.seconds = 36000.0f;
    ArchiveCityDataGlobal global;
    global.Counter_SetOpened(QVType::Counter_FrontDesk1, false);
    ArchiveCityDataStockMachine machines;
    expectFile<ArchiveCityDataStaff>(
        [&](ArchiveCityDataStaff& staff) {
            // Hiring looks for a free workplace in these two parts, so they must be set first. The
            // cashier gets the open counter, stored as 101 with 11. The chef finds no machine,
            // which leaves the last table empty. The part that reads the file back gets no such
            // call, so loading must work without them.
            staff._SetCityParts(&global, &machines);
            staff.HireStaffPermanantly(Staff::Cashier1, false);
            staff.HireStaffTemporarily(Staff::Chef1, true, false);
        },
        ByteBuilder()
            .header(0x000200A1)
            .i32(2)
            .i32(101)
            .i32(101)
            .i32(0)
            .f32(0.0f)
            .f32(0.0f)
            .i32(1)
            .zeros(5)
            .i32(201)
            .i32(102)
            .i32(2)
            .f32(36000.0f)
            .f32(21600.0f)
            .i32(1)
            .zeros(5)
            .i32(1)
            .i32(201)
            .i32(1)
            .i32(1)
            .i32(201)
            .i32(1)
            .i32(1)
            .i32(101)
            .i32(11)
            .i32(0)
            .zeros(5));
}

TEST_F(CityPartFilesTest, ExpansionPacksTipBoxesAndDeliveries) {
    expectFile<ArchiveCityDataExpansionPack>(
        [](ArchiveCityDataExpansionPack& packs) {
            // Buying the same pack again leaves one entry in the file.
            packs.PurchaseExpansionPack(DescriptorElement::QVOrderAppServiceType::StaffPack, false);
            packs.PurchaseExpansionPack(DescriptorElement::QVOrderAppServiceType::StaffPack, false);
        },
        ByteBuilder().header(0x000200BF).i32(1).i32(201).i32(0).zeros(3));

    expectFile<ArchiveCityDataTipBox>(
        [](ArchiveCityDataTipBox& tips) {
            // Tips add up per counter, 1.5 + 2.25 = 3.75. Until they are collected, the two
            // collection fields stay at -1 and 0.
            tips.AddTip(QVType::Counter_FrontDesk1, 1.5f, false);
            tips.AddTip(QVType::Counter_FrontDesk1, 2.25f, false);
            // Collecting at a counter without tips creates no entry, so the file lists two
            // counters and not three. At the drive-through counter collecting sets the tip to 0
            // and stores the 2 and 100 passed in.
            tips.ResetTipAsCollected(QVType::Counter_FrontDesk2, true, 5, 1.0f, false);
            tips.AddTip(QVType::Counter_DriveThru1, 1.0f, false);
            tips.ResetTipAsCollected(QVType::Counter_DriveThru1, true, 2, 100.0f, false);
        },
        ByteBuilder()
            .header(0x000200A1)
            .i32(2)
            .i32(11)
            .i32(1)
            .f32(3.75f)
            .i32(-1)
            .f32(0.0f)
            .zeros(5)
            .i32(31)
            .i32(1)
            .f32(0.0f)
            .i32(2)
            .f32(100.0f)
            .zeros(5)
            .zeros(5));

    auto item = std::make_shared<QVDataTypeDeliveryOrderInfo>();
    item->OrderID = 9;
    item->OrderedFrontRecipes = {QVMenuType::PizzaCheese};
    item->DeliveryFee = 1.5f;
    BinaryWriter itemBytes;
    // The item is serialized before it is added, so AddItem must not alter it. In the file it
    // follows the count directly, without the separate id key that the records in PlacedRecords
    // have.
    item->_OnSave(itemBytes);
    expectFile<ArchiveCityDataDeliveryItems>(
        [&](ArchiveCityDataDeliveryItems& items) { items.AddItem(item, false); },
        ByteBuilder().header(0x00204E52).i32(1).bytes(itemBytes.bytes()).zeros(5));
}

} // namespace
