/*
 * Exercises the load, clear and save cycle of a file archive against files in a test folder,
 * comparing the results byte by byte. SampleArchive supplies the three hooks, and the base runs
 * them when a test calls Load or Save. Load takes the path and Save reuses it, so even a Load of a
 * missing file has to come before the first Save. A load that fails leaves cleared or partly read
 * fields and keeps the bad file under a ".damaged" name. Later tests cover the scrambling helpers
 * and a component version of the base that is handed the path on each call.
 */
#include "game/framework/archivebase/FileArchiveBase.h"
#include "engine/core/Engine.h"
#include "game/framework/archivebase/FileArchiveObjectBase.h"
#include "tests/support/SaveFileTesting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

using namespace game;
using testing_support::Bytes;
using testing_support::hexBytes;

namespace {

// A small file: signature, version, an int32 and a text, then a reserved trailer that is not read.
class SampleArchive : public FileArchiveBase {
public:
    int number = 0;
    std::string text;
    bool failSave = false;
    // Counts the runs of _OnClear, so the test on cut files can prove that there is one clear and
    // that it comes before reading.
    int clears = 0;

protected:
    void _OnClear() override {
        number = 0;
        // A marker instead of an empty text: a new object already has an empty text, so only this
        // value shows that a clear took place.
        text = "cleared";
        ++clears;
    }
    // Reads in the order _OnSave writes. Returning false at the signature or version leaves number
    // and text as the clear set them, since both checks come before the first store.
    bool _OnLoad(BinaryReader& r) override {
        if (r.readInt32() != 0x1234) return false;
        if (r.readInt32() != 1) return false;
        r.store(number, r.readInt32());
        r.store(text, r.readString());
        return true;
    }
    bool _OnSave(BinaryWriter& w) override {
        // Refuses before anything is written, which stands for an archive that cannot produce its
        // data, as opposed to a disk that cannot take it.
        if (failSave) return false;
        w.writeInt32(0x1234);
        w.writeInt32(1);
        w.writeInt32(number);
        w.writeString(text);
        // The trailer makes the file longer than what _OnLoad reads, so a load has to accept
        // unread bytes at the end.
        w.writeInt32(0);
        return true;
    }
};

// Integers are little-endian, so 34 12 00 00 is 0x1234. The text is a length byte, 02, followed by
// its two characters. All fields together take 4 + 4 + 4 + 3 + 4 = 19 bytes.
const Bytes kSample = hexBytes(R"(
    34120000   # 0 signature
    01000000   # 4 version
    07000000   # 8 number 7
    02 6869    # 12 text "hi"
    00000000   # 15 reserved
)");

bool isCleared(const SampleArchive& a) {
    return a.number == 0 && a.text == "cleared";
}

class FileArchiveBaseTest : public testing_support::SaveFolderTest {};

} // namespace

TEST_F(FileArchiveBaseTest, MissingFileLoadsClearedAndRemembersPath) {
    SampleArchive a;
    // A value other than 0, so that the check below can only pass if Load really cleared the
    // object.
    a.number = 5;
    EXPECT_FALSE(a.Load(pathOf("sample")));
    EXPECT_TRUE(isCleared(a));
    EXPECT_EQ(a.GetFilePath(), pathOf("sample"));
    // These are the values in kSample, so the saved file can be compared with it as a whole. Save
    // has no argument and must use the path from the failed Load.
    a.number = 7;
    a.text = "hi";
    EXPECT_TRUE(a.Save());
    EXPECT_EQ(readFile(pathOf("sample")), kSample);
    EXPECT_FALSE(std::filesystem::exists(pathOf("sample.tmp")));
}

TEST_F(FileArchiveBaseTest, SaveWithoutLoadWritesNothing) {
    SampleArchive a;
    EXPECT_FALSE(a.Save());
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

TEST_F(FileArchiveBaseTest, ReadsFileAndIgnoresBytesAfterLastField) {
    Bytes longer = kSample;
    // Three bytes beyond the reserved trailer, 22 in all; neither they nor the trailer may turn
    // the load into a failure or leave a damaged copy.
    longer.insert(longer.end(), {9, 9, 9});
    writeFile(pathOf("sample"), longer);
    SampleArchive a;
    EXPECT_TRUE(a.Load(pathOf("sample")));
    EXPECT_EQ(a.number, 7);
    EXPECT_EQ(a.text, "hi");
    EXPECT_FALSE(std::filesystem::exists(pathOf("sample.damaged")));
}

TEST_F(FileArchiveBaseTest, SavingTwiceGivesIdenticalFiles) {
    SampleArchive a;
    // The file does not exist and the load fails; the call is here to give the archive its path.
    a.Load(pathOf("sample"));
    a.number = 7;
    a.text = "hi";
    a.Save();
    const Bytes first = readFile(pathOf("sample"));
    a.Save();
    EXPECT_EQ(readFile(pathOf("sample")), first);
}

TEST_F(FileArchiveBaseTest, SignatureAndVersionMismatchLoadCleared) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The first three cases differ from a good file in one integer each; the empty one already
    // fails at the signature.
    const Case cases[] = {
        {"wrong signature", hexBytes("35120000 01000000 07000000 02 6869")},
        {"version 0", hexBytes("34120000 00000000 07000000 02 6869")},
        {"version 2", hexBytes("34120000 02000000 07000000 02 6869")},
        {"empty file", {}},
    };
    for (const Case& c : cases) {
        // Without this, the copy of the previous case would still hold the plain ".damaged" name,
        // the new one would get a numbered name, and the comparison below would read the wrong
        // file.
        testing_support::removeDamagedCopies(pathOf("sample"));
        writeFile(pathOf("sample"), c.bytes);
        SampleArchive a;
        EXPECT_FALSE(a.Load(pathOf("sample"))) << c.name;
        EXPECT_TRUE(isCleared(a)) << c.name;
        EXPECT_EQ(readFile(pathOf("sample.damaged")), c.bytes) << c.name;
    }
}

TEST_F(FileArchiveBaseTest, CutFilesKeepWhatWasReadAndAreKept) {
    // The loader reads up to the end of the text (offset 15); the trailer after it is never read. A cut
    // after the number keeps it, and the text that was not read whole keeps its cleared value.
    testing_support::expectCutsFailAndKeepWhatWasRead<SampleArchive>(
        pathOf("sample"), kSample, 15, 8, isCleared, [](const SampleArchive& a, std::size_t cut) {
            // The number fills offsets 8 to 11. A cut at 11 leaves three of its bytes and the
            // field stays 0; a cut at 12 leaves it whole and gives 7.
            EXPECT_EQ(a.number, cut >= 12 ? 7 : 0) << "cut at " << cut;
            EXPECT_EQ(a.text, "cleared") << "cut at " << cut;
            // A second clear after the failure would wipe the number that was read in time.
            EXPECT_EQ(a.clears, 1) << "cleared once, before reading";
        });
}

TEST_F(FileArchiveBaseTest, EveryDamageIsKeptBesideTheEarlierOnes) {
    const Bytes first = hexBytes("34120000 01000000 07");
    const Bytes second = hexBytes("34120000 01000000 08");
    const Bytes third = hexBytes("34120000");
    for (const Bytes& damaged : {first, second, third}) {
        writeFile(pathOf("sample"), damaged);
        SampleArchive a;
        EXPECT_FALSE(a.Load(pathOf("sample")));
        // Saves cleared values under the original name, so each round starts from a good file
        // before the next damage replaces it.
        EXPECT_TRUE(a.Save());
    }
    EXPECT_EQ(readFile(pathOf("sample.damaged")), first);
    EXPECT_EQ(readFile(pathOf("sample.damaged.1")), second);
    EXPECT_EQ(readFile(pathOf("sample.damaged.2")), third);
}

TEST_F(FileArchiveBaseTest, DamagedFileIsKeptWhenDefaultsAreSaved) {
    const Bytes damaged = hexBytes("34120000 01000000 07");
    writeFile(pathOf("sample"), damaged);
    SampleArchive a;
    EXPECT_FALSE(a.Load(pathOf("sample")));
    a.number = 1;
    EXPECT_TRUE(a.Save());
    EXPECT_EQ(readFile(pathOf("sample.damaged")), damaged);
    SampleArchive b;
    EXPECT_TRUE(b.Load(pathOf("sample")));
    EXPECT_EQ(b.number, 1);
}

// When _OnSave itself refuses, memory is cleared and the existing file goes too, unlike a failed
// write, which leaves both alone.
TEST_F(FileArchiveBaseTest, FailedOnSaveClearsAndRemovesFile) {
    writeFile(pathOf("sample"), kSample);
    SampleArchive a;
    ASSERT_TRUE(a.Load(pathOf("sample")));
    a.failSave = true;
    EXPECT_FALSE(a.Save());
    EXPECT_TRUE(isCleared(a));
    EXPECT_FALSE(std::filesystem::exists(pathOf("sample")));
}

TEST_F(FileArchiveBaseTest, FailedWriteKeepsOldFileAndMemory) {
    writeFile(pathOf("sample"), kSample);
    SampleArchive a;
    ASSERT_TRUE(a.Load(pathOf("sample")));
    a.number = 9;
    // A directory where the temporary file would go makes the write fail.
    std::filesystem::create_directory(pathOf("sample.tmp"));
    // The entry inside makes the directory non-empty, so a plain remove cannot clear it out of the
    // way.
    std::filesystem::create_directory(pathOf("sample.tmp/x"));
    EXPECT_FALSE(a.Save());
    EXPECT_EQ(a.number, 9);
    EXPECT_EQ(readFile(pathOf("sample")), kSample);
}

TEST_F(FileArchiveBaseTest, ReaderFormClearsOnFailure) {
    // Ends right after a valid version, so the failure comes from the missing number and not from
    // the checks before it.
    const Bytes cut = hexBytes("34120000 01000000");
    BinaryReader r(cut);
    SampleArchive a;
    a.number = 4;
    EXPECT_FALSE(a.Load(r));
    EXPECT_TRUE(isCleared(a));
}

namespace {

// Exposes the scrambling helpers, which no save format uses.
class ScrambledArchive : public SampleArchive {
public:
    using FileArchiveBase::_Decode;
    using FileArchiveBase::_Encode;
};

// The sample file's steps on the component base.
class SampleObjectArchive : public FileArchiveObjectBase {
public:
    int number = 0;
    bool failSave = false;

protected:
    // Clears to -1 because 0 is the value of a new object and would not show that a clear ran.
    void _OnClear() override { number = -1; }
    bool _OnLoad(BinaryReader& r) override {
        if (r.readInt32() != 0x1234) return false;
        if (r.readInt32() != 1) return false;
        r.store(number, r.readInt32());
        return true;
    }
    bool _OnSave(BinaryWriter& w) override {
        if (failSave) return false;
        w.writeInt32(0x1234);
        w.writeInt32(1);
        w.writeInt32(number);
        return true;
    }
};

} // namespace

TEST(FileArchiveScramble, TheIntPairRoundTripsAndTheLongPairIsTheIdentity) {
    const ScrambledArchive a;
    // The two limits are included because arithmetic on them is the first to overflow.
    for (std::int32_t value : {0, 1, -1, 123456, std::numeric_limits<std::int32_t>::max(),
                               std::numeric_limits<std::int32_t>::min()})
        EXPECT_EQ(a._Decode(a._Encode(value)), value) << value;
    // Two functions that return their argument would also pass the round trip; this shows that the
    // 32-bit form changes the value. The 64-bit overload, picked by argument type, must not.
    EXPECT_NE(a._Encode(std::int32_t{42}), 42);
    EXPECT_EQ(a._Encode(std::int64_t{42}), 42);
    EXPECT_EQ(a._Decode(std::int64_t{-9}), -9);
}

TEST_F(FileArchiveBaseTest, TheComponentBaseTakesThePathOnEveryCall) {
    engine::EngineSettings settings;
    settings.echoLog = false;
    engine::Engine e(settings);
    auto* archive = e.createObject("Saves")->addComponent<SampleObjectArchive>();

    EXPECT_FALSE(archive->Load(pathOf("object")));
    EXPECT_EQ(archive->number, -1);
    archive->number = 7;
    ASSERT_TRUE(archive->Save(pathOf("object")));
    EXPECT_EQ(readFile(pathOf("object")), hexBytes("34120000 01000000 07000000"));

    // Set to something other than 7, so the value checked next can only come from the file.
    archive->number = 0;
    EXPECT_TRUE(archive->Load(pathOf("object")));
    EXPECT_EQ(archive->number, 7);

    // Nine bytes: signature and version are whole, and the number has one byte of four.
    writeFile(pathOf("object"), hexBytes("34120000 01000000 07"));
    EXPECT_FALSE(archive->Load(pathOf("object")));
    EXPECT_EQ(readFile(pathOf("object.damaged")), hexBytes("34120000 01000000 07"));

    archive->failSave = true;
    archive->number = 3;
    EXPECT_FALSE(archive->Save(pathOf("object")));
    EXPECT_EQ(archive->number, -1);
    EXPECT_FALSE(std::filesystem::exists(pathOf("object")));
}
