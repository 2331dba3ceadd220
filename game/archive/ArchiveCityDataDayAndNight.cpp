#include "game/archive/ArchiveCityDataDayAndNight.h"

#include "game/archive/ArchiveFields.h"

namespace game {

void ArchiveCityDataDayAndNight::SetCurrentDay(int day, bool upgradeArchive) {
    _currentDay = day;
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
    r.store(_currentDay, r.readInt32());
    r.store(_elapsedSecond, r.readFloat());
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
