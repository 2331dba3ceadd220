/*
 * Answers how often a level was logged and moves the three count tables to and from the save file.
 * The tables follow each other without names, so loading and saving must keep the order start,
 * success, fail.
 */
#include "game/archive/ArchiveLevelLog.h"

#include "game/archive/ArchiveFields.h"

namespace game {

// CountOf gives 0 for a level without an entry and does not add one.
int ArchiveLevelLog::GetLevelStartLogCount(int virtualLevel) const {
    return ArchiveFields::CountOf(_levelLogStart, virtualLevel);
}
int ArchiveLevelLog::GetLevelCompleteSuccessLogCount(int virtualLevel) const {
    return ArchiveFields::CountOf(_levelLogCompleteSuccess, virtualLevel);
}
int ArchiveLevelLog::GetLevelCompleteFailLogCount(int virtualLevel) const {
    return ArchiveFields::CountOf(_levelLogCompleteFail, virtualLevel);
}

void ArchiveLevelLog::_OnClear() {
    _levelLogStart.clear();
    _levelLogCompleteSuccess.clear();
    _levelLogCompleteFail.clear();
}

bool ArchiveLevelLog::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    ArchiveFields::ReadIntTable(r, _levelLogStart);
    ArchiveFields::ReadIntTable(r, _levelLogCompleteSuccess);
    ArchiveFields::ReadIntTable(r, _levelLogCompleteFail);
    return true;
}

bool ArchiveLevelLog::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveFields::WriteIntTable(w, _levelLogStart);
    ArchiveFields::WriteIntTable(w, _levelLogCompleteSuccess);
    ArchiveFields::WriteIntTable(w, _levelLogCompleteFail);
    // These three zero words end the file; _OnLoad stops before them.
    ArchiveFields::WriteZeros(w, 3);
    return true;
}

} // namespace game
