/*
 * Feeds the save classes well-formed files whose numbers are extreme: NaN, infinities, the ends of
 * the int32 range and values just past a limit. Each test spells the file with ByteBuilder, loads
 * it through the fixture's helper and checks what the getters return. The counter tests then add
 * one more, to show that a value loaded at its limit stays there. The layouts are written out by
 * hand, so a change to a record's fields must be repeated here.
 */
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveFields.h"
#include "game/archive/ArchiveItems.h"
#include "game/archive/ArchiveStatus.h"
#include "tests/game/archive/CityTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace game;
using citytest::ByteBuilder;
using citytest::Bytes;
using Staff = DescriptorElement::QVStaffType;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// Values a well-formed file may hold: they load, and each must come out in the range the game computes in.
class HostileValuesTest : public citytest::CityTest {
protected:
    // Each call overwrites the same file, so a test can load many cases in turn. The assertion
    // ends this helper and not the calling test, which goes on to its own checks with the part as
    // the failed load left it.
    template <typename Part> void load(Part& part, const Bytes& bytes) {
        const std::string path = pathOf("part");
        writeFile(path, bytes);
        ASSERT_TRUE(part.Load(path)) << "the file is well formed";
    }
    // Makes 29 bytes: the 8-byte header, day, seconds, one flag byte and three zero words. The
    // value return copies the bytes out before the temporary builder is destroyed.
    static Bytes dayClock(std::int32_t day, float seconds) {
        return ByteBuilder()
            .header(ArchiveCityDataDayAndNight::Signature)
            .i32(day)
            .f32(seconds)
            .flag(false)
            .zeros(3)
            .get();
    }
};

} // namespace

TEST_F(HostileValuesTest, AClockOutsideTheDayLoadsAsTheStartOfTheBusinessDay) {
    const float start = ArchiveCityDataDayAndNight::DefaultStartSeconds;
    // Both ends of the day, 0 and 86400, are kept. A value outside is replaced and not clamped to
    // the nearer end, so 86400.5 loads as the start of business and not as 86400.
    const struct {
        float saved;
        float loaded;
    } cases[] = {
        {kNaN, start},  {kInf, start},     {-kInf, start}, {-1e30f, start},      {3e38f, start},
        {-0.5f, start}, {86400.5f, start}, {0.0f, 0.0f},   {75600.0f, 75600.0f}, {86400.0f, 86400.0f},
    };
    for (const auto& c : cases) {
        ArchiveCityDataDayAndNight part;
        load(part, dayClock(3, c.saved));
        // NaN compares unequal to everything, itself included, so a NaN that got through the load
        // would fail here.
        EXPECT_EQ(part.GetElapsedSeconds(), c.loaded) << c.saved;
        // A bad second must not disturb the day saved beside it.
        EXPECT_EQ(part.GetCurrentDay(), 3) << c.saved;
        ASSERT_TRUE(part.Save());
        ArchiveCityDataDayAndNight again;
        load(again, readFile(pathOf("part")));
        EXPECT_EQ(again.GetElapsedSeconds(), c.loaded) << "written back in range: " << c.saved;
    }
}

TEST_F(HostileValuesTest, TheDayIsBoundedAndCountingOnNeverWraps) {
    // The cases and the checks below compute max + 1, so MaxDay has to stay below the int32
    // maximum.
    const std::int32_t max = ArchiveCityDataDayAndNight::MaxDay;
    const struct {
        std::int32_t saved;
        std::int32_t loaded;
    } cases[] = {{kIntMax, max}, {max + 1, max}, {max, max}, {kIntMin, 1}, {-5, 1}, {0, 1}, {1, 1}, {40, 40}};
    for (const auto& c : cases) {
        ArchiveCityDataDayAndNight part;
        load(part, dayClock(c.saved, 32400.0f));
        EXPECT_EQ(part.GetCurrentDay(), c.loaded) << c.saved;
        // Asks for the day after the loaded one. From 40 that gives 41; from MaxDay the setter is
        // handed MaxDay + 1 and has to stay at MaxDay.
        part.SetCurrentDay(part.GetCurrentDay() + 1, false);
        EXPECT_EQ(part.GetCurrentDay(), std::min(c.loaded + 1, max)) << c.saved;
    }
}

TEST_F(HostileValuesTest, CountsTheDayAddsToStopBelowTheTopOfTheirRange) {
    // Two values above the range and two below it. The upper pair loads as MaxCount and the
    // negative pair as 0.
    for (const std::int32_t saved : {kIntMax, kIntMin, -1, ArchiveFields::MaxCount + 1}) {
        // The two counts, then seven empty lists, no overpaid change and the trailer.
        ByteBuilder bytes;
        bytes.header(ArchiveCityDataDailyReport::Signature).i32(saved).i32(saved).zeros(8 + 4);
        ArchiveCityDataDailyReport part;
        load(part, bytes.get());
        const int expected = saved < 0 ? 0 : ArchiveFields::MaxCount;
        EXPECT_EQ(part.GetCustomerCount(), expected) << saved;
        EXPECT_EQ(part.GetCustomerCarCount(), expected) << saved;
        // One more customer and car show both ends: a count that loaded as 0 becomes 1, and one at
        // MaxCount stays put.
        part.AddCustomerCount(false);
        part.AddCustomerCarCount(false);
        EXPECT_EQ(part.GetCustomerCount(), saved < 0 ? 1 : ArchiveFields::MaxCount)
            << "no wrap from " << saved;
        EXPECT_EQ(part.GetCustomerCarCount(), saved < 0 ? 1 : ArchiveFields::MaxCount) << saved;
    }
}

TEST_F(HostileValuesTest, AStaffStartOutsideTheDayReadsAsMidnight) {
    for (const float saved : {kNaN, kInf, -kInf, -1e30f, 3e38f, -1.0f}) {
        // One cashier hired for a while from day 2, then two empty tables and two empty lists.
        ByteBuilder bytes;
        // The record starts with 101, 102, the start day 2, the start second under test and 600.
        bytes.header(ArchiveCityDataStaff::Signature).i32(1).i32(101).i32(102).i32(2).f32(saved).f32(600.0f);
        // The first six zero words finish the staff record; the last four are the empty tables and
        // lists.
        bytes.i32(0).zeros(5).zeros(4);
        ArchiveCityDataStaff part;
        load(part, bytes.get());
        EXPECT_EQ(part.GetHiredStartSeconds(Staff::Cashier1), 0.0f) << saved;
        // Finding day 2 shows that the entry was read, so the 0 above comes from the bad second
        // and not from a missing record.
        EXPECT_EQ(part.GetHiredStartDay(Staff::Cashier1), 2) << saved;
    }
}

TEST_F(HostileValuesTest, NoSavedFloatLoadsUndefinedOrInfinite) {
    for (const float saved : {kNaN, kInf, -kInf}) {
        // A tip box at the first front desk: level, amount, the day and second of its last free collection.
        ByteBuilder bytes;
        // The bad value goes into both floats of the record, the amount and the second of
        // collection. The load still has to succeed, and the amount then reads as an empty box.
        bytes.header(ArchiveCityDataTipBox::Signature)
            .i32(1)
            .i32(11)
            .i32(1)
            .f32(saved)
            .i32(1)
            .f32(saved)
            .zeros(5);
        ArchiveCityDataTipBox part;
        load(part, bytes.get());
        EXPECT_EQ(part.GetTip(QVInteractableType::QVType::Counter_FrontDesk1), 0.0f) << saved;
    }
}

// Counts the player adds to (gems, energy, video tickets, speed-ups) load bounded, so adding to one never
// wraps; a negative one reads as none.
TEST_F(HostileValuesTest, ThePlayersCountsLoadBelowTheTopOfTheirRange) {
    const std::int32_t max = ArchiveFields::MaxCount;
    const struct {
        std::int32_t saved;
        std::int32_t loaded;
    } cases[] = {{kIntMax, max}, {max + 1, max}, {max, max}, {kIntMin, 0}, {-1, 0}, {0, 0}, {25, 25}};
    for (const auto& c : cases) {
        // ByteBuilder has no call for a double, so the money is encoded separately and appended as
        // bytes.
        BinaryWriter money;
        money.writeDouble(100.0);
        ByteBuilder bytes;
        // The parentheses matter: Bytes(9, 0) is nine zero bytes, while braces would make a list
        // of the two values 9 and 0.
        bytes.header(ArchiveItems::Signature).bytes(Bytes(9, 0)).bytes(money.bytes());
        // All four counts get the same saved value, so one row of the table checks the bound on
        // each of them.
        bytes.i32(c.saved).i32(c.saved).i32(c.saved).i32(c.saved).zeros(5);
        ArchiveItems items;
        load(items, bytes.get());
        EXPECT_EQ(items.GetGem(), c.loaded) << c.saved;
        EXPECT_EQ(items.GetEnergy(), c.loaded) << c.saved;
        EXPECT_EQ(items.GetVideoTicket(), c.loaded) << c.saved;
        EXPECT_EQ(items.GetItemSpeedUpCount(), c.loaded) << c.saved;
        EXPECT_EQ(items.CanUseItemSpeedUp(), c.loaded > 0) << c.saved;
        // The setters are given the loaded count plus one, which is MaxCount + 1 when the count is
        // full, so they must apply the upper bound as well as the load.
        items.SetGem(items.GetGem() + 1);
        items.SetEnergy(items.GetEnergy() + 1);
        EXPECT_EQ(items.GetGem(), std::min(c.loaded + 1, max)) << "no wrap from " << c.saved;
        EXPECT_EQ(items.GetEnergy(), std::min(c.loaded + 1, max)) << c.saved;
    }
}

// The hire counters of the staff and the level failure counts load bounded the same way and count on
// without wrapping.
TEST_F(HostileValuesTest, HireAndFailureCountersLoadBelowTheTopOfTheirRange) {
    const std::int32_t max = ArchiveFields::MaxCount;
    const struct {
        std::int32_t saved;
        std::int32_t loaded;
    } cases[] = {{kIntMax, max}, {max + 1, max}, {max, max}, {kIntMin, 0}, {-1, 0}, {3, 3}};
    // Declared outside the loop so that a store is registered during each hire below.
    citytest::FakeStore store;
    for (const auto& c : cases) {
        // No staff, one free and one total temporary hire count for the first cashier, no workplaces.
        ByteBuilder staffBytes;
        staffBytes.header(ArchiveCityDataStaff::Signature).i32(0);
        // Each table is a count of one, then the staff type as key and the saved counter as value.
        staffBytes.i32(1).i32(static_cast<std::int32_t>(Staff::Cashier1)).i32(c.saved);
        staffBytes.i32(1).i32(static_cast<std::int32_t>(Staff::Cashier1)).i32(c.saved).zeros(2);
        ArchiveCityDataStaff staff;
        load(staff, staffBytes.get());
        EXPECT_EQ(staff.GetTemporaryHireFreeCount(Staff::Cashier1), c.loaded) << c.saved;
        EXPECT_EQ(staff.GetTemporaryHireTotalCount(Staff::Cashier1), c.loaded) << c.saved;
        // This one hire raises both counters, so a saved 3 becomes 4 in each and a full counter
        // stays at MaxCount.
        staff.HireStaffTemporarily(Staff::Cashier1, true, false);
        EXPECT_EQ(staff.GetTemporaryHireFreeCount(Staff::Cashier1), std::min(c.loaded + 1, max))
            << "no wrap from " << c.saved;
        EXPECT_EQ(staff.GetTemporaryHireTotalCount(Staff::Cashier1), std::min(c.loaded + 1, max)) << c.saved;

        // Level 4 failed `saved` times, the first city, no checkout count.
        ByteBuilder statusBytes;
        statusBytes.header(ArchiveStatus::Signature).i32(1).i32(4).i32(c.saved).i32(1).i32(0);
        ArchiveStatus status;
        load(status, statusBytes.get());
        EXPECT_EQ(status.GetLevelFailCount(4), c.loaded) << c.saved;
        // The call returns the count after adding, so a negative saved value, loaded as 0, gives
        // 1.
        EXPECT_EQ(status.AddLevelFailCount(4), std::min(c.loaded + 1, max)) << "no wrap from " << c.saved;
    }
}
