#pragma once

#include "engine/time/DateTime.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/BinaryReader.h"
#include "game/framework/archivebase/BinaryWriter.h"

namespace game {

// The working state of one grill of a machine and when it started.
class QVArchiveTypeGrillWorkingStatus {
public:
    static constexpr std::size_t SavedSize = 24;

    // Stamped with the current UTC time.
    QVArchiveTypeGrillWorkingStatus();

    bool OnLoad(BinaryReader& r);
    bool OnSave(BinaryWriter& w) const;

    QVInteractableType::QVGrillWorkingStatus WorkingStatus = QVInteractableType::QVGrillWorkingStatus::None;
    engine::DateTime WorkingStartTime;
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;
    std::int32_t Reserved3 = 0;
};

} // namespace game
