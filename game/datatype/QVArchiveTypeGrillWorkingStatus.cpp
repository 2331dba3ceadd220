/*
 * Saves and restores one grill's status, start time and reserved words. OnLoad and OnSave must
 * keep the same field order, and SavedSize must change with the fields.
 */
#include "game/datatype/QVArchiveTypeGrillWorkingStatus.h"

#include "game/framework/archivebase/ArchiveClock.h"

namespace game {

// A new status starts at the present moment; OnLoad then reads the saved time.
QVArchiveTypeGrillWorkingStatus::QVArchiveTypeGrillWorkingStatus()
    : WorkingStartTime(ArchiveClock::UtcNow()) {
}

bool QVArchiveTypeGrillWorkingStatus::OnLoad(BinaryReader& r) {
    r.store(WorkingStatus, r.readEnum<QVInteractableType::QVGrillWorkingStatus>());
    r.store(WorkingStartTime, r.readDateTime());
    r.store(Reserved1, r.readInt32());
    r.store(Reserved2, r.readInt32());
    r.store(Reserved3, r.readInt32());
    return r.ok();
}

bool QVArchiveTypeGrillWorkingStatus::OnSave(BinaryWriter& w) const {
    w.writeEnum(WorkingStatus);
    w.writeDateTime(WorkingStartTime);
    w.writeInt32(Reserved1);
    w.writeInt32(Reserved2);
    w.writeInt32(Reserved3);
    return true;
}

} // namespace game
