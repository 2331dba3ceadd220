/*
 * Pins down the byte format that BinaryWriter produces and BinaryReader accepts. The first tests
 * compare written bytes with literal hex and read them back; the later ones feed the reader cut,
 * oversized or out-of-range input. A failure is recorded in the reader and asked for through ok(),
 * so callers can read several fields and check once. Save files depend on these exact bytes, so a
 * changed expectation here means a changed file format.
 */
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"
#include "tests/support/SaveFileTesting.h"

#include <gtest/gtest.h>

#include <limits>

using namespace game;
using testing_support::Bytes;
using testing_support::hexBytes;

// The values show the byte order and the signed forms: -2 becomes FE FF FF FF, and 1.0f, which is
// 3F800000, is stored as 00 00 80 3F. Nothing separates the fields, so they must be read in the
// order they were written.
TEST(BinaryEncoding, NumbersAreLittleEndian) {
    BinaryWriter w;
    w.writeInt32(-2);
    w.writeInt64(0x0102030405060708);
    w.writeUInt64(0xFFFFFFFFFFFFFFFEull);
    w.writeFloat(1.0f);
    w.writeDouble(-2.0);
    w.writeBool(true);
    w.writeBool(false);
    EXPECT_EQ(w.bytes(),
              hexBytes("FEFFFFFF 0807060504030201 FEFFFFFFFFFFFFFF 0000803F 00000000000000C0 01 00"));

    BinaryReader r(w.bytes());
    EXPECT_EQ(r.readInt32(), -2);
    EXPECT_EQ(r.readInt64(), 0x0102030405060708);
    EXPECT_EQ(r.readUInt64(), 0xFFFFFFFFFFFFFFFEull);
    EXPECT_EQ(r.readFloat(), 1.0f);
    EXPECT_EQ(r.readDouble(), -2.0);
    EXPECT_TRUE(r.readBool());
    EXPECT_FALSE(r.readBool());
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

// The writer emits 1 for true, but the reader must not compare with 1.
TEST(BinaryEncoding, AnyNonZeroFlagByteIsTrue) {
    const Bytes bytes = hexBytes("02 FF");
    BinaryReader r(bytes);
    EXPECT_TRUE(r.readBool());
    EXPECT_TRUE(r.readBool());
}

// The length is stored seven bits to a byte, lowest first, with the top bit set while more bytes
// follow. 200 is 72 plus 1 times 128, so it becomes C8 (72 with the top bit) and 01. The cases 127
// and 128 sit on either side of the step from one byte to two.
TEST(BinaryEncoding, TextLengthPrefixes) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    for (const Case& c : {Case{0, hexBytes("00")}, Case{127, hexBytes("7F")}, Case{128, hexBytes("80 01")},
                          Case{200, hexBytes("C8 01")}, Case{16384, hexBytes("80 80 01")}}) {
        const std::string text(c.length, 'a');
        BinaryWriter w;
        w.writeString(text);
        // Must stop the test on a mismatch, because std::equal below reads as many written bytes
        // as the prefix has.
        ASSERT_EQ(w.bytes().size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), w.bytes().begin())) << c.length;
        BinaryReader r(w.bytes());
        EXPECT_EQ(r.readString(), text);
        EXPECT_TRUE(r.ok());
    }
}

// The prefix counts bytes and not characters: this single letter takes two.
TEST(BinaryEncoding, TextIsUtf8Bytes) {
    BinaryWriter w;
    w.writeString("\xC3\xA9");
    EXPECT_EQ(w.bytes(), hexBytes("02 C3 A9"));
}

TEST(BinaryEncoding, DateTimeCarriesKindInTopBits) {
    const engine::DateTime utc =
        engine::DateTime::fromParts(2026, 1, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc);
    BinaryWriter w;
    w.writeDateTime(utc);
    w.writeDateTime(engine::DateTime());
    // A time of zero ticks is written as plain zero even when its kind is Utc, so it comes back as
    // Unspecified.
    w.writeDateTime(engine::DateTime(0, engine::DateTimeKind::Utc));
    const auto raw = static_cast<std::uint64_t>(utc.ticks()) | (1ull << 62);
    // This reader looks at the raw numbers; a second one starts again from the first byte to
    // decode them as times.
    BinaryReader check(w.bytes());
    EXPECT_EQ(static_cast<std::uint64_t>(check.readInt64()), raw);
    EXPECT_EQ(check.readInt64(), 0);
    EXPECT_EQ(check.readInt64(), 0);

    BinaryReader r(w.bytes());
    const auto back = r.readDateTime();
    EXPECT_EQ(back, utc);
    EXPECT_EQ(back.kind(), engine::DateTimeKind::Utc);
    const auto zero = r.readDateTime();
    EXPECT_EQ(zero.ticks(), 0);
    EXPECT_EQ(zero.kind(), engine::DateTimeKind::Unspecified);
}

TEST(BinaryEncoding, ATimeKeepsTheKindItWasStoredWith) {
    for (std::uint64_t kind : {0ull, 1ull, 2ull, 3ull}) {
        // The ticks fit below bit 62, which leaves the two top bits free for the kind. Kinds 2 and
        // 3 set the sign bit, so the stored int64 is negative and the reader has to mask the kind
        // off before using the ticks.
        const std::uint64_t raw = 630'000'000'000'000'000ull | (kind << 62);
        BinaryWriter stored;
        stored.writeInt64(static_cast<std::int64_t>(raw));
        BinaryReader r(stored.bytes());
        const engine::DateTime time = r.readDateTime();
        EXPECT_EQ(time.ticks(), 630'000'000'000'000'000) << kind;
        BinaryWriter back;
        back.writeDateTime(time);
        EXPECT_EQ(back.bytes(), stored.bytes()) << "kind " << kind;
    }
}

TEST(BinaryEncoding, StoreKeepsTheFieldOnceTheDataHasEnded) {
    const Bytes bytes = hexBytes("05000000 06");
    BinaryReader r(bytes);
    int first = -1;
    int second = -1;
    r.store(first, r.readInt32());
    // The argument is read before store runs, so store already sees the failed reader. One byte is
    // left where four are needed, and the field keeps -1 instead of taking the 0 that the failed
    // read returns.
    r.store(second, r.readInt32());
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, -1);
    EXPECT_FALSE(r.ok());
}

TEST(BinaryEncoding, TicksBeyondTheCalendarFail) {
    BinaryWriter w;
    w.writeInt64(engine::DateTime::MaxTicks + 1);
    BinaryReader r(w.bytes());
    r.readDateTime();
    EXPECT_FALSE(r.ok());
}

TEST(BinaryEncoding, ReadingPastTheEndFailsAndYieldsZero) {
    const Bytes bytes = hexBytes("01 02 03");
    BinaryReader r(bytes);
    EXPECT_EQ(r.readInt32(), 0);
    EXPECT_FALSE(r.ok());
    // The first byte, 01, is still unread and would give true, so false shows that the earlier
    // failure blocks the read.
    EXPECT_FALSE(r.readBool()); // a failed reader stays failed
    EXPECT_EQ(r.position(), 0u);
}

// In the second case the fifth byte supplies bits from 28 upwards, so its value 10 sets bit 32. In
// the last one the top bit promises another byte that is not there.
TEST(BinaryEncoding, BadTextLengthsFail) {
    for (const Bytes& bytes : {hexBytes("05 61 62"),          // longer than what remains
                               hexBytes("80 80 80 80 10"),    // more than 32 bits
                               hexBytes("FF FF FF FF 07 00"), // above the int32 range
                               hexBytes("80")}) {             // the count itself is cut
        BinaryReader r(bytes);
        EXPECT_EQ(r.readString(), "");
        EXPECT_FALSE(r.ok());
    }
}

TEST(BinaryEncoding, ACountLargerThanWhatRemainsFailsAtTheCount) {
    BinaryWriter w;
    w.writeInt32(3);
    w.writeInt32(0);
    w.writeInt32(0);
    w.writeInt32(0);
    {
        BinaryReader r(w.bytes());
        EXPECT_EQ(r.readCount(4), 3);
        EXPECT_TRUE(r.ok());
    }
    // The minimum size of an entry limits the count: 2 entries of 8 bytes need 16 and fail, while
    // 1 of 12 just fits. A negative count reads as an empty list without failing. A minimum of 0
    // is treated as 1, so 12 entries pass and 13 do not.
    struct Case {
        std::int32_t count;
        std::size_t minBytes;
        int entries;
        bool ok;
    };
    // 12 bytes follow the count in each case.
    const Case cases[] = {
        {3, 4, 3, true},
        {1, 12, 1, true},
        {2, 8, 0, false},
        {13, 1, 0, false},
        {0, 8, 0, true},
        {-7, 4, 0, true},
        {std::numeric_limits<std::int32_t>::max(), 1, 0, false},
        {std::numeric_limits<std::int32_t>::min(), 1, 0, true},
        {13, 0, 0, false},
        {12, 0, 12, true},
    };
    for (const Case& c : cases) {
        BinaryWriter bytes;
        bytes.writeInt32(c.count);
        bytes.writeInt32(0);
        bytes.writeInt32(0);
        bytes.writeInt32(0);
        BinaryReader r(bytes.bytes());
        EXPECT_EQ(r.readCount(c.minBytes), c.entries) << c.count << " of " << c.minBytes;
        EXPECT_EQ(r.ok(), c.ok) << c.count << " of " << c.minBytes;
        EXPECT_EQ(r.position(), 4u) << "nothing after the count is read";
    }
}

TEST(BinaryEncoding, NestingIsBounded) {
    const Bytes none;
    BinaryReader r(none);
    // Entering a level takes no bytes, so an empty input is enough to reach the limit. One level
    // more is refused and also fails the reader.
    for (int depth = 0; depth < BinaryReader::MaxNestingDepth; ++depth)
        ASSERT_TRUE(r.enterNested());
    EXPECT_FALSE(r.enterNested());
    EXPECT_FALSE(r.ok());
}
