#pragma once

#include "engine/time/DateTime.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <string>

namespace game {

// Application information: install time, play time counted since then, the version installed.
class ArchiveAppInfo : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x10109911;

    ArchiveAppInfo();

    engine::DateTime InstallDate;
    float TotalSecondsSinceAppInstall = 0.0f;
    std::string AppVersion = "0.0.0";
    // The first machine's default ingredients have been given.
    bool IsDefaultDataProvided = false;

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
};

} // namespace game
