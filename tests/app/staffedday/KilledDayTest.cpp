#include "app/StaffedStoreSeeder.h"
#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/config/Define.h"
#include "game/framework/archivebase/FileArchiveBase.h"
#include "game/framework/archivebase/SaveJournal.h"
#include "tests/app/staffedday/HostProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <gtest/gtest.h>
#include <map>
#include <poll.h>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>

// The staffed day killed at random moments: the host runs as a process of its own on a seeded folder and
// is stopped dead (SIGKILL) after a drawn wall time or in the middle of a drawn save, again and again over
// the day and, when a run closes it first, the next. After every stop the folder is read as the next start
// will read it.
namespace {

namespace fs = std::filesystem;
using QVType = game::QVInteractableType::QVType;

constexpr std::uint32_t kHostSeed = 3;
constexpr const char* kFolderVariable = "PIZZERIA_KILLED_DAY_FOLDER";
// Runs, each killed unless it closes its day first. A whole day takes the host 5-15 s of wall time.
constexpr int kKills = 12;
// The longest run one kill waits for: a start-up and a stretch of the day.
constexpr double kLongestRunSeconds = 3.0;
// Store hours the killed runs play together, at least, on a loaded machine.
constexpr float kHoursPlayedAtLeast = 2.0f;

// What the save folder says, as the next start would load it.
struct DiskState {
    bool loaded = false;
    std::vector<std::string> damaged;
    int day = 0;
    float clock = 0.0f;
    // The orders waiting, by order ID: their serve table and whether they lie on a tray already.
    std::map<std::uint64_t, std::pair<QVType, bool>> waiting;
    std::uint64_t nextOrderID = 0;
    int frontCheckouts = 0;
    // Orders put out on a tray or in a bag since the store began: each adds the same store experience.
    double handedOut = 0.0;
};

// The day and clock as one ordered value.
std::tuple<int, float> when(const DiskState& s) {
    return {s.day, s.clock};
}

std::vector<std::string> damagedCopiesIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(game::FileArchiveBase::DamagedSuffix) != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// The store experience of every order handed out so far, in orders.
double handedOutOrders(const game::ArchiveCityDataGlobal& global) {
    double exp = global.StoreLevel_GetCurrentExp();
    for (int level = 2; level <= global.StoreLevel_GetCurrentLevel(); ++level)
        exp += game::AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(level);
    return exp / game::AfxNumberBalancing::StoreLevel_GetExpFromCheckoutCount(1);
}

// Reads a copy of the folder (a failed load rewrites the part it failed on, and the folder must stay as the
// kill left it for the next start), after finishing any booking the kill cut, as the next start does.
DiskState readDisk(const fs::path& folder, const fs::path& scratch) {
    DiskState s;
    s.damaged = damagedCopiesIn(folder);
    fs::remove_all(scratch);
    fs::copy(folder, scratch);
    game::SaveJournal::ReplayIn(scratch.string());
    game::ArchiveCityDataWrapper city;
    s.loaded = city.Load((scratch / (std::string(game::Define::FileNameArchiveCityData) + "_1")).string());
    s.day = city.DayAndNight().GetCurrentDay();
    s.clock = city.DayAndNight().GetElapsedSeconds();
    game::ArchiveCityDataCustomerWaitingMenu& waiting = city.CustomerWaitingMenu();
    for (QVType table : waiting.GetMenuServeTableForCustomerWaitingMenuForAll().value_or(std::vector<QVType>{}))
        for (const auto& order : waiting.GetAllCustomerWaitingMenu(table, false).value_or(
                 game::ArchiveCityDataCustomerWaitingMenu::WaitingList{}))
            if (order)
                s.waiting[order->OrderID] = {table, waiting.MenuServeTable_HasOrderInTable(table, order->OrderID)};
    s.nextOrderID = city.ID()._GetNextID(game::ArchiveCityDataID::_QVIDType::CustomerOrder, false);
    s.frontCheckouts = city.DailyReport().GetCustomerCount();
    s.handedOut = handedOutOrders(city.GlobalData());
    return s;
}

int waitingNotOnATray(const DiskState& s, QVType table) {
    int count = 0;
    for (const auto& [id, where] : s.waiting)
        if (where.first == table && !where.second) ++count;
    return count;
}

// How a run of the host ended.
struct RunEnd {
    bool killed = false;
    int exitCode = -1;
    int savesSeen = 0;
};

// Runs the host on `folder` and kills it once `killAfter` wall seconds have passed, or at the
// `killAtSave`-th save it makes after that (0: at the time), unless it ends first.
RunEnd runHostUntilKilled(const fs::path& folder, double killAfter, int killAtSave, const fs::path& log) {
    RunEnd end;
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // A save is a temporary file written and renamed over its file: the kill lands between two saves'
    // writes, in the middle of one or right after its rename.
    if (watch >= 0) ::inotify_add_watch(watch, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    const pid_t child = staffedday::spawnThisProgram("KilledDayHost.DISABLED_Run",
                                                     {std::string(kFolderVariable) + "=" + folder.string()}, log.string());
    if (child < 0) {
        if (watch >= 0) ::close(watch);
        return end;
    }
    const auto start = std::chrono::steady_clock::now();
    bool armed = false;
    int status = 0;
    for (;;) {
        if (::waitpid(child, &status, WNOHANG) == child) break;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed >= killAfter) {
            if (killAtSave == 0) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                break;
            }
            armed = true;
        }
        pollfd events{watch, POLLIN, 0};
        if (::poll(&events, 1, 1) > 0) {
            alignas(inotify_event) char buffer[4096];
            for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
                for (char* p = buffer; p < buffer + n;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(p);
                    if (armed) ++end.savesSeen;
                    p += sizeof(inotify_event) + event->len;
                }
            if (armed && end.savesSeen >= killAtSave) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                break;
            }
        }
    }
    if (watch >= 0) ::close(watch);
    end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return end;
}

// The last lines of a text file.
std::string tailOf(const fs::path& file, std::size_t lines = 30) {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    std::string text;
    for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        text += all[i] + "\n";
    return text;
}

// The host's last word on how its run ended ("pizzeria: ..."): the log holds every run's output, and a
// run that fails says why on its last such line.
std::string lastVerdictIn(const fs::path& file) {
    std::ifstream in(file);
    std::string verdict;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("pizzeria: ", 0) == 0) verdict = line;
    return verdict;
}

class KilledDayTest : public ::testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("pizzeria-killedday-" + std::to_string(GetParam()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        if (HasFailure()) std::cout << "the host's output:\n" << tailOf(root / "host.log");
        fs::remove_all(root);
    }

    void seed(const fs::path& folder) {
        engine::EngineSettings s;
        s.echoLog = false;
        s.seed = kHostSeed;
        s.dataPath = std::string(PIZZERIA_SOURCE_DIR) + "/data";
        s.persistentDataPath = folder.string();
        fs::create_directories(folder);
        const auto error = pizzeria::seedStaffedSaveFolder(s, "scene_splash");
        ASSERT_FALSE(error) << *error;
    }

    // What the folder says after a run, against what it said after the runs before.
    void check(const DiskState& now, const std::string& after) {
        EXPECT_TRUE(now.loaded) << after << ": a part failed to load";
        EXPECT_TRUE(now.damaged.empty()) << after << ": damaged copies made: " << now.damaged.front();
        EXPECT_GE(when(now), when(last)) << after << ": the store went back from day " << last.day << ", "
                                        << last.clock << " s to day " << now.day << ", " << now.clock << " s";
        EXPECT_GE(now.nextOrderID, last.nextOrderID) << after << ": order IDs handed out again";
        EXPECT_GE(now.handedOut, last.handedOut) << after << ": handed-out orders taken back";
        for (const auto& [id, where] : now.waiting) {
            EXPECT_LT(id, now.nextOrderID) << after << ": order " << id << " holds an ID not yet handed out";
            EXPECT_FALSE(gone.contains(id)) << after << ": order " << id << " was picked up and waits again";
            const auto before = last.waiting.find(id);
            if (before != last.waiting.end() && before->second.second) {
                EXPECT_TRUE(where.second) << after << ": order " << id << " left its tray, to be served again";
            }
        }
        for (const auto& [id, where] : last.waiting)
            if (!now.waiting.contains(id)) gone.insert(id);
        if (now.day != dayStart.day) dayStart = now;
        // Every front-counter order paid since the day's first look is still waiting or was handed out
        // (the drive-thru's and delivery's handed-out orders count too, so this bounds the lost ones).
        const int paid = now.frontCheckouts - dayStart.frontCheckouts;
        const int handedFront = paid + waitingNotOnATray(dayStart, QVType::MenuServeTable_Front) -
                                waitingNotOnATray(now, QVType::MenuServeTable_Front);
        EXPECT_LE(handedFront, now.handedOut - dayStart.handedOut + 1e-3)
            << after << ": front orders paid for that neither wait nor were handed out";
        last = now;
    }

    fs::path root;
    DiskState last;
    DiskState dayStart;
    std::set<std::uint64_t> gone;
};

// The host as the kill test starts it, in a process of its own.
TEST(KilledDayHost, DISABLED_Run) {
    const char* folder = std::getenv(kFolderVariable);
    ASSERT_TRUE(folder);
    std::exit(staffedday::runHostWith(staffedday::staffedDayArguments(folder, kHostSeed, {}, "warning")));
}

TEST_P(KilledDayTest, AKilledDayLoadsGoesOnAndKeepsEveryOrder) {
    const fs::path folder = root / "save";
    seed(folder);
    last = readDisk(folder, root / "look");
    dayStart = last;
    const DiskState seeded = last;
    ASSERT_TRUE(last.loaded);
    std::mt19937 kills(GetParam());
    std::uniform_real_distribution<double> wallTime(0.2, kLongestRunSeconds);
    std::uniform_int_distribution<int> save(0, 60);
    int killed = 0;
    for (int run = 0; run < kKills; ++run) {
        const double after = wallTime(kills);
        const int atSave = save(kills);
        const RunEnd end = runHostUntilKilled(folder, after, atSave, root / "host.log");
        std::ostringstream name;
        name << "kill " << run + 1 << " (after " << after << " s, save " << atSave << ")";
        if (!end.killed) {
            ASSERT_EQ(end.exitCode, 0) << name.str() << ": the run ended before its kill, with a failure: "
                                       << lastVerdictIn(root / "host.log");
        }
        check(readDisk(folder, root / "look"), name.str());
        if (HasFailure()) break;
        // A run that closed its day before its kill leaves the next morning to the runs after it, so the
        // kills keep landing however fast the machine plays a day.
        if (end.killed) ++killed;
    }
    EXPECT_GT(killed, kKills / 2) << "most kills land inside the day";
    // The store went on from every kill: the kills together let it play a good part of its day.
    const float opening = std::max(seeded.clock, game::ArchiveCityDataDayAndNight::DefaultStartSeconds);
    EXPECT_GE(when(last), std::make_tuple(seeded.day, opening + kHoursPlayedAtLeast * 3600.0f))
        << "the store stands at day " << last.day << ", " << last.clock << " s";
}

INSTANTIATE_TEST_SUITE_P(KillStreams, KilledDayTest, ::testing::Values(1u, 2u, 3u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Stream" + std::to_string(info.param);
                         });

} // namespace
