#include "game/archive/ArchiveAppInfo.h"
#include "game/archive/ArchiveBoosterStatus.h"
#include "game/archive/ArchiveCharacters.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveEquipments.h"
#include "game/archive/ArchiveItems.h"
#include "game/archive/ArchiveLevelClearStatus.h"
#include "game/archive/ArchiveLevelLog.h"
#include "game/archive/ArchiveLifeHeart.h"
#include "game/archive/ArchiveMapStatus.h"
#include "game/archive/ArchiveNotification.h"
#include "game/archive/ArchiveOption.h"
#include "game/archive/ArchiveRVStatus.h"
#include "game/archive/ArchiveStatus.h"
#include "game/archive/ArchiveTutorial.h"
#include "game/archive/ArchiveUnlockStatus.h"
#include "game/config/Define.h"
#include "game/managers/VirtualLevels.h"
#include "tests/support/SaveFileTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

using namespace game;
using testing_support::Bytes;

namespace {

// The save folder of a played store day, as the host left it.
std::filesystem::path playedFolder() {
    return testsupport::sourceFolder("tests/game/archive/fixtures/played-store");
}

// A save class with its loader reachable from a reader the test owns, so the reader can be traced and the
// state a failed load keeps can be compared.
template <typename Part> class Opened : public Part {
public:
    void read(BinaryReader& r) { this->_OnLoad(r); }
};

// Every list count of the file is raised in turn to one more than the bytes after it. The load must fail
// at that count: the reader stops right behind it, so nothing after the count is taken for an entry, and
// what was read before it stays as read. Returns the number of counts swept.
template <typename Part> int sweepCounts(const Bytes& file, const std::string& name) {
    std::vector<std::size_t> counts;
    {
        Opened<Part> part;
        BinaryReader r(file);
        r.traceCounts(&counts);
        part.read(r);
        EXPECT_TRUE(r.ok()) << name << " loads whole";
    }
    for (const std::size_t at : counts) {
        Bytes over = file;
        const auto count = static_cast<std::int32_t>(file.size() - at - 4 + 1);
        std::memcpy(over.data() + at, &count, sizeof count);
        Opened<Part> part;
        BinaryReader r(over);
        part.read(r);
        EXPECT_FALSE(r.ok()) << name << ": count at byte " << at;
        EXPECT_EQ(r.position(), at + 4) << name << ": the count at byte " << at << " of " << file.size()
                                        << " was read past, into made-up entries";
    }
    return static_cast<int>(counts.size());
}

using Sweep = std::function<int(const Bytes&, const std::string&)>;

// Which class reads a file of the folder, by its name (a city part by its suffix).
std::map<std::string, Sweep> sweepsByName() {
    using Wrapper = ArchiveCityDataWrapper;
    std::map<std::string, Sweep> sweeps = {
        {Define::FileNameArchiveAppInfo, sweepCounts<ArchiveAppInfo>},
        {Define::FileNameArchiveOption, sweepCounts<ArchiveOption>},
        {Define::FileNameArchiveItems, sweepCounts<ArchiveItems>},
        {Define::FileNameArchiveEquipments, sweepCounts<ArchiveEquipments>},
        {Define::FileNameArchiveLevelClearStatus, sweepCounts<ArchiveLevelClearStatus>},
        {Define::FileNameArchiveLifeHeart, sweepCounts<ArchiveLifeHeart>},
        {Define::FileNameArchiveCharacters, sweepCounts<ArchiveCharacters>},
        {Define::FileNameArchiveBoosterStatus, sweepCounts<ArchiveBoosterStatus>},
        {Define::FileNameArchiveStatus, sweepCounts<ArchiveStatus>},
        {Define::FileNameArchiveRVStatus, sweepCounts<ArchiveRVStatus>},
        {Define::FileNameArchiveUnlockStatus, sweepCounts<ArchiveUnlockStatus>},
        {Define::FileNameArchiveTutorial, sweepCounts<ArchiveTutorial>},
        {Define::FileNameArchiveLevelLog, sweepCounts<ArchiveLevelLog>},
        {Define::FileNameArchiveNotification, sweepCounts<ArchiveNotification>},
        {Define::FileNameArchiveVirtualLevelOrder, sweepCounts<VirtualLevels::ArchiveVirtualLevelOrder>},
        {Define::FileNameArchiveVirtualLevelStatus, sweepCounts<VirtualLevels::ArchiveVirtualLevelStatus>},
        {Wrapper::_suffix_id, sweepCounts<ArchiveCityDataID>},
        {Wrapper::_suffix_globalData, sweepCounts<ArchiveCityDataGlobal>},
        {Wrapper::_suffix_order, sweepCounts<ArchiveCityDataOrder>},
        {Wrapper::_suffix_stockGroupObjects, sweepCounts<ArchiveCityDataStockGroupObjects>},
        {Wrapper::_suffix_stockContainerBox, sweepCounts<ArchiveCityDataStockContainerBox>},
        {Wrapper::_suffix_stockMachines, sweepCounts<ArchiveCityDataStockMachine>},
        {Wrapper::_suffix_stockEtc, sweepCounts<ArchiveCityDataStocks>},
        {Wrapper::_suffix_boxShelf, sweepCounts<ArchiveCityDataBoxShelf>},
        {Wrapper::_suffix_completedMenu, sweepCounts<ArchiveCityDataCompletedMenu>},
        {Wrapper::_suffix_cookingIngredient, sweepCounts<ArchiveCityDataCookingIngredient>},
        {Wrapper::_suffix_menuPrice, sweepCounts<ArchiveCityDataMenuPrice>},
        {Wrapper::_suffix_trashInTable, sweepCounts<ArchiveCityDataTrashInTable>},
        {Wrapper::_suffix_customerWaitingMenu, sweepCounts<ArchiveCityDataCustomerWaitingMenu>},
        {Wrapper::_suffix_task, sweepCounts<ArchiveCityDataTask>},
        {Wrapper::_suffix_dayAndNight, sweepCounts<ArchiveCityDataDayAndNight>},
        {Wrapper::_suffix_dailyReport, sweepCounts<ArchiveCityDataDailyReport>},
        {Wrapper::_suffix_staff, sweepCounts<ArchiveCityDataStaff>},
        {Wrapper::_suffix_expansionPack, sweepCounts<ArchiveCityDataExpansionPack>},
        {Wrapper::_suffix_tipBox, sweepCounts<ArchiveCityDataTipBox>},
        {Wrapper::_suffix_deliveryItems, sweepCounts<ArchiveCityDataDeliveryItems>},
    };
    return sweeps;
}

// The class of a file name: a player-wide file by its whole name, a map status by its prefix, a city part
// by what follows the city's name.
const Sweep* sweepOf(const std::map<std::string, Sweep>& sweeps, const std::string& file) {
    static const Sweep mapStatus = sweepCounts<ArchiveMapStatus>;
    if (auto it = sweeps.find(file); it != sweeps.end()) return &it->second;
    if (file.rfind(Define::FileNameArchiveMapStatus, 0) == 0) return &mapStatus;
    const std::string city = std::string(Define::FileNameArchiveCityData) + "_1";
    if (file.rfind(city, 0) != 0) return nullptr;
    auto it = sweeps.find(file.substr(city.size()));
    return it == sweeps.end() ? nullptr : &it->second;
}

} // namespace

TEST(ListCountSweep, ACountPastTheBytesLeftFailsTheLoadAtThatCountInEveryFile) {
    const auto sweeps = sweepsByName();
    int files = 0;
    int counts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(playedFolder())) {
        const std::string name = entry.path().filename().string();
        const Sweep* sweep = sweepOf(sweeps, name);
        ASSERT_NE(sweep, nullptr) << "no class reads " << name;
        const auto bytes = engine::Files::readAllBytes(entry.path().string());
        ASSERT_TRUE(bytes.has_value()) << name;
        counts += (*sweep)(*bytes, name);
        ++files;
    }
    EXPECT_GE(files, 30) << "the played folder holds every save file";
    EXPECT_GE(counts, 50) << "every list of the save files is swept";
}
