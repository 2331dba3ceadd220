/*
 * Checks that the instant a session stopped at comes back from its folder only when it lies after
 * the start the next session was given. Both tests work in a new folder that is deleted
 * afterwards.
 */
#include "app/SessionClockFile.h"
#include "engine/time/Clock.h"
#include "tests/support/TestFolders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using pizzeria::SessionClockFile;

class SessionClockFileTest : public ::testing::Test {
protected:
    void SetUp() override { folder = testsupport::freshTestFolder("pizzeria_session_clock_"); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    const engine::DateTime start = engine::Clock::defaultStart();
};

TEST_F(SessionClockFileTest, TheNextSessionStartsWhereTheLastOneStopped) {
    const SessionClockFile file(folder);
    EXPECT_FALSE(file.laterThan(start)) << "a folder never played";
    const engine::DateTime stopped = start.addSeconds(412.5);
    file.write(stopped);
    ASSERT_TRUE(file.laterThan(start));
    EXPECT_EQ(*file.laterThan(start), stopped);
    // The stored instant is 412.5 s past the start and the one asked about 413.5 s, so the file
    // has nothing later to offer.
    EXPECT_FALSE(file.laterThan(stopped.addSeconds(1.0))) << "a run given a later start keeps it";
}

TEST_F(SessionClockFileTest, ALineThatIsNoLaterInstantIsNone) {
    // Month 13 does not exist, and the last line is refused although it is a well-formed date far
    // ahead.
    for (const char* line : {"", "tomorrow", "2026-13-01T09:00:00Z", "2025-12-31T23:59:59Z",
                             "2026-01-01T09:00:00Z", "9999-01-01T00:00:00Z"}) {
        SCOPED_TRACE(line);
        std::ofstream(folder / SessionClockFile::kFileName) << line;
        EXPECT_FALSE(SessionClockFile(folder).laterThan(start));
    }
}

} // namespace
