/*
 * Keeps install and version details behind a signature and version header, stamping the install
 * date with the current UTC time on construction and on clearing.
 */
#include "game/archive/ArchiveAppInfo.h"

#include "game/archive/ArchiveFields.h"
#include "game/framework/archivebase/ArchiveClock.h"

namespace game {

ArchiveAppInfo::ArchiveAppInfo() : InstallDate(ArchiveClock::UtcNow()) {
}

void ArchiveAppInfo::_OnClear() {
    TotalSecondsSinceAppInstall = 0.0f;
    InstallDate = ArchiveClock::UtcNow();
    AppVersion = "0.0.0";
    IsDefaultDataProvided = false;
}

bool ArchiveAppInfo::_OnLoad(BinaryReader& r) {
    // A refused header returns before any field below is stored.
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    // Reads must follow the write order in _OnSave: date, float, string, bool.
    r.store(InstallDate, r.readDateTime());
    r.store(TotalSecondsSinceAppInstall, r.readFloat());
    r.store(AppVersion, r.readString());
    r.store(IsDefaultDataProvided, r.readBool());
    return true;
}

bool ArchiveAppInfo::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeDateTime(InstallDate);
    w.writeFloat(TotalSecondsSinceAppInstall);
    w.writeString(AppVersion);
    w.writeBool(IsDefaultDataProvided);
    // _OnLoad stops before these zeros, so they carry no field.
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
