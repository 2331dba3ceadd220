/*
 * Checks file reads, atomic saves, background syncing and the removal of leftover temporaries in a
 * real folder. Failures that are hard to provoke come from replacement system calls placed in the
 * table that the file layer uses, which a guard object puts back when the test ends. The flusher
 * is one shared instance, so tests compare its counters with a starting value or drain it before
 * measuring.
 */
#include "engine/platform/Files.h"
#include "engine/platform/FileFlusher.h"
#include "tests/support/SaveFileTesting.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace engine;
using testing_support::Bytes;

namespace {

// Swaps the file layer's system calls for the length of a test.
class InjectedCalls {
public:
    // Create this before replacing a call: it saves the table as it stands and writes it back on
    // destruction, also when an ASSERT leaves the test early.
    InjectedCalls() : m_saved(Files::syscalls()) {}
    ~InjectedCalls() { Files::syscalls() = m_saved; }
    InjectedCalls(const InjectedCalls&) = delete;
    InjectedCalls& operator=(const InjectedCalls&) = delete;

private:
    FileSyscalls m_saved;
};

// Shared by the replacement calls below, which are plain functions and have no state of their own.
// They keep their values between tests, so a test sets the ones it relies on.
int g_interruptions = 0;
int g_calls = 0;

ssize_t interruptedRead(int fd, void* buffer, std::size_t count) {
    // Interrupted attempts are counted as well as real ones.
    ++g_calls;
    if (g_interruptions > 0) {
        --g_interruptions;
        errno = EINTR;
        return -1;
    }
    return ::read(fd, buffer, count);
}
// Fails with EINTR while interruptions remain, then writes for real but at most 7 bytes at a time:
// a 17-byte save takes 7, 7 and 3.
ssize_t interruptedWrite(int fd, const void* buffer, std::size_t count) {
    if (g_interruptions > 0) {
        --g_interruptions;
        errno = EINTR;
        return -1;
    }
    // Short writes too, so the loop has to carry on where it stopped.
    return ::write(fd, buffer, count > 7 ? 7 : count);
}
ssize_t failingRead(int, void*, std::size_t) {
    errno = EIO;
    return -1;
}
ssize_t diskFullWrite(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

class FilesTest : public testing_support::SaveFolderTest {
protected:
    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }
};

} // namespace

TEST_F(FilesTest, FailedReadsComeBackAsResults) {
    write("plain", "x");
    std::filesystem::create_directory(path("folder"));
    struct Case {
        std::string name;
        FileError error;
    } cases[] = {
        {"absent", FileError::Missing},
        {"plain/below", FileError::Missing},
        {"folder", FileError::IsFolder},
    };
    for (const Case& c : cases) {
        FileRead r = Files::read(path(c.name));
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_TRUE(r.bytes.empty()) << c.name;
        EXPECT_FALSE(Files::readAllText(path(c.name))) << c.name;
    }
    // From here on reads fail, although the file exists and was written normally.
    InjectedCalls restore;
    Files::syscalls().read = &failingRead;
    EXPECT_EQ(Files::read(path("plain")).error, FileError::Unreadable);
}

TEST_F(FilesTest, ReadsWholeInFewCallsAndRetriesInterruptions) {
    // One mebibyte of 'a', with a varying letter at every 97th position, so a lost or repeated
    // piece shows up in the comparison.
    std::string text(1 << 20, 'a');
    for (std::size_t i = 0; i < text.size(); i += 97)
        text[i] = static_cast<char>('b' + i % 20);
    write("big", text);
    InjectedCalls restore;
    Files::syscalls().read = &interruptedRead;
    g_interruptions = 2;
    g_calls = 0;
    auto read = Files::readAllText(path("big"));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, text);
    // The last read returns 0 bytes, which is how the end of the file is recognised.
    EXPECT_LE(g_calls, 2 + 2) << "two interruptions, one read of the whole file and one at its end";
}

TEST_F(FilesTest, AnInterruptedOrShortWriteIsRetriedToTheEnd) {
    InjectedCalls restore;
    Files::syscalls().write = &interruptedWrite;
    g_interruptions = 3;
    const Bytes bytes = testing_support::hexBytes("00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10");
    ASSERT_TRUE(Files::writeAllBytesAtomic(path("save"), bytes));
    EXPECT_EQ(Files::readAllBytes(path("save")), bytes);
    // The temporary sits next to the target under its name plus ".tmp", and must be gone after a
    // successful save.
    EXPECT_FALSE(std::filesystem::exists(path("save.tmp")));
}

TEST_F(FilesTest, AFailedWriteKeepsThePreviousFileAndLeavesNoTemporary) {
    write("save", "old");
    // The old content is in place before writes start to fail, so there is something to lose.
    InjectedCalls restore;
    Files::syscalls().write = &diskFullWrite;
    const Bytes bytes{1, 2, 3};
    EXPECT_FALSE(Files::writeAllBytesAtomic(path("save"), bytes));
    EXPECT_EQ(Files::readAllText(path("save")), "old");
    EXPECT_FALSE(std::filesystem::exists(path("save.tmp")));
}

TEST_F(FilesTest, SavesAreSyncedInTheBackgroundAndDrainedOnDemand) {
    const Bytes bytes{7, 7, 7};
    // Earlier tests in the same process may have raised this count, so only the difference is
    // used.
    const std::size_t before = FileFlusher::instance().syncedCount();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(Files::writeAllBytesAtomic(path("often"), bytes));
    ASSERT_TRUE(Files::writeAllBytesAtomic(path("once"), bytes));
    FileFlusher::instance().flushAll();
    EXPECT_EQ(FileFlusher::instance().pendingCount(), 0u);
    const std::size_t synced = FileFlusher::instance().syncedCount() - before;
    // There are 21 saves on two paths. Repeated saves of one path may be synced together, so 2 is
    // the least and 21 the most.
    EXPECT_GE(synced, 2u);
    EXPECT_LE(synced, 21u);
}

// A save holds the file it replaces open until the flusher has synced the new one; every such hold ends.
TEST_F(FilesTest, ReplacedFilesAreLetGoOnceTheirSuccessorsAreSynced) {
    // Counts the entries of Linux's list of this process's open descriptors. Listing the folder
    // opens one itself, but it does so in both counts and cancels out.
    const auto openDescriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator{});
    };
    // Ends holds left by earlier saves; otherwise they would be in the starting count and gone
    // from the final one.
    FileFlusher::instance().flushAll();
    const auto before = openDescriptors();
    for (std::uint8_t i = 0; i < 30; ++i) {
        const Bytes bytes{i, i};
        ASSERT_TRUE(Files::writeAllBytesAtomic(path(i % 2 ? "odd" : "even"), bytes));
    }
    // The last value written under each name is readable before the flush: i = 29 went to "odd"
    // and 28 to "even".
    EXPECT_EQ(Files::readAllBytes(path("odd")), (Bytes{29, 29}));
    EXPECT_EQ(Files::readAllBytes(path("even")), (Bytes{28, 28}));
    FileFlusher::instance().flushAll();
    EXPECT_EQ(openDescriptors(), before);
}

// Only the temporaries of the folder's own saves go: a user's file that merely ends in .tmp stays.
TEST_F(FilesTest, TemporariesACrashLeftInTheSaveFolderAreRemoved) {
    write("game_save", "kept");
    write("game_save.tmp", "half");
    write("game_new.tmp", "half of a first save");
    std::filesystem::create_directory(path("game_folder.tmp"));
    write("game_notes.tmpl", "kept");
    write("report-draft.tmp", "the user's");
    write("game_.tmp", "no save name");
    // Two files match the prefix, a name and the ending. The others stay: one is a folder, one
    // ends in .tmpl, one lacks the prefix, and game_.tmp has nothing between prefix and ending.
    EXPECT_EQ(Files::removeLeftoverTemporaries(m_folder.string(), "game_"), 2);
    EXPECT_FALSE(std::filesystem::exists(path("game_save.tmp")));
    EXPECT_FALSE(std::filesystem::exists(path("game_new.tmp")));
    EXPECT_TRUE(std::filesystem::is_directory(path("game_folder.tmp")));
    EXPECT_EQ(Files::readAllText(path("game_save")), "kept");
    EXPECT_EQ(Files::readAllText(path("game_notes.tmpl")), "kept");
    EXPECT_EQ(Files::readAllText(path("report-draft.tmp")), "the user's");
    EXPECT_EQ(Files::readAllText(path("game_.tmp")), "no save name");
}
