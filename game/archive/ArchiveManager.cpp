/*
 * Owns the save objects and brings them up in a fixed sequence: map files, player files, city
 * files, then the link that lets the balance tables query the current city. Lookups combine these
 * parts, as the current city is the CurrentCity of the status file used as a key into the city
 * table. After Initialize, the component callbacks add up play time, grant default recipes and
 * remove the link at the end.
 */
#include "game/archive/ArchiveManager.h"

#include "engine/core/Engine.h"
#include "game/archive/IStoreSimulation.h"
#include "game/config/Define.h"
#include "game/framework/archivebase/ArchiveClock.h"
#include "game/framework/base/ManagersLink.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/staticdata/QVStaticDataLinks.h"

#include <string>

namespace game {

namespace {

// Every save file, the level files included, lives where the platform keeps the game's saves.
std::string pathOf(const std::string& name) {
    return AfxGlobal::GetArchivePathForSavingFile(name);
}

// Loads a file; when that fails, it is either loaded whole or replaced: whatever a damaged file left in the
// object is cleared, then the file's first-run defaults are set and saved (the damaged bytes were kept).
template <typename Archive, typename Defaults>
void loadOrCreate(Archive& archive, const char* fileName, Defaults defaults) {
    if (archive.Load(pathOf(fileName))) return;
    // Must come before the defaults, which set only some fields and, for hearts, add to what is
    // there.
    archive.Cleanup();
    defaults(archive);
    archive.Save();
}

// The application's version text, from the run's application settings.
std::string applicationVersion() {
    // Without a running engine the version is left empty.
    engine::Engine* e = engine::Engine::tryCurrent();
    return e ? e->app().version : std::string();
}

// For files whose cleared state is already the right first-run state.
template <typename Archive> void loadOrCreate(Archive& archive, const char* fileName) {
    loadOrCreate(archive, fileName, [](Archive&) {});
}

} // namespace

// Harmless after onDestroy, as the link flag is already down by then.
ArchiveManager::~ArchiveManager() {
    _UnlinkStaticData();
}

void ArchiveManager::Initialize() {
    _Initialize();
    // Set last, because the play-time count and the save on quit wait for it.
    _status = ManagerStatus::Started;
}

void ArchiveManager::_Initialize() {
    _LoadMapStatus();
    _LoadPlayerFiles();
    _LoadCities();
    // Has to follow the load of the option file, which would otherwise overwrite it. It is not
    // saved here.
    if (Define::DebugMakeCreatives()) _archiveOption.SetMusic(false);
    _LinkStaticData();
}

void ArchiveManager::_LoadMapStatus() {
    // Lets a repeated initialization rebuild the list instead of appending to it.
    _archiveMapStatus.clear();
    const auto& maps = DescriptorElement::GetAllMaps();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        auto mapStatus = std::make_unique<ArchiveMapStatus>();
        // A map-status file that fails keeps its cleared value until the gameplay task saves it.
        mapStatus->Load(pathOf(std::string(Define::FileNameArchiveMapStatus) + "_" + std::to_string(i + 1)));
        // Added even when the load failed, so that positions keep matching GetAllMaps. File names
        // count from 1: index 0 has the suffix _1.
        _archiveMapStatus.push_back(std::move(mapStatus));
    }
}

void ArchiveManager::_LoadPlayerFiles() {
    loadOrCreate(_archiveAppInfo, Define::FileNameArchiveAppInfo, [](ArchiveAppInfo& info) {
        info.InstallDate = ArchiveClock::UtcNow();
        info.AppVersion = applicationVersion();
    });
    loadOrCreate(_archiveItems, Define::FileNameArchiveItems, [](ArchiveItems& items) {
        items.SetMoney(static_cast<float>(Define::DefaultMoneyAtGameInstall));
        items.SetEnergy(Define::DefaultEnergyAtGameInstall);
        items.SetGem(Define::DefaultGemAtGameInstall);
        items.SetItemSpeedUpCount(1);
    });
    loadOrCreate(_archiveEquipments, Define::FileNameArchiveEquipments);
    loadOrCreate(_archiveLevelClearStatus, Define::FileNameArchiveLevelClearStatus);
    // The 30 hearts equal MAX_HEART_COUNT and are right only because the stock was cleared to 0
    // first.
    loadOrCreate(_archiveLifeHeart, Define::FileNameArchiveLifeHeart,
                 [](ArchiveLifeHeart& hearts) { hearts.AddRemainedHeart(30, true); });
    loadOrCreate(_archiveCharacters, Define::FileNameArchiveCharacters, [](ArchiveCharacters& characters) {
        characters.AddCharacter(DescriptorElement::QVCharacterType::PlayerCharacter1, 1);
        characters.CurrentPlayerCharacterType = DescriptorElement::QVCharacterType::PlayerCharacter1;
    });
    loadOrCreate(_archiveBoosterStatus, Define::FileNameArchiveBoosterStatus);
    loadOrCreate(_archiveOption, Define::FileNameArchiveOption);
    // Gives CurrentCityData a key to look up on a first run.
    loadOrCreate(_archiveStatus, Define::FileNameArchiveStatus,
                 [](ArchiveStatus& status) { status.CurrentCity = QVCityType::City1; });
    loadOrCreate(_archiveRVStatus, Define::FileNameArchiveRVStatus);
    loadOrCreate(_archiveUnlockStatus, Define::FileNameArchiveUnlockStatus);
    loadOrCreate(_archiveTutorial, Define::FileNameArchiveTutorial);
    loadOrCreate(_archiveLevelLog, Define::FileNameArchiveLevelLog);
    loadOrCreate(_archiveNotification, Define::FileNameArchiveNotification);
}

void ArchiveManager::_LoadCities() {
    const auto& cities = DescriptorElement::GetAllCityTypes();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        auto city = std::make_unique<ArchiveCityDataWrapper>();
        // The suffix is the position in GetAllCityTypes plus 1, while the table is keyed by city
        // type. Reordering that list would pair cities with each other's files.
        const std::string base = std::string(Define::FileNameArchiveCityData) + "_" + std::to_string(i + 1);
        // A city that fails to load is still entered in the table, with its day clock at the
        // default start; it is not saved here.
        if (!city->Load(pathOf(base)))
            city->DayAndNight().SetElapsedSeconds(ArchiveCityDataDayAndNight::DefaultStartSeconds, true);
        _archiveCityData.set(cities[i], std::move(city));
    }
}

// The range test also covers an empty list, where index 0 is already outside.
ArchiveMapStatus* ArchiveManager::MapStatus() {
    if (_currentMap < 0 || _currentMap >= static_cast<int>(_archiveMapStatus.size())) return nullptr;
    return _archiveMapStatus[static_cast<std::size_t>(_currentMap)].get();
}

ArchiveCityDataWrapper* ArchiveManager::CurrentCityData() {
    auto* city = _archiveCityData.find(_archiveStatus.CurrentCity);
    // find gives a pointer to the owning unique_ptr, so two steps lead to the city. The table
    // keeps ownership.
    return city ? city->get() : nullptr;
}

void ArchiveManager::MoveCurrentMapNext() {
    // With no maps, IsCurrentMapLast compares 0 with -1 and is true, so the index stays at 0.
    if (!IsCurrentMapLast()) ++_currentMap;
}

void ArchiveManager::MoveCurrentMapPrevious() {
    if (_currentMap > 0) --_currentMap;
}

void ArchiveManager::MoveCurrentMapTo(DescriptorElement::QVMapType mapType) {
    // Map1 becomes index 0. This relies on the enumerators being consecutive and in list order; a
    // type outside the list leaves the current map unchanged.
    const int index = static_cast<int>(mapType) - static_cast<int>(DescriptorElement::QVMapType::Map1);
    if (index >= 0 && index < static_cast<int>(_archiveMapStatus.size())) _currentMap = index;
}

void ArchiveManager::_SaveArchiveMapStatus(int index) {
    if (index < 0 || index >= static_cast<int>(_archiveMapStatus.size())) return;
    _archiveMapStatus[static_cast<std::size_t>(index)]->Save();
}

bool ArchiveManager::Util_Counter_IsOpened(QVInteractableType::QVType type) {
    ArchiveCityDataWrapper* city = CurrentCityData();
    return city && city->GlobalData().Counter_IsOpened(type);
}

bool ArchiveManager::Util_IsStoreOpenedAndOpeningTime() {
    ArchiveCityDataWrapper* city = CurrentCityData();
    const IStoreSimulation* store = IStoreSimulation::Instance();
    // Without a city or a running store simulation the store counts as not open.
    if (!city || !store) return false;
    return city->GlobalData().IsStoreOpened() && !store->IsTimeStoreClosed();
}

void ArchiveManager::_UpdateForTotalPlaytimeSinceInstall(float deltaTime) {
    if (_status != ManagerStatus::Started) return;
    _archiveAppInfo.TotalSecondsSinceAppInstall += deltaTime;
    _elapsedFromLastAppInfoSaving += deltaTime;
    // The total grows every frame, but the file is written only once 5 s have gathered. Restarting
    // the timer from 0 drops any overshoot from the timer, not from the total.
    if (_elapsedFromLastAppInfoSaving < AppInfoSavingInterval) return;
    _archiveAppInfo.Save();
    _elapsedFromLastAppInfoSaving = 0.0f;
}

void ArchiveManager::_UnlockDefaultMenusOfCurrentCity() {
    // Runs at every launch, so a recipe that becomes a default later reaches existing saves too. The city
    // is the service holder's (`Managers.Instance.Archive`): without a holder nothing is granted.
    ArchiveManager* archive = ManagersLink::Archive();
    if (ArchiveCityDataWrapper* city = archive ? archive->CurrentCityData() : nullptr)
        city->MenuPrice().UtilTryUnlockAllDefaultMenu(true);
}

void ArchiveManager::start() {
    _UnlockDefaultMenusOfCurrentCity();
}

void ArchiveManager::update() {
    _UpdateForTotalPlaytimeSinceInstall(engine().time().deltaTime);
}

void ArchiveManager::onApplicationQuit() {
    // Keeps the seconds since the last timed save. Before Started, nothing is written, so an
    // unloaded object cannot replace the file.
    if (_status == ManagerStatus::Started) _archiveAppInfo.Save();
}

void ArchiveManager::onDestroy() {
    _UnlinkStaticData();
}

// The balance tables ask the current city which recipes it has licensed.
void ArchiveManager::_LinkStaticData() {
    // Through the service holder, so the tables see no city without one.
    QVStaticDataLinks::Current().CurrentCityMenuLicences = []() -> const IQVCityMenuLicences* {
        // Looked up at each call, so a change of city takes effect without linking again, and the
        // function holds no pointer to this manager.
        ArchiveManager* archive = ManagersLink::Archive();
        ArchiveCityDataWrapper* city = archive ? archive->CurrentCityData() : nullptr;
        return city ? &city->MenuPrice() : nullptr;
    };
    _linkedStaticData = true;
}

void ArchiveManager::_UnlinkStaticData() {
    // A manager that set no link must not remove one set by another.
    if (!_linkedStaticData) return;
    QVStaticDataLinks::Current().CurrentCityMenuLicences = nullptr;
    _linkedStaticData = false;
}

} // namespace game
