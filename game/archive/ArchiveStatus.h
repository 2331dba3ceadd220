#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// The player's status: the current city, level failure counts and the checkout counter.
class ArchiveStatus : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x32DE32F3;

    int GetLevelFailCount(int virtualLevelIndex) const;
    // Returns the new count; the caller saves.
    int AddLevelFailCount(int virtualLevelIndex);

    DescriptorElement::QVCityType CurrentCity = DescriptorElement::QVCityType::City1;
    std::int32_t TotalCheckoutCount = 0;

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<std::int32_t, std::int32_t> _levelFailCount;
};

} // namespace game
