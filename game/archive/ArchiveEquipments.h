#pragma once

#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// Equipment of the level game; the file holds only its header.
class ArchiveEquipments : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x001012BF;

    void _RebuildCache() {}

protected:
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
};

} // namespace game
