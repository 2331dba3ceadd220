#pragma once

#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// The city's day number and the store clock: seconds since midnight of the current business day.
class ArchiveCityDataDayAndNight : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x00127C32;
    // 09:00, where the clock stands after a first run or a lost city part.
    static constexpr float DefaultStartSeconds = 32400.0f;
    static constexpr float SecondsPerDay = 86400.0f;
    // Far beyond any store's life, and far enough below the top of the range that counting on never wraps.
    static constexpr std::int32_t MaxDay = 20'000'000;

    // Whether `seconds` is a time of day: finite and from midnight to midnight.
    static bool IsTimeOfDay(float seconds) { return seconds >= 0.0f && seconds <= SecondsPerDay; }

    int GetCurrentDay() const { return _currentDay; }
    float GetElapsedSeconds() const { return _elapsedSecond; }
    bool DoesPlayerClickedCloseCafe() const { return _playerClickedCloseCafe; }

    // Days count from 1 and stop at `MaxDay`.
    void SetCurrentDay(int day, bool upgradeArchive);
    void SetElapsedSeconds(float seconds, bool updateArchive);
    void SetPlayerClickedCloseCafe(bool closeCafe, bool updateArchive);

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    std::int32_t _currentDay = 1;
    float _elapsedSecond = 0.0f;
    bool _playerClickedCloseCafe = false;
};

} // namespace game
