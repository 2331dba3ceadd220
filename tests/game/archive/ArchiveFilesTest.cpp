/*
 * Checks the save archives byte by byte: each state set through an archive's own methods must
 * produce an exact hand-written fixture, and that fixture must load back to the same state. Most
 * tests hand a setup callback, the fixture and a verify callback to checkFile, which saves,
 * compares, reloads, saves again and then tries shortened copies of the file. The other tests
 * write their own bytes, or use an archive in memory, to pin down clamping, refused headers,
 * refill arithmetic and values for absent entries. Dates can be compared exactly because SetUp
 * fixes the shared ArchiveClock at one instant before any archive exists.
 */
#include "game/archive/ArchiveAppInfo.h"
#include "game/archive/ArchiveBoosterStatus.h"
#include "game/archive/ArchiveCharacters.h"
#include "game/archive/ArchiveEquipments.h"
#include "game/archive/ArchiveItems.h"
#include "game/archive/ArchiveLevelClearStatus.h"
#include "game/archive/ArchiveLevelLog.h"
#include "game/archive/ArchiveLifeHeart.h"
#include "game/archive/ArchiveMapStatus.h"
#include "game/archive/ArchiveNotification.h"
#include "game/archive/ArchiveOption.h"
#include "game/archive/ArchiveRVStatus.h"
#include "game/archive/ArchiveSpecialMission.h"
#include "game/archive/ArchiveStatus.h"
#include "game/archive/ArchiveTutorial.h"
#include "game/archive/ArchiveUnlockStatus.h"
#include "game/framework/archivebase/ArchiveClock.h"
#include "tests/support/SaveFileTesting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

using namespace game;
using testing_support::Bytes;
using testing_support::hexBytes;
using City = DescriptorElement::QVCityType;

namespace {

// 2026-01-01T09:00:00Z, the instant every test runs at; as saved: ticks with the UTC bit.
const engine::DateTime kNow = engine::DateTime::fromParts(2026, 1, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc);
// Little-endian, so the last byte is the highest: the value is 0x48DE491424DFA800, made of the UTC
// bit 0x4000000000000000 and the ticks 0x08DE491424DFA800. It has to change together with kNow.
constexpr const char* kNowHex = "00A8DF241449DE48";

// Serializes into memory instead of a file, so two archives can be compared without touching the
// save folder. Only what Save writes takes part: a member that is not saved can differ unnoticed.
template <typename A> Bytes bytesOf(A& archive) {
    BinaryWriter w;
    archive.Save(w);
    return w.bytes();
}

// Compares against a new instance after Cleanup, through the saved bytes. Archives whose cleared
// state holds a clock time, such as the option's installation date, match only because the clock
// stands still between the two.
template <typename A> bool sameAsCleared(A& archive) {
    A cleared;
    cleared.Cleanup();
    return bytesOf(archive) == bytesOf(cleared);
}

class ArchiveFilesTest : public testing_support::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // Has to be in place before a test creates or loads an archive, since several dates in the
        // fixtures are never set by the test and come from this source.
        ArchiveClock::SetSource([] { return kNow; });
    }
    void TearDown() override {
        // The clock is shared by the whole process, so the fixed source is taken out again before
        // the next test.
        ArchiveClock::SetSource({});
        SaveFolderTest::TearDown();
    }

    // Saves the state, compares it with the fixture, reads the fixture back and cuts it at every offset.
    template <typename A, typename Setup, typename Verify>
    void checkFile(Setup setup, const Bytes& fixture, std::size_t lastReadEnd, Verify verify,
                   std::size_t headerEnd = 8) {
        const std::string path = pathOf("file");
        A written;
        // The result is ignored because the file does not exist yet. The call still matters: it
        // gives the first-run state that setup builds on, and it is the one place where this
        // archive is given the path that Save() without arguments later writes to.
        written.Load(path);
        setup(written);
        // A failed ASSERT leaves checkFile only, not the test that called it, so statements after
        // the call still run.
        ASSERT_TRUE(written.Save());
        EXPECT_EQ(readFile(path), fixture);

        A read;
        ASSERT_TRUE(read.Load(path));
        verify(read);
        // Saving the loaded archive again covers the fields that verify does not look at: a value
        // dropped or changed on load shows up as a different byte.
        EXPECT_EQ(bytesOf(read), fixture);

        // lastReadEnd is the offset where the reserved words begin, for example 27 of 47 bytes for
        // the app info. headerEnd is the end of the signature and version, 8 bytes, or 4 for the
        // map status, which has no version. The empty last callback adds no check of its own per
        // cut.
        testing_support::expectCutsFailAndKeepWhatWasRead<A>(
            path, fixture, lastReadEnd, headerEnd, [](A& a) { return sameAsCleared(a); },
            [](A&, std::size_t) {});
    }
};

// Joins the parts so that kNowHex can stand between literals, which a raw string does not allow.
// The offset notes in such lists are C++ comments, whereas in the raw-string fixtures the notes
// after # are part of the text that hexBytes has to skip.
std::string hex(std::initializer_list<const char*> parts) {
    std::string all;
    for (const char* p : parts)
        all += std::string(p) + " ";
    return all;
}

} // namespace

TEST_F(ArchiveFilesTest, AppInfo) {
    // Numbers are little-endian, so 0000C03F is 0x3FC00000, or 1.5f. A string is its length and
    // then its characters: 05 and five bytes, which puts the next field at 20 + 1 + 5 = 26.
    const Bytes fixture = hexBytes(hex({
        "11991010 01000000",                            // 0 signature, 4 version
        kNowHex,                                        // 8 InstallDate
        "0000C03F",                                     // 16 TotalSecondsSinceAppInstall 1.5
        "05 312E322E33",                                // 20 AppVersion "1.2.3"
        "01",                                           // 26 IsDefaultDataProvided
        "00000000 00000000 00000000 00000000 00000000", // 27 reserved1-5
    }));
    checkFile<ArchiveAppInfo>(
        [](ArchiveAppInfo& a) {
            a.TotalSecondsSinceAppInstall = 1.5f;
            a.AppVersion = "1.2.3";
            a.IsDefaultDataProvided = true;
        },
        fixture, 27,
        [](ArchiveAppInfo& a) {
            // The setup never assigns this date; it comes from the fixed clock.
            EXPECT_EQ(a.InstallDate, kNow);
            EXPECT_EQ(a.AppVersion, "1.2.3");
            EXPECT_TRUE(a.IsDefaultDataProvided);
        });
}

TEST_F(ArchiveFilesTest, ItemsFirstRunIs61Bytes) {
    // Money is a float in the interface but takes eight bytes on file: 0x4059000000000000 is 100.0
    // as a double. The size adds up as 8 header + 9 flags + 8 money + 4 * 4 counts + 20 reserved =
    // 61.
    const Bytes fixture = hexBytes(R"(
        DB343F42 01000000            # 0 signature, 4 version
        00 00 00 00 00 00 00 00 00   # 8 nine reserved flags
        0000000000005940             # 17 money 100.0 as a double
        00000000                     # 25 gems
        14000000                     # 29 energy 20
        00000000                     # 33 video tickets
        01000000                     # 37 speed-up items
        00000000 00000000 00000000 00000000 00000000 # 41 reserved
    )");
    ASSERT_EQ(fixture.size(), 61u);
    checkFile<ArchiveItems>(
        [](ArchiveItems& a) {
            a.SetMoney(100.0f);
            a.SetEnergy(20);
            a.SetItemSpeedUpCount(1);
        },
        fixture, 41,
        [](ArchiveItems& a) {
            EXPECT_EQ(a.GetMoney(), 100.0f);
            EXPECT_EQ(a.GetEnergy(), 20);
            EXPECT_TRUE(a.CanUseItemSpeedUp());
        });
}

// Writes the file by hand because the setters would clamp the negative values before they reached
// it.
TEST_F(ArchiveFilesTest, ItemsClampOnLoadAndInSetters) {
    struct Case {
        double stored;
        float loaded;
    };
    // 12.25 is exact both as a float and as a double, so the narrowing on load loses nothing and
    // EXPECT_EQ can be used.
    for (const Case& c : {Case{-5.0, 0.0f}, Case{12.25, 12.25f}}) {
        BinaryWriter w;
        w.writeInt32(ArchiveItems::Signature);
        w.writeInt32(1);
        for (int i = 0; i < 9; ++i)
            w.writeBool(i == 3); // reserved flags are read and ignored
        w.writeDouble(c.stored);
        // In file order: gems -1, energy -2 and video tickets -3, which load as 0, then 4 speed-up
        // items, which stay as they are.
        for (int v : {-1, -2, -3, 4})
            w.writeInt32(v);
        // The file stops at offset 41, before the reserved words, and Load still succeeds: those
        // words are not needed for a complete read.
        writeFile(pathOf("vexdata_it"), w.bytes());
        ArchiveItems a;
        ASSERT_TRUE(a.Load(pathOf("vexdata_it")));
        EXPECT_EQ(a.GetMoney(), c.loaded);
        EXPECT_EQ(a.GetGem(), 0);
        EXPECT_EQ(a.GetEnergy(), 0);
        EXPECT_EQ(a.GetVideoTicket(), 0);
        EXPECT_EQ(a.GetItemSpeedUpCount(), 4);
    }
    ArchiveItems a;
    a.SetEnergy(-3);
    EXPECT_EQ(a.GetEnergy(), 0);
}

TEST_F(ArchiveFilesTest, Option) {
    const Bytes fixture = hexBytes(hex({
        "3E3FC51D 01000000",                            // 0 signature, 4 version
        "01 00 01",                                     // 8 sfx, music, vibration
        "0000003F",                                     // 11 sensitivity 0.5
        "01000000",                                     // 15 quality level 1
        kNowHex,                                        // 19 first installation date
        "00 01",                                        // 27 hand trail, 28 quality overridden
        "00000000 00000000 00000000 00000000 00000000", // 29 reserved
    }));
    ASSERT_EQ(fixture.size(), 49u);
    // Sound effects and vibration on and the hand trail off are not set here. They are the
    // first-run values, so the fixture fixes those defaults as well.
    checkFile<ArchiveOption>(
        [](ArchiveOption& a) {
            a.SetMusic(false);
            a.SetSensitivity(0.5f);
            a.SetQualityLevelIndex(1);
            a.SetQualityLevelOverriden(true);
        },
        fixture, 29,
        [](ArchiveOption& a) {
            EXPECT_FALSE(a.GetMusic());
            EXPECT_EQ(a.GetSensitivity(), 0.5f);
            EXPECT_EQ(a.GetQualityLevelIndex(), 1);
            EXPECT_TRUE(a.GetQualityLevelOverriden());
        });
    // Values above the range are pulled down to its top: sensitivity ends at 1.0 and the quality
    // index at 2.
    ArchiveOption clamped;
    clamped.SetSensitivity(2.0f);
    clamped.SetQualityLevelIndex(7);
    EXPECT_EQ(clamped.GetSensitivity(), 1.0f);
    EXPECT_EQ(clamped.GetQualityLevelIndex(), 2);
}

TEST_F(ArchiveFilesTest, ACutOptionFileKeepsTheFieldsBeforeTheCut) {
    const Bytes fixture = hexBytes(R"(
        3E3FC51D 01000000   # 0 signature, 4 version
        00 00 00            # 8 sfx, music, vibration off
        0000803E            # 11 sensitivity 0.25
        02000000            # 15 quality level 2
        0040FA2C1D59DD48    # 19 first installation date, not the clock's now
        01 01               # 27 hand trail, 28 quality overridden
    )");
    // Must differ from kNow, which is what the cleared date holds; otherwise a date that was read
    // could not be told from one that was not.
    const engine::DateTime installed =
        engine::DateTime::fromParts(2025, 3, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    // Expected values per cut, where cut is the number of bytes kept. With 9 bytes only sfx
    // (offset 8) is read. With 13, sensitivity has two of its four bytes and stays at 0.5. With 27
    // the date is just complete, and with 28 the hand trail is read too.
    struct Case {
        std::size_t cut;
        bool sfx, music;
        float sensitivity;
        int quality;
        bool dateRead, handTrail;
    };
    // A field cut in half keeps its cleared value (sound on, sensitivity 0.5), not a zero.
    const Case cases[] = {
        {9, false, true, 0.5f, 0, false, false},
        {13, false, false, 0.5f, 0, false, false},
        {27, false, false, 0.25f, 2, true, false},
        {28, false, false, 0.25f, 2, true, true},
    };
    const std::string path = pathOf("vexdata_op");
    for (const Case& c : cases) {
        writeFile(path, Bytes(fixture.begin(), fixture.begin() + static_cast<std::ptrdiff_t>(c.cut)));
        ArchiveOption a;
        // Load reports the failure but does not undo what it has read so far, which the checks
        // below depend on.
        EXPECT_FALSE(a.Load(path)) << c.cut;
        EXPECT_EQ(a.GetSfx(), c.sfx) << c.cut;
        EXPECT_EQ(a.GetMusic(), c.music) << c.cut;
        // Vibration is the byte at offset 10, so at least 11 bytes are needed to read the stored
        // "off". Of the cuts used, only 9 leaves it at its cleared "on".
        EXPECT_TRUE(a.GetVibration() == (c.cut <= 10)) << c.cut;
        EXPECT_EQ(a.GetSensitivity(), c.sensitivity) << c.cut;
        EXPECT_EQ(a.GetQualityLevelIndex(), c.quality) << c.cut;
        EXPECT_EQ(a.GetFirstInstallationDate(), c.dateRead ? installed : kNow) << c.cut;
        EXPECT_EQ(a.GetShowHandTrailOnPlaying(), c.handTrail) << c.cut;
        // This flag is at offset 28 and would need 29 bytes, one more than the longest cut, so the
        // stored 01 is never reached.
        EXPECT_FALSE(a.GetQualityLevelOverriden()) << c.cut;
    }
}

TEST_F(ArchiveFilesTest, StatusWithEntries) {
    const Bytes fixture = hexBytes(R"(
        F332DE32 01000000            # 0 signature, 4 version
        02000000                     # 8 two fail counts
        03000000 02000000            # 12 level 3: 2
        01000000 01000000            # 20 level 1: 1
        65000000                     # 28 CurrentCity 101
        07000000                     # 32 TotalCheckoutCount 7
        00000000 00000000 00000000 00000000 # 36 reserved2-5
    )");
    // Entries are saved in the order they were first added, not sorted by level: level 3 comes
    // before level 1 in the fixture. CurrentCity is not set here, so 101 (0x65) is its first-run
    // value.
    checkFile<ArchiveStatus>(
        [](ArchiveStatus& a) {
            a.AddLevelFailCount(3);
            // The return value is the count after the addition.
            EXPECT_EQ(a.AddLevelFailCount(3), 2);
            a.AddLevelFailCount(1);
            a.TotalCheckoutCount = 7;
        },
        fixture, 36,
        [](ArchiveStatus& a) {
            EXPECT_EQ(a.GetLevelFailCount(3), 2);
            // A level without an entry reads as 0.
            EXPECT_EQ(a.GetLevelFailCount(9), 0);
            EXPECT_EQ(a.TotalCheckoutCount, 7);
        });
}

TEST_F(ArchiveFilesTest, StatusStoredCityZeroBecomesCity1) {
    // After the header come an empty fail-count table, city 0 and checkout count 5. The 5 is there
    // to show that replacing the city does not disturb the field after it.
    writeFile(pathOf("vexdata_s"), hexBytes("F332DE32 01000000 00000000 00000000 05000000"));
    ArchiveStatus a;
    ASSERT_TRUE(a.Load(pathOf("vexdata_s")));
    EXPECT_EQ(a.CurrentCity, City::City1);
    EXPECT_EQ(a.TotalCheckoutCount, 5);
}

TEST_F(ArchiveFilesTest, RVStatus) {
    // One hour is 3600 * 10,000,000 = 36,000,000,000 ticks, or 0x861C46800, which is the
    // difference between the first date and kNowHex. The other two dates are not set by the test
    // and come from the clock.
    const Bytes fixture = hexBytes(hex({
        "3755BB10 01000000",
        "0010A4861C49DE48", // 8 gold pack: now + 60 minutes
        kNowHex,            // 16 coin pack
        kNowHex,            // 24 daily reset
        "00000000 00000000 00000000 00000000 00000000",
    }));
    ASSERT_EQ(fixture.size(), 52u);
    checkFile<ArchiveRVStatus>(
        [](ArchiveRVStatus& a) { a.NextRewardGoldInShop = kNow.addSeconds(3600); }, fixture, 32,
        [](ArchiveRVStatus& a) { EXPECT_EQ(a.NextRewardGoldInShop, kNow.addSeconds(3600)); });
}

TEST_F(ArchiveFilesTest, Tutorial) {
    const Bytes fixture = hexBytes(R"(
        21EF1032 01000000            # 0 signature, 4 version
        01000000 00000000 01000000   # 8 level counts: level 0 shown once
        01000000 04 332D3132 02000000 # 20 CTA counts: "3-12" shown twice
        01000000 41010000 02000000   # 33 identifier counts: 321 shown twice
        00000000 00000000 00000000 00000000 00000000 # 45 reserved
    )");
    // Two integers, such as 3 and 12, are joined into the text key "3-12", while a single
    // identifier such as 321 is an integer key in a table of its own. Adding 1 twice gives the
    // stored 2.
    checkFile<ArchiveTutorial>(
        [](ArchiveTutorial& a) {
            a.AddTutorialLevelShownCount(0, 1, false);
            a.AddTutorialShowCountForTutorialID(3, 12, 2, false);
            a.AddTutorialShowCountForTutorialID(321, 1, true);
            a.AddTutorialShowCountForTutorialID(321, 1, true);
        },
        fixture, 45,
        [](ArchiveTutorial& a) {
            EXPECT_EQ(a.GetTutorialShowCountForTutorialID(321), 2);
            EXPECT_EQ(a.GetTutorialShowCountForTutorialID(3, 12), 2);
            EXPECT_EQ(a.GetTutorialLevelShownCount(0), 1);
        });
    EXPECT_EQ(ArchiveTutorial::_ToKeyForTwoInt(0, 5), "0-5");
    // The parts are joined with a plain hyphen, so a negative first number keeps its sign in front
    // of it.
    EXPECT_EQ(ArchiveTutorial::_ToKeyForTwoInt(-1, 2), "-1-2");
}

TEST_F(ArchiveFilesTest, MapStatusHasNoVersionWord) {
    const Bytes fixture = hexBytes(hex({
        "9E763F24", // 0 signature, no version
        kNowHex,    // 4 last active time
        "00000000 00000000 00000000 00000000",
    }));
    ASSERT_EQ(fixture.size(), 28u);
    // The header is the signature alone, hence 4 as the last argument. The time then fills offsets
    // 4 to 12, where the reserved words begin.
    checkFile<ArchiveMapStatus>([](ArchiveMapStatus& a) { a.SaveLastActiveTimeToNow(); }, fixture, 12,
                                [](ArchiveMapStatus& a) { EXPECT_EQ(a.GetLastActiveTime(), kNow); }, 4);
    // A new archive holds a last active time 36500 days ahead of the clock. The elapsed time is
    // then reported as 0 and not as a negative number, so a player without a recorded time gets no
    // time away.
    ArchiveMapStatus cleared;
    EXPECT_EQ(cleared.GetElapsedSecondsFromLastActiveTime(), 0.0);
    EXPECT_EQ(cleared.GetLastActiveTime(), kNow.addDays(36500));
}

TEST_F(ArchiveFilesTest, BoosterStatus) {
    using S = DescriptorElement::QVSpecialItemType;
    const Bytes fixture = hexBytes(R"(
        C5B1A242 01000000            # 0 signature, 4 version
        01000000 65000000 01         # 8 unlocked: 101 true
        01000000 66000000 03000000   # 17 counts: 102 x3
        67000000                     # 29 pending popup 103
        00000000 00000000 00000000 00000000 00000000 # 33 reserved floats
    )");
    checkFile<ArchiveBoosterStatus>(
        [](ArchiveBoosterStatus& a) {
            a.UnlockSpecialItem(S::MoveVehicleByCrane);
            EXPECT_EQ(a.AddSpecialItemCount(S::EmptyValetSpace, 3), 3);
            // None is not a countable item: the call returns 0 and adds no entry, which is why the
            // fixture's count table holds item 102 alone.
            EXPECT_EQ(a.AddSpecialItemCount(S::None, 3), 0);
            a.PendingShowUnlockSpecialItem = S::ShufflePassenger;
        },
        fixture, 33,
        [](ArchiveBoosterStatus& a) {
            EXPECT_TRUE(a.IsSpecialItemUnlocked(S::MoveVehicleByCrane));
            EXPECT_EQ(a.GetSpecialItemCount(S::EmptyValetSpace), 3);
        });
}

TEST_F(ArchiveFilesTest, BoosterCounts) {
    using S = DescriptorElement::QVSpecialItemType;
    ArchiveBoosterStatus a;
    // One item is held, so the first use succeeds and brings the count to 0, and the second is
    // refused. Holding an item does not unlock it; the unlocked flag is kept separately.
    a.SetSpecialItemCount(S::EmptyValetSpace, 1);
    EXPECT_TRUE(a.UseUpSpecalItemCount(S::EmptyValetSpace));
    EXPECT_FALSE(a.UseUpSpecalItemCount(S::EmptyValetSpace));
    EXPECT_FALSE(a.IsSpecialItemUnlocked(S::EmptyValetSpace));
}

TEST_F(ArchiveFilesTest, Characters) {
    using C = DescriptorElement::QVCharacterType;
    // 11270000 is 0x2711, or 10001. The current character is not set by the test, so this is also
    // its first-run value.
    const Bytes fixture = hexBytes(R"(
        ACEF1010 01000000            # 0 signature, 4 version
        11270000                     # 8 current character 10001
        01000000 11270000 01         # 12 unlocked: 10001
        01000000 11270000 02000000   # 21 retained: 10001 at level 2
        00000000 00000000 00000000 00000000 00000000 # 33 reserved
    )");
    checkFile<ArchiveCharacters>(
        [](ArchiveCharacters& a) {
            a.UnlockCharacter(C::PlayerCharacter1);
            a.UpgradeCharacterLevel(C::PlayerCharacter1); // no entry yet: level 2
        },
        fixture, 33, [](ArchiveCharacters& a) { EXPECT_EQ(a.GetCharacterLevel(C::PlayerCharacter1), 2); });
}

TEST_F(ArchiveFilesTest, EquipmentsAndUnlockStatusAre28Bytes) {
    // Nothing but reserved words follows the header, so the read ends at 8, the same offset as the
    // header.
    checkFile<ArchiveEquipments>([](ArchiveEquipments&) {},
                                 hexBytes("BF121000 01000000 00000000 00000000 00000000 00000000 00000000"),
                                 8, [](ArchiveEquipments&) {});
    // checkFile uses the same file name each time. Without the removal, the second archive would
    // begin by loading what the first check left there instead of starting from no file.
    std::filesystem::remove(pathOf("file"));
    checkFile<ArchiveUnlockStatus>([](ArchiveUnlockStatus&) {},
                                   hexBytes("D2AB0000 01000000 00000000 00000000 00000000 00000000 00000000"),
                                   8, [](ArchiveUnlockStatus&) {});
}

TEST_F(ArchiveFilesTest, LevelClearStatus) {
    const Bytes fixture = hexBytes(R"(
        01CDBF00 01000000            # 0 signature, 4 version
        02000000 01000000            # 8 unlocked index 2, 12 last active 1
        01000000 02000000 04000000   # 16 cleared waves: level 2 wave 4
        01000000 02000000 00 01 00 00 00 00 # 28 reward flags of level 2
        00000000 00000000 00000000 00000000 00000000 # 42 reserved
    )");
    // Unlocked level and cleared wave only move up: unlocking 1 after 2 leaves index 2, and wave 3
    // after wave 4 leaves 4. Reward index 5 leaves no trace: the flag bytes are 00 01 00 00 00 00,
    // with index 1 alone set, and reading 5 back gives false.
    checkFile<ArchiveLevelClearStatus>(
        [](ArchiveLevelClearStatus& a) {
            a.UnlockLevel(2);
            a.UnlockLevel(1);
            a.LastActiveRealLevelIndex = 1;
            a.SetWaveCleared(2, 4);
            a.SetWaveCleared(2, 3);
            a.SetWaveRewardStatus(2, 1, true);
            a.SetWaveRewardStatus(2, 5, true);
        },
        fixture, 42,
        [](ArchiveLevelClearStatus& a) {
            // The count is the highest unlocked index plus one, 2 + 1 = 3, because levels start at
            // 0.
            EXPECT_EQ(a.GetUnlockedLevelCount(), 3);
            EXPECT_EQ(a.GetClearedWaveIndex(2), 4);
            // A level without a cleared wave gives -1, not 0.
            EXPECT_EQ(a.GetClearedWaveIndex(5), -1);
            EXPECT_TRUE(a.GetWaveRewardStatus(2, 1));
            EXPECT_FALSE(a.GetWaveRewardStatus(2, 5));
        });
}

TEST_F(ArchiveFilesTest, LevelLog) {
    const Bytes fixture = hexBytes(R"(
        BA307A32 01000000
        01000000 00000000 01000000   # 8 starts: task 0 once
        01000000 00000000 01000000   # 20 successes
        00000000                     # 32 failures
        00000000 00000000 00000000   # 36 reserved1-3
    )");
    // Starts, successes and failures are separate tables, so a success must be logged in addition
    // to its start. The untouched failure table is saved as a lone zero count.
    checkFile<ArchiveLevelLog>(
        [](ArchiveLevelLog& a) {
            a.AddLevelStartLog(0, 1);
            a.AddLevelCompleteSuccessLog(0, 1);
        },
        fixture, 36, [](ArchiveLevelLog& a) { EXPECT_EQ(a.GetLevelStartLogCount(0), 1); });
}

TEST_F(ArchiveFilesTest, LifeHeart) {
    const Bytes fixture = hexBytes(hex({
        "AB00AB00 01000000",
        "1E000000",         // 8 hearts 30
        kNowHex,            // 12 last refill
        "0000000000000000", // 20 no unlimited period: the zero time
        "00000000 00000000 00000000",
    }));
    ASSERT_EQ(fixture.size(), 40u);
    // The refill time comes from the clock, but the unlimited period stays at the zero time until
    // one is granted. 30 hearts (0x1E) count as full.
    checkFile<ArchiveLifeHeart>([](ArchiveLifeHeart& a) { a.AddRemainedHeart(30, true); }, fixture, 28,
                                [](ArchiveLifeHeart& a) { EXPECT_TRUE(a.IsHeartFull(false)); });
}

TEST_F(ArchiveFilesTest, LifeHeartRefills) {
    ArchiveLifeHeart a;
    a.Load(pathOf("vexdata_lh"));
    // One heart returns every 6 minutes. 20 minutes give 3 hearts, 25 + 3 = 28, and the refill
    // time moves on by the 18 minutes used, so the remaining 2 minutes still count towards the
    // next heart.
    a.SetRemainedHeart(25);
    a.SetLastHeartRefilled(kNow.addSeconds(-20 * 60));
    EXPECT_EQ(a.GetRemainedHeartCount(true), 28);
    EXPECT_EQ(a.GetLastHeartRefilled(), kNow.addSeconds(-20 * 60 + 18 * 60));

    // Two hours would be worth 20 hearts, but refilling stops at 30. Once full, the refill time
    // becomes now and the surplus time is dropped.
    a.SetRemainedHeart(29);
    a.SetLastHeartRefilled(kNow.addSeconds(-2 * 3600));
    EXPECT_EQ(a.GetRemainedHeartCount(true), 30);
    EXPECT_EQ(a.GetLastHeartRefilled(), kNow);

    // Adding with false may go past 30, and the later count leaves the extra hearts in place: 25 +
    // 10 = 35.
    a.SetRemainedHeart(25);
    a.AddRemainedHeart(10, false);
    EXPECT_EQ(a.GetRemainedHeartCount(true), 35);

    // Spending from a full stock starts the refill timer at that moment. The 100 seconds spent at
    // full do not shorten the wait for the first heart.
    a.SetRemainedHeart(30);
    a.SetLastHeartRefilled(kNow.addSeconds(-100));
    EXPECT_TRUE(a.ConsumeHeart(1));
    EXPECT_EQ(a.GetRemainedHeartCount(false), 29);
    EXPECT_EQ(a.GetLastHeartRefilled(), kNow);

    // 60 seconds are less than the 6 minutes for one heart, so nothing is refilled, the purchase
    // is refused and the count stays at 0 instead of going negative.
    a.SetRemainedHeart(0);
    a.SetLastHeartRefilled(kNow.addSeconds(-60));
    EXPECT_FALSE(a.ConsumeHeart(1));
    EXPECT_EQ(a.GetRemainedHeartCount(false), 0);
}

TEST_F(ArchiveFilesTest, Notification) {
    const Bytes fixture = hexBytes(R"(
        6318D210 01000000
        01000000 07000000 01         # 8 notification 7 dirty
        00000000                     # 17 no character flags
        00000000 00000000 00000000 00000000 00000000
    )");
    // Clearing a flag removes its entry instead of storing a false, so notification 8 is absent
    // and the table holds only 7.
    checkFile<ArchiveNotification>(
        [](ArchiveNotification& a) {
            a.SetDirty(7, true);
            a.SetDirty(8, true);
            a.SetDirty(8, false);
        },
        fixture, 21, [](ArchiveNotification& a) { EXPECT_TRUE(a.GetDirty(7)); });

    ArchiveNotification a;
    std::vector<bool> seen;
    a.AddNotificationListener(5, [&](std::int32_t, bool dirty) { seen.push_back(dirty); });
    a.SetDirty(5, false); // no entry: still reported
    // The listener has already run when SetDirty returns, and it ran exactly once.
    EXPECT_EQ(seen, std::vector<bool>{false});
}

TEST_F(ArchiveFilesTest, SpecialMission) {
    const Bytes fixture = hexBytes(R"(
        28EEBD10 01000000 02000000   # 8 level to play 2
        01000000 02000000 03000000   # 12 play counts: level 2 x3
        00000000 00000000 00000000 00000000 00000000
    )");
    // Adding to a level without an entry starts from 0, so one call with 3 stores 3. The level to
    // play is a separate field and is not changed by the play counts.
    checkFile<ArchiveSpecialMission>(
        [](ArchiveSpecialMission& a) {
            a.SpecialMissionTimeAttackLevelIndexToPlay = 2;
            a.SpecialMissionTimeAttackAddPlayCount(2, 3);
        },
        fixture, 24,
        [](ArchiveSpecialMission& a) { EXPECT_EQ(a.SpecialMissionTimeAttackGetPlayCount(2), 3); });
}

TEST_F(ArchiveFilesTest, TheLargestUnlockedLevelCountsWithoutWrapping) {
    ArchiveLevelClearStatus a;
    // The count is normally the index plus one, which would overflow int here, and signed overflow
    // is undefined. The count stays at the largest int instead.
    a.UnlockLevel(std::numeric_limits<int>::max());
    EXPECT_EQ(a.GetUnlockedLevelCount(), std::numeric_limits<int>::max());
    EXPECT_TRUE(a.IsLevelUnlocked(std::numeric_limits<int>::max()));
}

TEST_F(ArchiveFilesTest, ForeignSignatureOrVersionLoadsCleared) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Each body carries money 100.0 and ends right after it. As a cut file keeps the fields before
    // the cut, an accepted header would leave 100 here, so the 0 expected below shows that the
    // body was not used. Versions on both sides of 1 are refused.
    const Case cases[] = {
        {"items signature of options", hexBytes("3E3FC51D 01000000 000000000000000000 0000000000005940")},
        {"items version 2", hexBytes("DB343F42 02000000 000000000000000000 0000000000005940")},
        {"items version 0", hexBytes("DB343F42 00000000 000000000000000000 0000000000005940")},
    };
    for (const Case& c : cases) {
        // All cases share one file name, so copies from the previous case are removed first; the
        // .damaged file compared below then belongs to this case.
        testing_support::removeDamagedCopies(pathOf("vexdata_it"));
        writeFile(pathOf("vexdata_it"), c.bytes);
        ArchiveItems a;
        EXPECT_FALSE(a.Load(pathOf("vexdata_it"))) << c.name;
        EXPECT_EQ(a.GetMoney(), 0.0f) << c.name;
        // A refused file is not lost: its bytes are kept unchanged under the .damaged name.
        EXPECT_EQ(readFile(pathOf("vexdata_it.damaged")), c.bytes) << c.name;
    }
    // The map status has no version: any second word is its time.
    writeFile(pathOf("maps"), hexBytes("9E763F24 0000000000000000"));
    ArchiveMapStatus map;
    EXPECT_TRUE(map.Load(pathOf("maps")));
    // The signature differs from the accepted one in a single bit, 9F for 9E, and that is enough
    // to refuse the file.
    writeFile(pathOf("maps"), hexBytes("9F763F24 0000000000000000"));
    EXPECT_FALSE(map.Load(pathOf("maps")));
}
