#pragma once

#include "engine/time/DateTime.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// When the player last left or started one map. This file has no version word.
class ArchiveMapStatus : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x243F769E;

    ArchiveMapStatus();

    void SaveLastActiveTimeToNow();
    // 0 when the stored time is now or later.
    double GetElapsedSecondsFromLastActiveTime() const;
    engine::DateTime GetLastActiveTime() const { return _lastActiveTime; }

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    engine::DateTime _lastActiveTime;
};

} // namespace game
