#pragma once

#include "game/framework/archivebase/FileArchiveBase.h"

namespace game {

// The player's currencies and counters. Setters only store (clamped to 0..ArchiveFields::MaxCount, money
// at 0); callers save and broadcast.
class ArchiveItems : public FileArchiveBase {
public:
    static constexpr std::int32_t Signature = 0x423F34DB;

    float GetMoney() const { return _money; }
    void SetMoney(float money);
    int GetGem() const { return _gem; }
    void SetGem(int gem);
    int GetEnergy() const { return _energy; }
    void SetEnergy(int energy);
    int GetVideoTicket() const { return _videoTicket; }
    void SetVideoTicket(int videoTicket);

    bool CanUseItemSpeedUp() const { return _itemCountSpeedUp != 0; }
    void ConsumeItemSpeedUp();
    void SetItemSpeedUpCount(int count);
    int GetItemSpeedUpCount() const { return _itemCountSpeedUp; }

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    // Single precision in play, a double in the file.
    float _money = 0.0f;
    std::int32_t _gem = 0;
    std::int32_t _energy = 0;
    std::int32_t _videoTicket = 0;
    std::int32_t _itemCountSpeedUp = 0;
};

} // namespace game
