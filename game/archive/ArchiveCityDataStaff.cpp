/*
 * Answers who works in the store and on what terms, and writes those facts to one archive file.
 * Each staff type maps to a record in _retainedStaffs; two further tables tie cashiers to counters
 * and chefs to machines. Hiring fills the record first, then _AssignWorkplace looks for a free
 * place and stores it through the public setters. Changes take effect in memory at once and reach
 * the file only when updateArchive is true. _SetCityParts has to be called before a hire can find
 * a workplace, since the searches read the linked parts.
 */
#include "game/archive/ArchiveCityDataStaff.h"

#include "game/archive/ArchiveCityDataDayAndNight.h"
#include "game/archive/ArchiveCityDataGlobal.h"
#include "game/archive/ArchiveCityDataStockMachine.h"
#include "game/archive/ArchiveFields.h"
#include "game/archive/ArchiveStaticLookup.h"
#include "game/archive/IStoreSimulation.h"

#include <algorithm>
#include <unordered_set>

namespace game {

namespace {

using Status = ArchiveCityDataStaff::_QVStaffHiredStatus;

// Size of one staff record as _OnSave lays it out: six 4-byte fields (type, status, start day,
// start second, duration, level) and five reserved words, 24 + 20 = 44 bytes. A field added to the
// record has to be added here, in _OnLoad and in _OnSave together.
constexpr std::size_t kRecordBytes = 4 + 4 + 4 + 4 + 4 + 4 + 20;

} // namespace

bool ArchiveCityDataStaff::_HasStatus(QVStaffType staff, _QVStaffHiredStatus status) const {
    const auto* info = _retainedStaffs.find(staff);
    return info && info->HiringStatus == status;
}

bool ArchiveCityDataStaff::IsStaffHiredPermanantly(QVStaffType staff) const {
    return _HasStatus(staff, Status::HiredPermanantly);
}

// A temporary hire lapses by calculation: the record stays as it is, and each call compares the
// working time since the start with the hired duration. With a duration of 600, an elapsed 599
// still counts as hired and 600 does not, because the comparison is strict.
bool ArchiveCityDataStaff::IsStaffHiredTemporarily(QVStaffType staff) const {
    const auto* info = _retainedStaffs.find(staff);
    if (!info || info->HiringStatus != Status::HiredTemporarily || info->HiredDuration <= 0.0f) return false;
    const IStoreSimulation* store = IStoreSimulation::Instance();
    if (!store) return false;
    return store->ElapsedSecondsForWorkingHour(info->HiredStartDay, info->HiredStartSecond) <
           info->HiredDuration;
}

bool ArchiveCityDataStaff::IsStaffHired(QVStaffType staff) const {
    return IsStaffHiredPermanantly(staff) || IsStaffHiredTemporarily(staff);
}

// Selects by stored status without asking the clock, so a temporary hire whose time is up is still
// listed while its record exists; IsStaffHiredTemporarily is the test for that. No match, or both
// flags false, gives nullopt and not an empty vector.
std::optional<std::vector<DescriptorElement::QVStaffType>>
ArchiveCityDataStaff::GetAllHiredStaff(bool getPermanantStaff, bool getTemporaryStaff) const {
    std::vector<QVStaffType> staffs;
    for (const auto& [staff, info] : _retainedStaffs) {
        if ((getPermanantStaff && info.HiringStatus == Status::HiredPermanantly) ||
            (getTemporaryStaff && info.HiringStatus == Status::HiredTemporarily))
            staffs.push_back(staff);
    }
    if (staffs.empty()) return std::nullopt;
    return staffs;
}

int ArchiveCityDataStaff::GetHiredStartDay(QVStaffType staff) const {
    const auto* info = _retainedStaffs.find(staff);
    return info ? info->HiredStartDay : -1;
}

float ArchiveCityDataStaff::GetHiredStartSeconds(QVStaffType staff) const {
    const auto* info = _retainedStaffs.find(staff);
    return info ? info->HiredStartSecond : 0.0f;
}

float ArchiveCityDataStaff::GetTemporarilyStaffHiredDuration(QVStaffType staff) const {
    const auto* info = _retainedStaffs.find(staff);
    return info && info->HiringStatus == Status::HiredTemporarily ? info->HiredDuration : 0.0f;
}

// Gives 0 without a record, while a newly hired type starts at 1. The clamp turns a negative level
// read from a file into 0.
int ArchiveCityDataStaff::GetStaffLevel(QVStaffType type) const {
    const auto* info = _retainedStaffs.find(type);
    return info ? std::max(0, info->StaffLevel) : 0;
}

bool ArchiveCityDataStaff::IsStaffLevelMax(QVStaffType type) const {
    const auto max = ArchiveStaticLookup::StaffMaxUpgradeLevelOf(type);
    if (!max || *max <= 0) return false;
    const auto* info = _retainedStaffs.find(type);
    return info && info->StaffLevel >= *max;
}

int ArchiveCityDataStaff::GetTemporaryHireFreeCount(QVStaffType type) const {
    return ArchiveFields::CountOf(_freeHiredCount, type);
}

int ArchiveCityDataStaff::GetTemporaryHireTotalCount(QVStaffType type) const {
    return ArchiveFields::CountOf(_totalTemporaryHiredCount, type);
}

QVInteractableType::QVType ArchiveCityDataStaff::Cashier_GetWorkingCounter(QVStaffType cashier) const {
    const QVType* counter = _cashierWorkingCounter.find(cashier);
    return counter ? *counter : QVType::None;
}

DescriptorElement::QVStaffType
ArchiveCityDataStaff::Cashier_FindCashierWorkingOnCounter(QVType counter) const {
    if (_cashierWorkingCounter.empty() || !QVInteractableType::IsTypeCounter(counter))
        return QVStaffType::None;
    for (const auto& [cashier, assigned] : _cashierWorkingCounter)
        if (assigned == counter) return cashier;
    return QVStaffType::None;
}

// isKind picks the staff group and the flags pick the statuses. Like GetAllHiredStaff it goes by
// stored status, so lapsed temporary hires count too.
int ArchiveCityDataStaff::_CountOfKind(bool (*isKind)(QVStaffType), bool includePermanant,
                                       bool includeTemporary) const {
    int count = 0;
    for (const auto& [staff, info] : _retainedStaffs) {
        if (!isKind(staff)) continue;
        if ((includePermanant && info.HiringStatus == Status::HiredPermanantly) ||
            (includeTemporary && info.HiringStatus == Status::HiredTemporarily))
            ++count;
    }
    return count;
}

// The number is that of cashiers on record, not of counters or of cashiers with a counter
// assigned.
int ArchiveCityDataStaff::Cashier_GetCounterCount(bool includePermanant, bool includeTemporary) const {
    return _CountOfKind(&DescriptorElement::Staff_IsTypeCashier, includePermanant, includeTemporary);
}

std::uint64_t ArchiveCityDataStaff::Chef_GetWorkingMachine(QVStaffType chef) const {
    const std::uint64_t* machine = _chefWorkingOnMachine.find(chef);
    return machine ? *machine : 0;
}

DescriptorElement::QVStaffType
ArchiveCityDataStaff::Chef_FindChefWorkingOnMachine(std::uint64_t machineID) const {
    for (const auto& [chef, machine] : _chefWorkingOnMachine)
        if (machine == machineID) return chef;
    return QVStaffType::None;
}

int ArchiveCityDataStaff::Chef_GetCount(bool includePermanant, bool includeTemporary) const {
    return _CountOfKind(&DescriptorElement::Staff_IsTypeChef, includePermanant, includeTemporary);
}

// Finds a counter without reserving it; Cashier_SetWorkingCounter does that. A cashier who already
// has one gets None, which lets a repeated hire keep the present counter.
QVInteractableType::QVType ArchiveCityDataStaff::Cashier_GetEmptyCounter(QVStaffType cashier) const {
    if (!IStoreSimulation::HasInstance() || !DescriptorElement::Staff_IsTypeCashier(cashier))
        return QVType::None;
    if (_cashierWorkingCounter.contains(cashier)) return QVType::None;
    std::unordered_set<QVType> taken;
    for (const auto& [staff, counter] : _cashierWorkingCounter)
        taken.insert(counter);
    // The list order decides: with the first counter taken, the second closed and the third open
    // and free, the third is returned. A null _globalData skips every counter and so ends in None.
    for (QVType counter : QVInteractableType::GetAllCounterTypesForStaff()) {
        if (!_globalData || !_globalData->Counter_IsOpened(counter) || taken.contains(counter)) continue;
        return counter;
    }
    return QVType::None;
}

// The same kind of search for chefs, with machine ID 0 as the answer when nothing is free or the
// chef already has a machine.
std::uint64_t ArchiveCityDataStaff::Chef_GetEmptyMachine(QVStaffType chef) const {
    if (!IStoreSimulation::HasInstance() || !DescriptorElement::Staff_IsTypeChef(chef)) return 0;
    if (_chefWorkingOnMachine.contains(chef) || !_machines) return 0;
    std::unordered_set<std::uint64_t> taken;
    for (const auto& [staff, machine] : _chefWorkingOnMachine)
        taken.insert(machine);
    for (const auto& [id, machine] : _machines->GetAllMachines(true))
        if (machine && !taken.contains(id)) return id;
    return 0;
}

// Staff that is neither cashier nor chef falls through without a place. When nothing is free the
// hire still stands, just without an entry in the workplace tables.
void ArchiveCityDataStaff::_AssignWorkplace(QVStaffType staff, bool updateArchive) {
    if (DescriptorElement::Staff_IsTypeCashier(staff)) {
        const QVType counter = Cashier_GetEmptyCounter(staff);
        if (counter != QVType::None) Cashier_SetWorkingCounter(staff, counter, updateArchive);
    } else if (DescriptorElement::Staff_IsTypeChef(staff)) {
        const std::uint64_t machine = Chef_GetEmptyMachine(staff);
        if (machine != 0) Chef_SetWorkingMachine(staff, machine, updateArchive);
    }
}

// A new type gets a record at level 1, while an existing record keeps its level, so turning a
// temporary hire into a permanent one loses no upgrades. The start day and second are left as they
// were.
void ArchiveCityDataStaff::HireStaffPermanantly(QVStaffType staff, bool updateArchive) {
    _QVStaffInfoData& info = _retainedStaffs[staff];
    info.HiredDuration = 0.0f;
    info.HiringStatus = Status::HiredPermanantly;
    _AssignWorkplace(staff, updateArchive);
    if (updateArchive) Save();
}

void ArchiveCityDataStaff::HireStaffTemporarily(QVStaffType staff, bool isFreeHiring, bool updateArchive) {
    if (IsStaffHiredPermanantly(staff)) return;
    // The start of a temporary hire is the live store clock; without a running store there is none.
    const IStoreSimulation* store = IStoreSimulation::Instance();
    if (!store) return;
    // Taken after both guards so that a refused hire leaves no blank record behind. Hiring again
    // during a running hire restarts the clock instead of adding time, because start and duration
    // are overwritten.
    _QVStaffInfoData& info = _retainedStaffs[staff];
    info.HiringStatus = Status::HiredTemporarily;
    info.HiredStartDay = store->GetCurrentDay();
    info.HiredStartSecond = store->GetCurrentSeconds();
    info.HiredDuration = ArchiveStaticLookup::HiringDurationOnRewardAD();
    // Every temporary hire that gets this far goes into the total; a free one is counted in both
    // tables.
    ArchiveFields::CountUp(_totalTemporaryHiredCount, staff);
    if (isFreeHiring) ArchiveFields::CountUp(_freeHiredCount, staff);
    _AssignWorkplace(staff, updateArchive);
    if (updateArchive) Save();
}

// The record takes the level with it, so a later hire starts again at 1, whereas the hire counts
// stay. The workplace entry goes too, which frees the counter or machine for the next search.
bool ArchiveCityDataStaff::RemoveStaff(QVStaffType staff, bool updateArchive) {
    if (!_retainedStaffs.remove(staff)) return false;
    if (DescriptorElement::Staff_IsTypeCashier(staff)) _cashierWorkingCounter.remove(staff);
    if (DescriptorElement::Staff_IsTypeChef(staff)) _chefWorkingOnMachine.remove(staff);
    if (updateArchive) Save();
    return true;
}

// Returns the level after the call, or 0 when the type has no positive maximum or no record. With
// a maximum of 3, level 2 becomes 3 and is saved on request; the next call returns 3 without a
// change or a save.
int ArchiveCityDataStaff::UpgradeStaffLevelOf(QVStaffType type, bool updateArchive) {
    const auto max = ArchiveStaticLookup::StaffMaxUpgradeLevelOf(type);
    if (!max || *max <= 0) return 0;
    auto* info = _retainedStaffs.find(type);
    if (!info) return 0;
    if (info->StaffLevel >= *max) return *max;
    ++info->StaffLevel;
    if (updateArchive) Save();
    return info->StaffLevel;
}

// Stores the pair as given, replacing any counter the cashier had. Whether the counter is open and
// free is settled by the caller, as _AssignWorkplace does through Cashier_GetEmptyCounter.
void ArchiveCityDataStaff::Cashier_SetWorkingCounter(QVStaffType barista, QVType cashierDesk,
                                                     bool updateArchive) {
    _cashierWorkingCounter.set(barista, cashierDesk);
    if (updateArchive) Save();
}

void ArchiveCityDataStaff::Cashier_RemoveWorkingCounter(QVStaffType barista, bool updateArchive) {
    if (_cashierWorkingCounter.remove(barista) && updateArchive) Save();
}

void ArchiveCityDataStaff::Chef_SetWorkingMachine(QVStaffType chef, std::uint64_t workingMachineID,
                                                  bool updateArchive) {
    // ID 0 is refused because Chef_GetWorkingMachine uses it to say that the chef has no machine.
    if (workingMachineID == 0 || !DescriptorElement::Staff_IsTypeChef(chef)) return;
    _chefWorkingOnMachine.set(chef, workingMachineID);
    if (updateArchive) Save();
}

void ArchiveCityDataStaff::Chef_RemoveWorkingMachine(QVStaffType chef, bool updateArchive) {
    // The removal runs first in the condition, so the entry goes whatever the flag says, and a
    // save follows only if there was one.
    if (_chefWorkingOnMachine.remove(chef) && updateArchive) Save();
}

void ArchiveCityDataStaff::_OnClear() {
    _retainedStaffs.clear();
    _freeHiredCount.clear();
    _totalTemporaryHiredCount.clear();
    _cashierWorkingCounter.clear();
    _chefWorkingOnMachine.clear();
}

// Reads in the exact order of _OnSave. Only a rejected header gives false; data that ends early
// still gives true and keeps the entries read up to that point.
bool ArchiveCityDataStaff::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    const int count = r.readCount(kRecordBytes);
    for (int i = 0; i < count && r.ok(); ++i) {
        const auto staff = r.readEnum<QVStaffType>();
        _QVStaffInfoData info;
        r.store(info.HiringStatus, r.readEnum<_QVStaffHiredStatus>());
        r.store(info.HiredStartDay, r.readInt32());
        // A start outside the day would keep the staff member hired for good.
        if (const float seconds = r.readFloat(); r.ok())
            info.HiredStartSecond = ArchiveCityDataDayAndNight::IsTimeOfDay(seconds) ? seconds : 0.0f;
        r.store(info.HiredDuration, r.readFloat());
        r.store(info.StaffLevel, r.readInt32());
        r.store(info._reserved1, r.readInt32());
        r.store(info._reserved2, r.readInt32());
        r.store(info._reserved3, r.readInt32());
        r.store(info._reserved4, r.readInt32());
        r.store(info._reserved5, r.readInt32());
        // A record cut off midway is dropped whole and not stored half filled.
        if (!r.ok()) break;
        _retainedStaffs.set(staff, info);
    }
    ArchiveFields::ReadCountTable(r, _freeHiredCount);
    ArchiveFields::ReadCountTable(r, _totalTemporaryHiredCount);
    // 8 bytes a pair: 4 for the staff type and 4 for the counter type. The chef pairs below take
    // 12, as a machine ID has 8 bytes.
    const int counters = r.readCount(8);
    for (int i = 0; i < counters && r.ok(); ++i) {
        const auto staff = r.readEnum<QVStaffType>();
        if (auto value = r.readEnum<QVType>(); r.ok()) _cashierWorkingCounter.set(staff, value);
    }
    const int chefs = r.readCount(12);
    for (int i = 0; i < chefs && r.ok(); ++i) {
        const auto staff = r.readEnum<QVStaffType>();
        if (auto value = r.readUInt64(); r.ok()) _chefWorkingOnMachine.set(staff, value);
    }
    return true;
}

bool ArchiveCityDataStaff::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    w.writeCount(_retainedStaffs.size());
    for (const auto& [staff, info] : _retainedStaffs) {
        w.writeEnum(staff);
        w.writeEnum(info.HiringStatus);
        w.writeInt32(info.HiredStartDay);
        w.writeFloat(info.HiredStartSecond);
        w.writeFloat(info.HiredDuration);
        w.writeInt32(info.StaffLevel);
        // The reserved words go back out as they were loaded, which keeps their contents through a
        // load and a save.
        for (std::int32_t word :
             {info._reserved1, info._reserved2, info._reserved3, info._reserved4, info._reserved5})
            w.writeInt32(word);
    }
    ArchiveFields::WriteIntTable(w, _freeHiredCount);
    ArchiveFields::WriteIntTable(w, _totalTemporaryHiredCount);
    w.writeCount(_cashierWorkingCounter.size());
    for (const auto& [staff, counter] : _cashierWorkingCounter) {
        w.writeEnum(staff);
        w.writeEnum(counter);
    }
    w.writeCount(_chefWorkingOnMachine.size());
    for (const auto& [staff, machine] : _chefWorkingOnMachine) {
        w.writeEnum(staff);
        w.writeUInt64(machine);
    }
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
