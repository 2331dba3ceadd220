/*
 * Limits, resets and serialises the settings. Saving writes a header and then the fields one after
 * another, and loading tells them apart by position alone. A change to the order or type of a
 * field in one of the two methods therefore has to be made in the other as well.
 */
#include "game/archive/ArchiveOption.h"

#include "game/archive/ArchiveFields.h"
#include "game/config/Define.h"
#include "game/framework/archivebase/ArchiveClock.h"

#include <algorithm>

namespace game {

// A new object takes the current time as its installation date; loading an archive then puts the
// saved date in its place.
ArchiveOption::ArchiveOption() : _firstInstallationDate(ArchiveClock::UtcNow()) {
}

void ArchiveOption::SetSensitivity(float sensitivity) {
    // For example, 1.7 is stored as 1.0 and -0.2 as 0.0.
    _sensitivity = std::clamp(sensitivity, 0.0f, 1.0f);
}

void ArchiveOption::SetQualityLevelIndex(int level) {
    // An index beyond either end is moved to the nearer limit, not rejected.
    _qualityLevel = std::clamp(level, Define::QualityLevelLow, Define::QualityLevelHigh);
}

// The installation date and the hand-trail flag survive clearing.
void ArchiveOption::_OnClear() {
    _qualityLevelOverriden = false;
    _sfx = true;
    _music = true;
    _vibration = true;
    _sensitivity = 0.5f;
    _qualityLevel = Define::QualityLevelLow;
}

bool ArchiveOption::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    r.store(_sfx, r.readBool());
    r.store(_music, r.readBool());
    r.store(_vibration, r.readBool());
    r.store(_sensitivity, r.readFloat());
    r.store(_qualityLevel, r.readInt32());
    r.store(_firstInstallationDate, r.readDateTime());
    r.store(_showHandTrailOnPlaying, r.readBool());
    r.store(_qualityLevelOverriden, r.readBool());
    return true;
}

bool ArchiveOption::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeBool(_sfx);
    w.writeBool(_music);
    w.writeBool(_vibration);
    w.writeFloat(_sensitivity);
    w.writeInt32(_qualityLevel);
    w.writeDateTime(_firstInstallationDate);
    w.writeBool(_showHandTrailOnPlaying);
    w.writeBool(_qualityLevelOverriden);
    // _OnLoad finishes before this tail and takes nothing from it.
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
