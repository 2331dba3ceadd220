/*
 * Checks that saves booked inside a SaveTransaction scope reach the disk together when the
 * outermost scope closes. The close first writes a journal of all the parts, and
 * SaveJournal::ReplayIn finishes the job from it if the parts did not get written. To stage an
 * interruption, WritesCutAfter replaces the write call that the engine's file layer uses. The
 * remaining tests cover journals that must be refused and file names that a journal cannot carry.
 */
#include "game/framework/archivebase/SaveTransaction.h"
#include "engine/platform/Files.h"
#include "game/framework/archivebase/SaveJournal.h"
#include "tests/support/SaveFileTesting.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

using namespace game;
using testing_support::Bytes;

namespace {

// Fails every write call after the first `allowed` ones, as a kill at that moment would leave the folder.
class WritesCutAfter {
public:
    // Copies the whole call table before changing it. With allowed = 1 the first write finds 1,
    // passes and leaves 0; the second finds 0 and fails with EIO. The lambda captures nothing, so
    // the count has to be static, and a second object alive at the same time would overwrite it.
    explicit WritesCutAfter(int allowed) : m_saved(engine::Files::syscalls()) {
        s_allowed = allowed;
        engine::Files::syscalls().write = [](int fd, const void* buffer, std::size_t count) -> ssize_t {
            if (s_allowed-- <= 0) {
                errno = EIO;
                return -1;
            }
            return ::write(fd, buffer, count);
        };
    }
    // Puts the real write back at the end of the scope, so checks and replays after the block work
    // on a normal disk.
    ~WritesCutAfter() { engine::Files::syscalls() = m_saved; }

private:
    static inline int s_allowed = 0;
    engine::FileSyscalls m_saved;
};

class SaveTransactionTest : public testing_support::SaveFolderTest {
protected:
    // The journal lies in the same folder as the files it describes, which is why ReplayIn needs
    // only the folder.
    std::string journalPath() const { return pathOf(SaveJournal::FileName); }
    bool has(const std::string& name) const { return std::filesystem::exists(pathOf(name)); }
    static Bytes bytes(std::initializer_list<std::uint8_t> list) { return Bytes(list); }
};

} // namespace

TEST_F(SaveTransactionTest, WritesAreHeldUntilTheOutermostScopeClosesAndLeaveNoJournal) {
    {
        const SaveTransaction outer;
        EXPECT_TRUE(SaveTransaction::Write(pathOf("vexdata_it"), bytes({1})));
        {
            // Closing this inner scope must not write anything; the checks after it find the
            // booking still open and neither file on disk.
            const SaveTransaction inner;
            SaveTransaction::Write(pathOf("vexdata_city2_1_wm"), bytes({2}));
            // The second write to a path replaces the one held for it: 1 was booked first, and the
            // file ends up with 3.
            SaveTransaction::Write(pathOf("vexdata_it"), bytes({3}));
        }
        EXPECT_TRUE(SaveTransaction::IsOpen());
        EXPECT_FALSE(has("vexdata_it"));
        EXPECT_FALSE(has("vexdata_city2_1_wm"));
    }
    EXPECT_FALSE(SaveTransaction::IsOpen());
    EXPECT_EQ(readFile(pathOf("vexdata_it")), bytes({3}));
    EXPECT_EQ(readFile(pathOf("vexdata_city2_1_wm")), bytes({2}));
    EXPECT_FALSE(has(SaveJournal::FileName));
    // Outside a booking a write lands at once.
    SaveTransaction::Write(pathOf("vexdata_it"), bytes({4}));
    EXPECT_EQ(readFile(pathOf("vexdata_it")), bytes({4}));
}

TEST_F(SaveTransactionTest, AFileRemovedInsideABookingIsNotWrittenBackAtItsClose) {
    {
        const SaveTransaction booking;
        SaveTransaction::Write(pathOf("vexdata_it"), bytes({1}));
        SaveTransaction::Write(pathOf("vexdata_s"), bytes({2}));
        // Has to drop the held write as well as any file on disk, or the close would bring the
        // file back. The other booked file is not affected.
        SaveTransaction::Remove(pathOf("vexdata_it"));
    }
    EXPECT_FALSE(has("vexdata_it"));
    EXPECT_EQ(readFile(pathOf("vexdata_s")), bytes({2}));
}

TEST_F(SaveTransactionTest, ABookingCutAfterItsJournalIsFinishedAtTheNextStart) {
    writeFile(pathOf("vexdata_it"), bytes({9}));
    {
        // The journal's one write goes through; every part's fails, as a kill right after it would leave.
        const WritesCutAfter cut(1);
        // Declared after the cut and so destroyed before it: the close runs while writes still
        // fail. In the opposite order the real write would be back by then and nothing would be
        // interrupted.
        const SaveTransaction booking;
        SaveTransaction::Write(pathOf("vexdata_it"), bytes({1, 2}));
        SaveTransaction::Write(pathOf("vexdata_city2_1_wm"), bytes({3}));
    }
    // The old content survives whole, because a part that fails to write must not damage the file
    // it was to replace.
    EXPECT_EQ(readFile(pathOf("vexdata_it")), bytes({9}));
    EXPECT_FALSE(has("vexdata_city2_1_wm"));
    ASSERT_TRUE(has(SaveJournal::FileName));

    // Writes work again here, as after a restart. The replay writes both parts and then removes
    // the journal.
    SaveJournal::ReplayIn(m_folder.string());
    EXPECT_EQ(readFile(pathOf("vexdata_it")), bytes({1, 2}));
    EXPECT_EQ(readFile(pathOf("vexdata_city2_1_wm")), bytes({3}));
    EXPECT_FALSE(has(SaveJournal::FileName));
    // A second start finds nothing to replay.
    SaveJournal::ReplayIn(m_folder.string());
    EXPECT_EQ(readFile(pathOf("vexdata_it")), bytes({1, 2}));
}

TEST_F(SaveTransactionTest, ABookingCutBeforeItsJournalLeavesThePreviousFiles) {
    writeFile(pathOf("vexdata_it"), bytes({9}));
    {
        // Not even the journal can be written, so the booking is lost as a whole and the earlier
        // state stands.
        const WritesCutAfter cut(0);
        const SaveTransaction booking;
        SaveTransaction::Write(pathOf("vexdata_it"), bytes({1}));
        SaveTransaction::Write(pathOf("vexdata_s"), bytes({2}));
    }
    SaveJournal::ReplayIn(m_folder.string());
    EXPECT_EQ(readFile(pathOf("vexdata_it")), bytes({9}));
    EXPECT_FALSE(has("vexdata_s"));
    EXPECT_FALSE(has(SaveJournal::FileName));
}

TEST_F(SaveTransactionTest, ADamagedForeignOrHostileJournalIsKeptAsideAndNothingIsWritten) {
    const Bytes good = SaveJournal::Encode({{"vexdata_it", bytes({1})}, {"vexdata_s", bytes({2})}});
    Bytes flipped = good;
    // Changes a single bit and leaves the length alone, so the damage can only be noticed from the
    // content.
    flipped[20] ^= 0x40;
    const Bytes cut(good.begin(), good.end() - 3);
    struct Case {
        const char* what;
        Bytes journal;
    };
    // The path cases are built with Encode, so they are well formed and only the names inside can
    // be the reason to refuse them.
    const Case cases[] = {
        {"a flipped byte", flipped},
        {"cut short", cut},
        {"empty", {}},
        {"foreign", bytes({'{', '}', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"a parent folder", SaveJournal::Encode({{"../vexdata_it", bytes({1})}})},
        {"an absolute path", SaveJournal::Encode({{"/tmp/vexdata_it", bytes({1})}})},
        {"a subfolder", SaveJournal::Encode({{"vexdata_x/vexdata_it", bytes({1})}})},
        {"a backslash", SaveJournal::Encode({{"vexdata_x\\it", bytes({1})}})},
        {"a file not the game's", SaveJournal::Encode({{"notes.txt", bytes({1})}})},
        {"the journal itself", SaveJournal::Encode({{SaveJournal::FileName, bytes({1})}})},
        {"one good and one hostile entry",
         SaveJournal::Encode({{"vexdata_s", bytes({2})}, {"vexdata_s/../../x", bytes({1})}})},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty folder; otherwise a damaged copy from the case before
        // would take the plain name, and files left over would blur the checks.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        writeFile(journalPath(), c.journal);
        SaveJournal::ReplayIn(m_folder.string());
        EXPECT_FALSE(has(SaveJournal::FileName)) << c.what;
        EXPECT_EQ(readFile(journalPath() + FileArchiveBase::DamagedSuffix), c.journal) << c.what;
        EXPECT_FALSE(has("vexdata_it")) << c.what;
        // Matters most for the last case, where vexdata_s is acceptable and comes first: the names
        // must all be checked before the first part is written.
        EXPECT_FALSE(has("vexdata_s")) << c.what;
        // This is where "../vexdata_it" would land if the name were simply joined to the folder.
        EXPECT_FALSE(std::filesystem::exists(m_folder.parent_path() / "vexdata_it")) << c.what;
    }
}

TEST_F(SaveTransactionTest, ANameTheJournalCannotCarryIsWrittenAtOnce) {
    const SaveTransaction booking;
    SaveTransaction::Write(pathOf("vexdata_it"), bytes({1}));
    SaveTransaction::Write(pathOf("replay.json"), bytes({2}));
    EXPECT_EQ(readFile(pathOf("replay.json")), bytes({2}));
    // The booking is still open, so the ordinary name is held while the other one has already been
    // written.
    EXPECT_FALSE(has("vexdata_it"));
}
