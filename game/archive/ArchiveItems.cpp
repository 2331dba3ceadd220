#include "game/archive/ArchiveItems.h"

#include "game/archive/ArchiveFields.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr int kReservedFlags = 9;

} // namespace

// std::max with 0 first also turns a NaN into 0.
void ArchiveItems::SetMoney(float money) {
    _money = std::max(0.0f, money);
}
// The counts stop far below the top of their range, so adding a reward to a loaded one never wraps.
void ArchiveItems::SetGem(int gem) {
    _gem = ArchiveFields::BoundedCount(gem);
}
void ArchiveItems::SetEnergy(int energy) {
    _energy = ArchiveFields::BoundedCount(energy);
}
void ArchiveItems::SetVideoTicket(int videoTicket) {
    _videoTicket = ArchiveFields::BoundedCount(videoTicket);
}
void ArchiveItems::SetItemSpeedUpCount(int count) {
    _itemCountSpeedUp = ArchiveFields::BoundedCount(count);
}

void ArchiveItems::ConsumeItemSpeedUp() {
    if (_itemCountSpeedUp > 0) --_itemCountSpeedUp;
}

void ArchiveItems::_OnClear() {
    _money = 0.0f;
    _gem = 0;
    _energy = 0;
    _videoTicket = 0;
    _itemCountSpeedUp = 0;
}

bool ArchiveItems::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    for (int i = 0; i < kReservedFlags; ++i)
        r.readBool();
    // Money lives as a float in play: an amount past a float's range is held at its largest value, so the
    // cast is defined and the file saves again as it loaded.
    constexpr double kMostMoney = std::numeric_limits<float>::max();
    if (const double money = r.readDouble(); r.ok())
        SetMoney(static_cast<float>(std::clamp(money, 0.0, kMostMoney)));
    if (const std::int32_t gem = r.readInt32(); r.ok()) SetGem(gem);
    if (const std::int32_t energy = r.readInt32(); r.ok()) SetEnergy(energy);
    if (const std::int32_t tickets = r.readInt32(); r.ok()) SetVideoTicket(tickets);
    if (const std::int32_t speedUps = r.readInt32(); r.ok()) SetItemSpeedUpCount(speedUps);
    return true;
}

bool ArchiveItems::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    for (int i = 0; i < kReservedFlags; ++i)
        w.writeBool(false);
    w.writeDouble(_money);
    w.writeInt32(_gem);
    w.writeInt32(_energy);
    w.writeInt32(_videoTicket);
    w.writeInt32(_itemCountSpeedUp);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
