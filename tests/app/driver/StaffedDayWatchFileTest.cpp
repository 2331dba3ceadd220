/*
 * Checks that the watch on a day's orders survives being written to a file and read back, and that
 * it is returned only for the day it was written for. The second test writes lines by hand, past
 * the class's own writer, to show that damaged text yields no watch.
 */
#include "app/StaffedDayWatchFile.h"
#include "tests/support/TestFolders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using pizzeria::StaffedDayWatchFile;

class StaffedDayWatchFileTest : public ::testing::Test {
protected:
    void SetUp() override { folder = testsupport::freshTestFolder("pizzeria_watch_"); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void writeLine(const std::string& line) const {
        std::ofstream(folder / StaffedDayWatchFile::kFileName) << line;
    }
    std::filesystem::path folder;
};

TEST_F(StaffedDayWatchFileTest, AWatchKeptOnADayComesBackOnThatDayOnly) {
    const StaffedDayWatchFile file(folder);
    EXPECT_FALSE(file.read(3)) << "no file yet";
    pizzeria::StaffedDayPace::Memory kept;
    kept.served = 7;
    kept.servedAtStart = 2;
    kept.busySeconds = 4502.5f;
    kept.lastLook = 45000.25f;
    kept.lastWaiting = 4;
    file.write(3, kept);
    const auto read = file.read(3);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->served, 7);
    EXPECT_EQ(read->servedAtStart, 2);
    EXPECT_FLOAT_EQ(read->busySeconds, 4502.5f);
    EXPECT_FLOAT_EQ(read->lastLook, 45000.25f);
    EXPECT_EQ(read->lastWaiting, 4);
    EXPECT_FALSE(file.read(4)) << "the next day's watch starts afresh";

    // A watch without a start count must come back without one, not as a start count of zero.
    kept.servedAtStart.reset();
    file.write(3, kept);
    ASSERT_TRUE(file.read(3));
    EXPECT_FALSE(file.read(3)->servedAtStart) << "a kitchen still warming up";
    // No side file with the .new ending may remain beside the real one after a write.
    EXPECT_FALSE(std::filesystem::exists(folder / (std::string(StaffedDayWatchFile::kFileName) + ".new")));
}

TEST_F(StaffedDayWatchFileTest, ALineThatDoesNotReadAsAWatchIsNone) {
    // The lines vary a good one, 3 7 2 4502 45000 4: day, served, served at start, busy seconds,
    // last look, waiting. A start count of 8 with 7 served is refused because the watch cannot
    // begin after more orders than were served.
    for (const char* line :
         {"", "3 7 2", "3 7 2 4502 45000", "x 7 2 4502 45000 4", "3 -1 -1 10 10 0", "3 7 8 4502 45000 4",
          "3 7 -2 4502 45000 4", "3 7 2 nan 45000 4", "3 7 2 inf 45000 4", "3 7 2 -5 45000 4",
          "3 7 2 1e30 45000 4", "3 7 2 4502 1e30 4", "3 7 2 4502 45000 -3"}) {
        SCOPED_TRACE(line);
        writeLine(line);
        EXPECT_FALSE(StaffedDayWatchFile(folder).read(3));
    }
}

} // namespace
