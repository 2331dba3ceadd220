#include "game/archive/ArchiveCityDataDayAndNight.h"

#include "game/archive/ArchiveFields.h"

#include <algorithm>
#include <bit>

namespace game {

void ArchiveCityDataDayAndNight::SetCurrentDay(int day, bool upgradeArchive) {
    _currentDay = std::clamp(day, 1, MaxDay);
    if (upgradeArchive) Save();
}

void ArchiveCityDataDayAndNight::SetElapsedSeconds(float seconds, bool updateArchive) {
    _elapsedSecond = seconds;
    if (updateArchive) Save();
}

void ArchiveCityDataDayAndNight::SetPlayerClickedCloseCafe(bool closeCafe, bool updateArchive) {
    _playerClickedCloseCafe = closeCafe;
    if (updateArchive) Save();
}

void ArchiveCityDataDayAndNight::_OnClear() {
    _currentDay = 1;
    _elapsedSecond = 0.0f;
    _playerClickedCloseCafe = false;
}

bool ArchiveCityDataDayAndNight::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    r.store(_currentDay, std::clamp(r.readInt32(), 1, MaxDay));
    // A clock outside the day (or no number at all) could never reach the closing hour: the day starts
    // over instead. Read as its bits, so an undefined clock is told from midnight.
    if (const float seconds = std::bit_cast<float>(r.readInt32()); r.ok())
        _elapsedSecond = IsTimeOfDay(seconds) ? seconds : DefaultStartSeconds;
    r.store(_playerClickedCloseCafe, r.readBool());
    return true;
}

bool ArchiveCityDataDayAndNight::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeInt32(_currentDay);
    w.writeFloat(_elapsedSecond);
    w.writeBool(_playerClickedCloseCafe);
    ArchiveFields::WriteZeros(w, 3);
    return true;
}

} // namespace game
