#pragma once

namespace game {

// Global constants shared by the whole game.
class Define {
public:
    // Save-file names inside the persistent data folder.
    static constexpr const char* FileNameArchiveAppInfo = "vexdata_appinfo";
    static constexpr const char* FileNameArchiveOption = "vexdata_op";
    static constexpr const char* FileNameArchiveItems = "vexdata_it";
    static constexpr const char* FileNameArchiveEquipments = "vexdata_eq";
    static constexpr const char* FileNameArchiveLevelClearStatus = "vexdata_lc";
    static constexpr const char* FileNameArchiveLifeHeart = "vexdata_lh";
    static constexpr const char* FileNameArchiveCharacters = "vexdata_ch";
    static constexpr const char* FileNameArchiveWeapons = "vexdata_wp";
    static constexpr const char* FileNameArchiveBoosterStatus = "vexdata_bs";
    static constexpr const char* FileNameArchiveStatus = "vexdata_s";
    static constexpr const char* FileNameArchiveRVStatus = "vexdata_rv";
    static constexpr const char* FileNameArchiveUnlockStatus = "vexdata_us";
    static constexpr const char* FileNameArchiveTutorial = "vexdata_tt";
    static constexpr const char* FileNameArchiveLevelLog = "vexdata_ll";
    static constexpr const char* FileNameArchiveNotification = "vexdata_no";
    static constexpr const char* FileNameArchiveMapStatus = "vexdata_maps";
    static constexpr const char* FileNameArchiveCityData = "vexdata_city2";
    static constexpr const char* FileNameArchiveVirtualLevelOrder = "vexdata_vl01";
    static constexpr const char* FileNameArchiveVirtualLevelStatus = "vexdata_vl02";

    static constexpr int QualityLevelLow = 0;
    static constexpr int QualityLevelMedium = 1;
    static constexpr int QualityLevelHigh = 2;

    static constexpr double DefaultMoneyAtGameInstall = 100.0;
    static constexpr int DefaultEnergyAtGameInstall = 20;
    static constexpr int DefaultGemAtGameInstall = 0;

    static constexpr int GoldPackRVPeriodInMinute = 60;
    static constexpr int CoinPackRVPeriodInMinute = 60;

    // Rewards of the bank's free rewarded video.
    static constexpr float RV_FreeCashInBank = 20.0f;
    static constexpr int RV_FreeEnergyInBank = 10;
};

} // namespace game
