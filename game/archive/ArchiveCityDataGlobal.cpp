/*
 * Holds the store-wide state in memory and lets the caller decide, through the last flag of a
 * setter, whether a change is saved at once. Opened services, counters and serve tables are
 * dictionaries used as sets: a key that is present means open. The customer caps are computed on
 * demand from the section level and static values instead of being stored. Experience is what
 * remains after paying for the levels already gained. The load must read the members in exactly
 * the order in which the save writes them.
 */
#include "game/archive/ArchiveCityDataGlobal.h"

#include "game/archive/ArchiveCityDataDayAndNight.h"
#include "game/archive/ArchiveFields.h"
#include "game/archive/ArchiveStaticLookup.h"
#include "game/archive/IStoreSimulation.h"
#include "game/config/AfxNumberBalancing.h"

#include <cmath>

namespace game {

void ArchiveCityDataGlobal::SetHoldingContainerBox(std::uint64_t id, bool updateArchive) {
    _holdingContainerBox = id;
    _SaveIf(updateArchive);
}

void ArchiveCityDataGlobal::SetStoreOpened(bool isOpened, bool updateArchive) {
    _isStoreOpened = isOpened;
    _SaveIf(updateArchive);
}

// None is refused before it can become a key. True means the service is open after the call, not
// that it was closed before.
bool ArchiveCityDataGlobal::StoreService_SetOpened(QVStoreServiceType serviceType, bool updateArchive) {
    if (serviceType == QVStoreServiceType::None) return false;
    _openedStoreService.set(serviceType, 1);
    _SaveIf(updateArchive);
    return true;
}

// With a base of 10 and 2 extra customers per level, section level 3 allows 10 + 3 * 2 = 16; level
// 0 leaves just the base.
int ArchiveCityDataGlobal::GetMaximumCustomerToVisitStore() const {
    return ArchiveStaticLookup::MaximumCustomerToVisitStore() +
           _storeSectionLevel * ArchiveStaticLookup::ExtraCustomerCountPerSectionLevel();
}

// The waiting cap grows by the same per-section extra as the store cap.
int ArchiveCityDataGlobal::GetMaximumCustomerCountToWaitMenu() const {
    return ArchiveStaticLookup::CustomerMaxCountToWaitMenu() +
           _storeSectionLevel * ArchiveStaticLookup::ExtraCustomerCountPerSectionLevel();
}

bool ArchiveCityDataGlobal::SetCurrentStoreSectionLevel(int newLevel, bool updateArchive) {
    if (newLevel <= _storeSectionLevel) return false;
    _storeSectionLevel = newLevel;
    _SaveIf(updateArchive);
    return true;
}

int ArchiveCityDataGlobal::GetProvidedDefaultStockCount(QVType type) const {
    return ArchiveFields::CountOf(_defaultStocks, type);
}

void ArchiveCityDataGlobal::AddProvidedDefaultStockCount(QVType type, int count, bool updateArchive) {
    _defaultStocks[type] += count;
    _SaveIf(updateArchive);
}

// Sets the level as given: stored experience is left alone and MaxStoreLevel is not applied here.
void ArchiveCityDataGlobal::StoreLevel_SetCurrentLevel(int level, bool upgradeArchive) {
    _currentStoreLevel = level;
    _SaveIf(upgradeArchive);
}

void ArchiveCityDataGlobal::StoreLevel_SetCurrentExp(float exp, bool upgradeArchive) {
    _currentExp = exp;
    _SaveIf(upgradeArchive);
}

// Spends experience on one level after another and keeps the remainder. If level 2 cost 100 and
// level 3 cost 150, a store at level 1 holding 80 that gains 190 has 270, pays 100 and then 150,
// and ends at level 3 with 20 left.
bool ArchiveCityDataGlobal::StoreLevel_AddAndTryToUpgrade(float exp, bool upgradeArchive, int& storeLevel) {
    _currentExp += exp;
    // At the cap experience still accumulates but buys nothing, so the call reports no upgrade.
    if (_currentStoreLevel >= MaxStoreLevel) {
        storeLevel = _currentStoreLevel;
        _SaveIf(upgradeArchive);
        return false;
    }
    const float first = AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(_currentStoreLevel + 1);
    // Decided before the loop, because the loop lowers the experience and raises the level that
    // this comparison relies on.
    const bool upgraded = _currentExp >= first;
    // The levels up to 1 cost nothing: a level below it (only a file can hold one) reaches 1 at once, as
    // step by step, without running through every level in between.
    if (_currentStoreLevel < 0 && upgraded) _currentStoreLevel = 0;
    float threshold = first;
    // The level bound ends the loop even when the experience is so large that subtracting a
    // threshold no longer changes the float.
    while (_currentExp >= threshold && _currentStoreLevel < MaxStoreLevel) {
        ++_currentStoreLevel;
        _currentExp -= threshold;
        threshold = AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(_currentStoreLevel + 1);
    }
    storeLevel = _currentStoreLevel;
    _SaveIf(upgradeArchive);
    return upgraded;
}

// The type is checked as well as the key, so a key of another kind in the table does not count as
// an open counter.
bool ArchiveCityDataGlobal::Counter_IsOpened(QVType type) const {
    return QVInteractableType::IsTypeCounter(type) && _openedCounter.contains(type);
}

void ArchiveCityDataGlobal::Counter_SetOpened(QVType type, bool updateArchive) {
    if (!QVInteractableType::IsTypeCounter(type)) return;
    // Being open depends on the key alone; the 0 stored with it carries no state.
    _openedCounter.set(type, 0);
    _SaveIf(updateArchive);
}

void ArchiveCityDataGlobal::Counter_SetNotOpened(QVType type, bool updateArchive) {
    // Closing a counter that was not open changes nothing and therefore skips the save.
    if (_openedCounter.remove(type)) _SaveIf(updateArchive);
}

bool ArchiveCityDataGlobal::MenuServeTable_IsOpened(QVType type) const {
    return QVInteractableType::IsInteractableTypeMenuServeTable(type) && _openedMenuServeTable.contains(type);
}

void ArchiveCityDataGlobal::MenuServeTable_SetOpened(QVType type, bool updateArchive) {
    if (!QVInteractableType::IsInteractableTypeMenuServeTable(type)) return;
    _openedMenuServeTable.set(type, 0);
    _SaveIf(updateArchive);
}

void ArchiveCityDataGlobal::MenuServeTable_SetNotOpened(QVType type, bool updateArchive) {
    if (_openedMenuServeTable.remove(type)) _SaveIf(updateArchive);
}

// A negative hired day, the value after a clear, means nobody was hired. How much working time has
// gone by is left to the store, so without a store instance the answer is false.
bool ArchiveCityDataGlobal::PRStaff_IsWorking(float workingDuration) const {
    if (workingDuration <= 0.0f || _PRStaff_HiredDay < 0) return false;
    const IStoreSimulation* store = IStoreSimulation::Instance();
    if (!store) return false;
    return !store->IsTimePassed(_PRStaff_HiredDay, _PRStaff_HiredStartSecond, workingDuration);
}

void ArchiveCityDataGlobal::PRStaff_SetWorkingDayAndTime(int startDay, float startSeconds,
                                                         bool updateArchive) {
    _PRStaff_HiredDay = startDay;
    _PRStaff_HiredStartSecond = startSeconds;
    _SaveIf(updateArchive);
}

// Also run by the constructor, so a new object and a cleared one start from the same values. A
// member added to the class needs its reset here too, or it would survive a clear.
void ArchiveCityDataGlobal::_OnClear() {
    _reservedFlags.fill(false);
    _currentStoreLevel = 1;
    _currentExp = 0.0f;
    _holdingContainerBox = 0;
    _isStoreOpened = false;
    _storeSectionLevel = 0;
    _openedStoreService.clear();
    _defaultStocks.clear();
    _openedCounter.clear();
    _openedMenuServeTable.clear();
    _PRStaff_HiredDay = -1;
    _PRStaff_HiredStartSecond = 0.0f;
}

bool ArchiveCityDataGlobal::_OnLoad(BinaryReader& r) {
    // A rejected header ends the load before a member below it has been touched.
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    // The reserved flags are read past and stay false.
    for (std::size_t i = 0; i < _reservedFlags.size(); ++i)
        r.readBool();
    r.store(_currentStoreLevel, r.readInt32());
    r.store(_currentExp, r.readFloat());
    // An infinite or undefined experience cannot be levelled from; it reads as none.
    if (!std::isfinite(_currentExp)) _currentExp = 0.0f;
    r.store(_holdingContainerBox, r.readUInt64());
    r.store(_isStoreOpened, r.readBool());
    r.store(_storeSectionLevel, r.readInt32());
    ArchiveFields::ReadIntTable(r, _openedStoreService);
    ArchiveFields::ReadIntTable(r, _defaultStocks);
    ArchiveFields::ReadIntTable(r, _openedCounter);
    ArchiveFields::ReadIntTable(r, _openedMenuServeTable);
    r.store(_PRStaff_HiredDay, r.readInt32());
    // The start second is replaced only after a successful read, and a value that is not a time of
    // day becomes 0.
    if (const float seconds = r.readFloat(); r.ok())
        _PRStaff_HiredStartSecond = ArchiveCityDataDayAndNight::IsTimeOfDay(seconds) ? seconds : 0.0f;
    // True says that the header was accepted; a read that failed later shows in the reader's own
    // state.
    return true;
}

bool ArchiveCityDataGlobal::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    // Written although the load discards them, because they hold the place of the fields that
    // follow.
    for (bool flag : _reservedFlags)
        w.writeBool(flag);
    w.writeInt32(_currentStoreLevel);
    w.writeFloat(_currentExp);
    w.writeUInt64(_holdingContainerBox);
    w.writeBool(_isStoreOpened);
    w.writeInt32(_storeSectionLevel);
    ArchiveFields::WriteIntTable(w, _openedStoreService);
    ArchiveFields::WriteIntTable(w, _defaultStocks);
    ArchiveFields::WriteIntTable(w, _openedCounter);
    ArchiveFields::WriteIntTable(w, _openedMenuServeTable);
    w.writeInt32(_PRStaff_HiredDay);
    w.writeFloat(_PRStaff_HiredStartSecond);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
