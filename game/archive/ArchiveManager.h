#pragma once

#include "engine/core/Component.h"
#include "engine/util/OrderedDictionary.h"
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
#include "game/framework/base/IGameManager.h"

#include <memory>
#include <vector>

namespace game {

// The access point to all saved state. At start-up it loads or creates every save file, writing first-run
// defaults file by file for whatever failed to load; afterwards it hands the file objects out, answers which
// city is current, and counts play time into the application-info file, saved every 5 s and on quit.
class ArchiveManager : public engine::Component, public IGameManager {
public:
    using QVCityType = DescriptorElement::QVCityType;

    // Seconds of play between two timed saves of the application-info file.
    static constexpr float AppInfoSavingInterval = 5.0f;

    ArchiveManager() = default;
    ~ArchiveManager() override;

    ManagerStatus status() const override { return _status; }
    // Loads every file (and writes defaults for those that failed), then reports Started.
    void Initialize() override;

    ArchiveAppInfo& AppInfo() { return _archiveAppInfo; }
    ArchiveItems& Items() { return _archiveItems; }
    ArchiveEquipments& Equipments() { return _archiveEquipments; }
    ArchiveLevelClearStatus& LevelClearStatus() { return _archiveLevelClearStatus; }
    ArchiveLifeHeart& LifeHeart() { return _archiveLifeHeart; }
    ArchiveCharacters& Characters() { return _archiveCharacters; }
    ArchiveBoosterStatus& BoosterStatus() { return _archiveBoosterStatus; }
    ArchiveOption& Option() { return _archiveOption; }
    ArchiveStatus& Status() { return _archiveStatus; }
    ArchiveRVStatus& RVStatus() { return _archiveRVStatus; }
    ArchiveUnlockStatus& UnlockStatus() { return _archiveUnlockStatus; }
    ArchiveTutorial& Tutorial() { return _archiveTutorial; }
    ArchiveLevelLog& LevelLog() { return _archiveLevelLog; }
    ArchiveNotification& Notification() { return _archiveNotification; }

    // The current map's file; null when the index lies outside the list.
    ArchiveMapStatus* MapStatus();
    // The aggregate of `Status().CurrentCity`; null when that city has none.
    ArchiveCityDataWrapper* CurrentCityData();

    int GetCurrentMapIndex() const { return _currentMap; }
    bool IsCurrentMapLast() const { return _currentMap >= static_cast<int>(_archiveMapStatus.size()) - 1; }
    bool IsCurrentMapFirst() const { return _currentMap <= 0; }
    void MoveCurrentMapNext();
    void MoveCurrentMapPrevious();
    void MoveCurrentMapTo(DescriptorElement::QVMapType mapType);
    void SaveArchiveMapStatus() { _SaveArchiveMapStatus(_currentMap); }

    bool Util_Counter_IsOpened(QVInteractableType::QVType type);
    bool Util_IsStoreOpenedAndOpeningTime();

    void _TryToSaveArchiveAppInfo() { _archiveAppInfo.Save(); }
    void _UpdateForTotalPlaytimeSinceInstall(float deltaTime);

    // Grants the default recipes to the current city; the component's start runs it.
    void _UnlockDefaultMenusOfCurrentCity();

    void start() override;
    void update() override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    void _Initialize();
    void _LoadMapStatus();
    void _LoadPlayerFiles();
    void _LoadCities();
    void _SaveArchiveMapStatus(int index);
    void _LinkStaticData();
    void _UnlinkStaticData();

    ManagerStatus _status = ManagerStatus::Shutdown;
    ArchiveAppInfo _archiveAppInfo;
    ArchiveItems _archiveItems;
    ArchiveEquipments _archiveEquipments;
    ArchiveLevelClearStatus _archiveLevelClearStatus;
    ArchiveLifeHeart _archiveLifeHeart;
    ArchiveCharacters _archiveCharacters;
    ArchiveBoosterStatus _archiveBoosterStatus;
    ArchiveOption _archiveOption;
    ArchiveStatus _archiveStatus;
    ArchiveRVStatus _archiveRVStatus;
    ArchiveUnlockStatus _archiveUnlockStatus;
    ArchiveTutorial _archiveTutorial;
    ArchiveLevelLog _archiveLevelLog;
    ArchiveNotification _archiveNotification;
    std::vector<std::unique_ptr<ArchiveMapStatus>> _archiveMapStatus;
    engine::OrderedDictionary<QVCityType, std::unique_ptr<ArchiveCityDataWrapper>> _archiveCityData;
    int _currentMap = 0;
    float _elapsedFromLastAppInfoSaving = 0.0f;
    bool _linkedStaticData = false;
};

} // namespace game
