#pragma once

#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// Unlock status of the level game; the file holds only its header.
class ArchiveUnlockStatus : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x0000ABD2;

protected:
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
};

} // namespace game
