#pragma once

#include "engine/time/DateTime.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// When the rewarded-video packs of the main-menu shop may next be offered.
class ArchiveRVStatus : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x10BB5537;

    ArchiveRVStatus();

    // Moves the daily reset to now when the UTC date has changed since.
    void _RecalculateDatePerDay();

    engine::DateTime NextRewardGoldInShop;
    engine::DateTime NextRewardCoinInShop;
    // Not saved.
    DescriptorElement::QVMapType MapType = DescriptorElement::QVMapType::None;

    engine::DateTime GetResetDateForDay() const { return _resetDateForDay; }

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::DateTime _resetDateForDay;
};

} // namespace game
