/*
 * Keeps failure counts per virtual level, the current city and a checkout total. The counts are
 * reached through methods, while the other two are public fields that callers change directly.
 */
#include "game/archive/ArchiveStatus.h"

#include "game/archive/ArchiveFields.h"

namespace game {

int ArchiveStatus::GetLevelFailCount(int virtualLevelIndex) const {
    return ArchiveFields::CountOf(_levelFailCount, virtualLevelIndex);
}

int ArchiveStatus::AddLevelFailCount(int virtualLevelIndex) {
    ArchiveFields::CountUp(_levelFailCount, virtualLevelIndex);
    // Read back from the table, so the caller gets the count as it is now stored.
    return ArchiveFields::CountOf(_levelFailCount, virtualLevelIndex);
}

// The checkout count survives clearing.
void ArchiveStatus::_OnClear() {
    _levelFailCount.clear();
    CurrentCity = DescriptorElement::QVCityType::City1;
}

bool ArchiveStatus::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    // Reads what _OnSave wrote with WriteIntTable, so the two helpers must agree on the layout.
    ArchiveFields::ReadCountTable(r, _levelFailCount);
    r.store(CurrentCity, r.readEnum<DescriptorElement::QVCityType>());
    // An archive can hold None, but the rest of the object starts from a real city, so None is
    // replaced by the same default that clearing uses.
    if (CurrentCity == DescriptorElement::QVCityType::None)
        CurrentCity = DescriptorElement::QVCityType::City1;
    r.store(TotalCheckoutCount, r.readInt32());
    return true;
}

bool ArchiveStatus::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    ArchiveFields::WriteIntTable(w, _levelFailCount);
    w.writeEnum(CurrentCity);
    w.writeInt32(TotalCheckoutCount);
    ArchiveFields::WriteZeros(w, 4);
    return true;
}

} // namespace game
