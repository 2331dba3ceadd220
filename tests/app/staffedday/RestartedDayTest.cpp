#include "app/Host.h"
#include "app/SessionClockFile.h"
#include "engine/time/Clock.h"
#include "tests/app/staffedday/HostProcess.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

// A player who quits after a few minutes of play and comes back, again and again, on one store day.
constexpr int kCutSessions = 9;
constexpr const char* kCutSeconds = "40";
// The same store day in half the frames of the default 60.
constexpr const char* kFps = "30";

staffedday::HostRun playSession(const std::filesystem::path& folder, std::uint32_t seed,
                                std::vector<std::string> more) {
    more.insert(more.end(), {"--fps", kFps});
    return staffedday::runHostCaptured(staffedday::staffedDayArguments(folder.string(), seed, more, "info"));
}

using staffedday::numberIn;
using staffedday::tailOf;

class RestartedDayTest : public ::testing::TestWithParam<std::uint32_t> {};

// Each session is the host started as a user would on the same folder, cut by --seconds and quit cleanly;
// the last plays on without a cut. The day goes on from each session to the next (store and session clocks,
// orders, kitchen, staff and the player's judgement of the kitchen's pace), so the store closes with its
// orders out and opens the next morning, as a day played in one session does.
TEST_P(RestartedDayTest, ADayPlayedInShortSessionsClosesWithItsOrdersServed) {
    const std::uint32_t seed = GetParam();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("pizzeria-restarted-day-" + std::to_string(seed));
    const std::filesystem::path folder = root / "save";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(folder);

    int served = 0;
    for (int cut = 1; cut <= kCutSessions; ++cut) {
        SCOPED_TRACE("session " + std::to_string(cut));
        const staffedday::HostRun session = playSession(folder, seed, {"--seconds", kCutSeconds});
        ASSERT_EQ(session.code, 0) << session.summary << tailOf(session.log);
        ASSERT_NE(session.summary.find("cut short by --seconds"), std::string::npos) << session.summary;
        ASSERT_EQ(numberIn(session.summary, R"(store day (\d+))"), 1) << session.summary;
        served += std::max(0, numberIn(session.summary, R"((\d+) orders served)"));
        // Each session's clock goes on from where the last one stopped.
        const engine::DateTime cutAt = engine::Clock::defaultStart().addSeconds(cut * std::stod(kCutSeconds));
        EXPECT_TRUE(pizzeria::SessionClockFile(folder).laterThan(cutAt.addSeconds(-1.0)));
    }
    const staffedday::HostRun last = playSession(folder, seed, {});
    ASSERT_EQ(last.code, 0) << last.summary << tailOf(last.log);
    EXPECT_NE(last.summary.find("staffed day closed"), std::string::npos) << last.summary;
    EXPECT_EQ(numberIn(last.summary, R"(store day (\d+))"), 2) << last.summary;
    served += std::max(0, numberIn(last.summary, R"((\d+) orders served)"));
    EXPECT_GT(served, kCutSessions) << "the store served through the sessions";
    std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestartedDayTest, ::testing::Range(1u, 7u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

} // namespace
