/*
 * Checks replays at two levels: text parsed and written on its own, then whole runs of the host
 * driven by replay files. The parsing tests mostly take one valid file and change a single field,
 * so a refusal can be traced to that field. The host tests build a command line, call runHost in
 * the same process and judge the run by its exit code, the file it records, its printed summary
 * and what lies in the save folder. Code 0 stands for a run that was played, code 2 for one that
 * was refused.
 */
#include "app/ReplayFile.h"
#include "app/Host.h"
#include "app/RunLength.h"
#include "engine/input/InputFeeder.h"
#include "engine/platform/Files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using pizzeria::Replay;
using pizzeria::ReplayEvent;

// Its values differ from those of the one-tap file below, so a field lost on the way and filled
// from elsewhere would show. The last event is on frame 9 at 30 frames a second, which the
// run-length test relies on.
Replay twoTaps() {
    Replay replay;
    replay.seed = 42;
    replay.fps = 30;
    replay.startTime = "2026-03-01T10:00:00Z";
    replay.screenWidth = 1080;
    replay.screenHeight = 1920;
    // Two events share frame 6, so their order within the frame has to survive too. The fractions
    // .5 and .25 are exact in a float, which lets the events be compared for equality.
    replay.events = {{5, ReplayEvent::Device::Touch, ReplayEvent::Phase::Down, 0, 100.5f, 200.25f},
                     {6, ReplayEvent::Device::Touch, ReplayEvent::Phase::Move, 0, 110.0f, 210.0f},
                     {6, ReplayEvent::Device::Mouse, ReplayEvent::Phase::Down, 1, 3.0f, 4.0f},
                     {9, ReplayEvent::Device::Touch, ReplayEvent::Phase::Up, 0, 110.0f, 210.0f}};
    return replay;
}

// A valid one-tap file with one field set to `value` (a JSON text).
std::string validWith(const std::string& field, const std::string& value) {
    // The single event is on frame 3 at 60 frames a second; tests that change one field count on
    // everything else here being acceptable.
    nlohmann::json doc = nlohmann::json::parse(
        R"({"format":"pizzeria-replay","version":1,"seed":1,"fps":60,"startTime":"2026-01-01T09:00:00Z",
            "screen":[800,600],
            "events":[{"frame":3,"device":"touch","phase":"down","finger":0,"x":1,"y":2}]})");
    // An empty field name leaves the file as it is. The value is parsed as JSON, so a string has
    // to bring its own quotes, and a field the file lacks would be added.
    if (!field.empty()) doc[field] = nlohmann::json::parse(value);
    return doc.dump();
}

// The one-tap file with one field of its event set to `value`.
std::string eventWith(const std::string& field, const std::string& value) {
    nlohmann::json doc = nlohmann::json::parse(validWith("", ""));
    // Only the event changes; the surrounding file stays valid.
    doc["events"][0][field] = nlohmann::json::parse(value);
    return doc.dump();
}

TEST(ReplayFileTest, WrittenReplayReadsBackTheSame) {
    const Replay replay = twoTaps();
    std::string error;
    const auto read = pizzeria::parseReplay(pizzeria::replayToJson(replay), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, 42u);
    EXPECT_EQ(read->fps, 30);
    EXPECT_EQ(read->startTime, replay.startTime);
    EXPECT_EQ(read->screenWidth, 1080);
    EXPECT_EQ(read->screenHeight, 1920);
    EXPECT_EQ(read->events, replay.events);
    EXPECT_EQ(read->lastFrame(), 9);
}

TEST(ReplayFileTest, RawEventsMapBothWays) {
    for (const ReplayEvent& event : twoTaps().events) {
        // The raw event is given no frame of its own here, so the caller passes the frame in again
        // for the way back.
        const auto back = ReplayEvent::fromRawEvent(event.frame, event.toRawEvent());
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, event);
    }
    // What a replay cannot hold is left out of a recording.
    EXPECT_FALSE(ReplayEvent::fromRawEvent(
        1, engine::InputFeeder::key(engine::RawInputKind::KeyDown, engine::KeyCode::A)));
    // A pen press is a pointer event like a touch, yet it is left out: the device decides, not
    // only the kind of input.
    EXPECT_FALSE(ReplayEvent::fromRawEvent(
        1, engine::InputFeeder::pen(engine::RawInputKind::PointerDown, glm::vec2(1.0f, 1.0f))));
}

TEST(ReplayFileTest, MalformedFilesAreRefusedWithAReason) {
    const std::string tap = R"({"frame":3,"device":"touch","phase":"down","finger":0,"x":1,"y":2})";
    // Several entries sit just past a limit. Seed 4294967296 is 2^32, one more than 32 bits hold;
    // frame 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit number; y 1e300 is a
    // valid double but beyond a float. The two-event entry goes back from frame 3 to frame 2:
    // frames may repeat, as in twoTaps, but not fall.
    const std::vector<std::string> bad = {
        "",
        "[1,2]",
        "{\"format\":\"pizzeria-replay\"",
        validWith("format", "\"other\""),
        validWith("version", "2"),
        validWith("seed", "-1"),
        validWith("seed", "4294967296"),
        validWith("fps", "0"),
        validWith("startTime", "\"yesterday\""),
        validWith("screen", "[800]"),
        validWith("screen", "[0,600]"),
        validWith("events", "{}"),
        validWith("events",
                  "[" + tap + R"(,{"frame":2,"device":"touch","phase":"up","finger":0,"x":1,"y":2}])"),
        eventWith("frame", "0"),
        eventWith("frame", "18446744073709551615"),
        eventWith("device", "\"pen\""),
        eventWith("phase", "\"cancel\""),
        eventWith("finger", "99"),
        eventWith("x", "\"1\""),
        eventWith("y", "1e300"),
    };
    for (const std::string& text : bad) {
        std::string error;
        EXPECT_FALSE(pizzeria::parseReplay(text, error)) << text;
        // A refusal without a reason fails as well, since the text is what the caller has to show.
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // The unchanged file passes, which shows that the refusals above come from the changed fields.
    EXPECT_TRUE(pizzeria::parseReplay(validWith("", ""), error)) << error;
    // A mouse event names its button: 0 to 2.
    nlohmann::json mouse = nlohmann::json::parse(eventWith("device", "\"mouse\""));
    // Finger 3 is refused here because the device is a mouse.
    mouse["events"][0]["finger"] = 3;
    EXPECT_FALSE(pizzeria::parseReplay(mouse.dump(), error));
}

// The reader takes the members in any order, skips what it does not know however nested, and keeps the
// last of a repeated key, as a parsed tree would.
TEST(ReplayFileTest, ReadsMembersInAnyOrderAndSkipsUnknownOnes) {
    // The event gives frame 3 and later frame 4, so 4 must win. The events member nested inside
    // extra is part of a skipped value and must not replace the real list.
    const std::string text = R"({"events":[{"x":1,"note":{"a":[1,{"b":2}]},"frame":3,"device":"touch",
        "phase":"down","finger":0,"y":2,"frame":4}],"extra":[[{}],{"events":5}],"screen":[800,600],
        "fps":60,"seed":7,"startTime":"2026-01-01T09:00:00Z","format":"pizzeria-replay","version":1})";
    std::string error;
    const auto read = pizzeria::parseReplay(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, 7u);
    EXPECT_EQ(read->screenWidth, 800);
    ASSERT_EQ(read->events.size(), 1u);
    EXPECT_EQ(read->events[0].frame, 4);
    EXPECT_EQ(read->events[0].y, 2.0f);
    // Skipping covers unknown members only: a known one of the wrong shape, an array around the
    // whole file or text after its end is still an error.
    for (const std::string& bad : {validWith("events", "[[1]]"), validWith("events", "[3]"),
                                   validWith("screen", "[[800],600]"), validWith("screen", "{\"w\":1}"),
                                   std::string("[") + validWith("", "") + "]", validWith("", "") + "x"}) {
        EXPECT_FALSE(pizzeria::parseReplay(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// A replay asks for a run one second past its last event: no longer than --seconds may ask for.
TEST(ReplayFileTest, FramesBeyondTheLongestRunAreRefused) {
    // At 60 frames a second, the second added after the last event is 60 frames. The longest run
    // has kMaxRunSecondsWhole * 60 frames, so the last event may come at most 60 frames before
    // that, and one frame later is refused.
    const std::int64_t longest = pizzeria::kMaxRunSecondsWhole * 60 - 60;
    std::string error;
    EXPECT_TRUE(pizzeria::parseReplay(eventWith("frame", std::to_string(longest)), error)) << error;
    EXPECT_FALSE(pizzeria::parseReplay(eventWith("frame", std::to_string(longest + 1)), error));
    EXPECT_NE(error.find("beyond the longest run"), std::string::npos) << error;
    for (const std::int64_t frame : {std::int64_t{1} << 40, std::int64_t{1000000000000000}}) {
        EXPECT_FALSE(pizzeria::parseReplay(eventWith("frame", std::to_string(frame)), error)) << frame;
        EXPECT_FALSE(error.empty());
    }
}

// Runs the real host on replay files inside a folder named after the test, so tests do not meet
// each other's files.
class HostReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("pizzeria-replay-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since TearDown would not have been
        // reached then.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int host(std::vector<std::string> args) {
        // The common options go in front of the test's own. The save folder is only named, not
        // created, which lets a test see whether the host made it.
        args.insert(args.begin(), {"pizzeria", "--data", std::string(PIZZERIA_SOURCE_DIR) + "/data",
                                   "--save-dir", (folder / "save").string(), "--log-level", "off"});
        // argv points into the strings of args, so args must not change from here until runHost
        // returns.
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        return pizzeria::runHost(static_cast<int>(argv.size()), argv.data());
    }

    std::filesystem::path folder;
};

TEST_F(HostReplayTest, PlayedReplayIsRecordedAgainEventForEvent) {
    const Replay replay = twoTaps();
    const std::string in = (folder / "in.json").string();
    const std::string out = (folder / "out.json").string();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // host opens it.
    std::ofstream(in) << pizzeria::replayToJson(replay);

    // Recording while replaying sends the events through the host's input and back out, so equal
    // lists show that none was lost, moved to another frame or reordered.
    ASSERT_EQ(host({"--replay", in, "--record", out}), 0);

    std::string error;
    const auto text = engine::Files::readAllText(out);
    ASSERT_TRUE(text);
    const auto recorded = pizzeria::parseReplay(*text, error);
    ASSERT_TRUE(recorded) << error;
    EXPECT_EQ(recorded->seed, replay.seed);
    EXPECT_EQ(recorded->fps, replay.fps);
    EXPECT_EQ(recorded->startTime, replay.startTime);
    EXPECT_EQ(recorded->screenWidth, replay.screenWidth);
    EXPECT_EQ(recorded->events, replay.events);
}

// A bad replay, one asking for a longer run than the host plays, or one given with what it pins itself, is
// refused before anything runs.
TEST_F(HostReplayTest, BadReplayStopsTheHostWithCodeTwo) {
    const std::string in = (folder / "bad.json").string();
    std::ofstream(in) << validWith("version", "9");
    EXPECT_EQ(host({"--replay", in}), 2);
    EXPECT_EQ(host({"--replay", (folder / "missing.json").string()}), 2);
    const std::string far = (folder / "far.json").string();
    std::ofstream(far) << eventWith("frame", "1000000000000");
    EXPECT_EQ(host({"--replay", far}), 2);
    const std::string good = (folder / "good.json").string();
    // This replay is valid by itself, so the code 2 below comes from the added option: seed, frame
    // rate and start time belong to the replay.
    std::ofstream(good) << validWith("", "");
    for (const std::vector<std::string>& pinned : {std::vector<std::string>{"--seed", "3"},
                                                   std::vector<std::string>{"--fps", "30"},
                                                   std::vector<std::string>{"--start-time", "2026-02-01T09:00:00Z"}}) {
        std::vector<std::string> args{"--replay", good};
        args.insert(args.end(), pinned.begin(), pinned.end());
        EXPECT_EQ(host(args), 2) << pinned[0];
    }
    // None of the refused runs got as far as creating the save folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "save"));
}

// An accepted replay runs to one second past its last event, frame for frame; the summary names the day.
TEST_F(HostReplayTest, AnAcceptedReplayRunsASecondPastItsLastEvent) {
    const std::string in = (folder / "in.json").string();
    std::ofstream(in) << pizzeria::replayToJson(twoTaps());
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(host({"--replay", in}), 0);
    const std::string summary = ::testing::internal::GetCapturedStdout();
    // Last event on frame 9 plus one second of 30 frames makes 39 frames, and 39 / 30 is 1.30
    // seconds.
    EXPECT_NE(summary.find("pizzeria: 39 frames, 1.30 simulated seconds"), std::string::npos) << summary;
    EXPECT_NE(summary.find("store day"), std::string::npos) << summary;
}

// The host removes only the temporaries its own saves leave in the save folder.
TEST_F(HostReplayTest, TheHostKeepsTheUsersTemporaryFiles) {
    std::filesystem::create_directories(folder / "save");
    std::ofstream(folder / "save" / "report-draft.tmp") << "the user's";
    // Both files end in .tmp, so the ending alone must not decide what is removed; the name before
    // it has to be that of a save.
    std::ofstream(folder / "save" / "vexdata_op.tmp") << "half a save";
    const std::string in = (folder / "in.json").string();
    std::ofstream(in) << pizzeria::replayToJson(twoTaps());
    ASSERT_EQ(host({"--replay", in}), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "save" / "report-draft.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "save" / "vexdata_op.tmp"));
}

} // namespace
