#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// Special-mission play counts of the level game; no file name exists for it and nothing creates it.
class ArchiveSpecialMission : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x10BDEE28;

    int SpecialMissionTimeAttackAddPlayCount(int virtualLevelIndex, int playCount) {
        return _specialMissionPlayCount[virtualLevelIndex] += playCount;
    }
    int SpecialMissionTimeAttackGetPlayCount(int virtualLefelIndex) const;

    std::int32_t SpecialMissionTimeAttackLevelIndexToPlay = 0;

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<std::int32_t, std::int32_t> _specialMissionPlayCount;
};

} // namespace game
