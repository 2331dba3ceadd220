/*
 * Puts a by-ID front on the machine records: the methods for a machine's contents find the
 * machine, pass the work to its record and, for changes, hand the outcome with the save flag to
 * _Saved. Machines live in _retainedMachine as shared records; those that staff can work are also
 * held in _machineStaffWorkableCache, filled on adding and on loading. A missing machine is not
 * treated as an error: queries answer with a neutral value such as 0, None, null or -1, and
 * changes do nothing.
 */
#include "game/archive/ArchiveCityDataStockMachine.h"

#include "game/archive/ArchiveFields.h"
#include "game/archive/ArchiveRecordTables.h"

namespace game {

const QVArchiveTypeMachineData* ArchiveCityDataStockMachine::_Machine(std::uint64_t id) const {
    const Machine* machine = _retainedMachine.find(id);
    return machine ? machine->get() : nullptr;
}

// For callers that change the record. Such changes are not written by this lookup, and the pointer
// stays valid only while some shared owner holds the machine.
QVArchiveTypeMachineData* ArchiveCityDataStockMachine::MachineOf(std::uint64_t id) {
    Machine* machine = _retainedMachine.find(id);
    return machine ? machine->get() : nullptr;
}

// Refuses a machine whose ID is already present, which protects the stored record;
// AddOrUpdateMachine would replace it.
bool ArchiveCityDataStockMachine::AddMachine(Machine data, bool updateArchive) {
    if (!data || _retainedMachine.contains(data->ID)) return false;
    return AddOrUpdateMachine(std::move(data), updateArchive);
}

bool ArchiveCityDataStockMachine::AddOrUpdateMachine(Machine data, bool updateArchive) {
    if (!data) return false;
    const std::uint64_t id = data->ID;
    // The cache takes its copy of the shared pointer while data still holds it; after the move
    // below it would store null. Both tables then point to one record, so a change made through
    // either is seen in both.
    if (QVInteractableType::IsMachineStaffCanWork(data->SelfType)) _machineStaffWorkableCache.set(id, data);
    _retainedMachine.set(id, std::move(data));
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStockMachine::SetTransformValue(std::uint64_t stockID, const QVTransformValue& tv,
                                                    bool updateArchive) {
    return _Saved(ArchiveRecordTables::SetTransformValue(MachineOf(stockID), tv), updateArchive);
}

bool ArchiveCityDataStockMachine::GetTransformValue(std::uint64_t stockID, QVTransformValue& tv) const {
    return ArchiveRecordTables::GetTransformValue(_Machine(stockID), tv);
}

int ArchiveCityDataStockMachine::GetIngredientCount(std::uint64_t machineID, QVCookingStatus cookedStatus,
                                                    QVType ingredientType) const {
    const auto* machine = _Machine(machineID);
    return machine ? machine->GetIngredientCount(cookedStatus, ingredientType) : 0;
}

bool ArchiveCityDataStockMachine::PopupIngredient(std::uint64_t machineID, QVCookingStatus cookedStatus,
                                                  QVType ingredientType, bool updateArchive) {
    auto* machine = MachineOf(machineID);
    // The count for this status and type is checked first, so the record is not asked to take from
    // nothing.
    if (!machine || machine->GetIngredientCount(cookedStatus, ingredientType) <= 0) return false;
    return _Saved(machine->PopupIngredient(cookedStatus, ingredientType), updateArchive);
}

bool ArchiveCityDataStockMachine::PushIngredient(std::uint64_t machineID, QVCookingStatus cookedStatus,
                                                 QVType ingredientType, int count, bool updateArchve) {
    auto* machine = MachineOf(machineID);
    return machine && _Saved(machine->PushIngredient(cookedStatus, ingredientType, count), updateArchve);
}

bool ArchiveCityDataStockMachine::Grill_GetIngredients(std::uint64_t machineID, int grillIndex,
                                                       int grillPointIndex,
                                                       QVDataTypeIngredientType& ingredient) const {
    const auto* machine = _Machine(machineID);
    // With no machine the result is false and ingredient keeps what the caller put in it.
    return machine && machine->GetIngredientInGrill(grillIndex, grillPointIndex, ingredient);
}

// Adds IngredientCount over the points of one grill that hold the type, whatever their cooking
// status. Points with 2 and 1 of the type and 3 of another give 2 + 1 = 3. An unknown machine or a
// null point table gives 0.
int ArchiveCityDataStockMachine::Grill_GetIngredientCount(std::uint64_t machineID, int grillIndex,
                                                          QVType ingredientType) {
    auto* machine = MachineOf(machineID);
    const auto* points = machine ? machine->GetAllIngredientsInGrill(grillIndex) : nullptr;
    if (!points) return 0;
    int count = 0;
    for (const auto& [point, ingredient] : *points)
        if (ingredient.IngredientType == ingredientType) count += ingredient.IngredientCount;
    return count;
}

bool ArchiveCityDataStockMachine::Grill_RemoveIngredient(std::uint64_t machineID, int grillIndex,
                                                         int grillPointIndex, bool updateArchive) {
    auto* machine = MachineOf(machineID);
    // The && keeps _Saved from running without a machine, so an unknown ID returns false and
    // writes nothing.
    return machine && _Saved(machine->RemoveIngredientFromGrill(grillIndex, grillPointIndex), updateArchive);
}

bool ArchiveCityDataStockMachine::Grill_RemoveAllIngredient(std::uint64_t machineID, int grillIndex,
                                                            bool updateArchive) {
    auto* machine = MachineOf(machineID);
    return machine && _Saved(machine->RemoveAllIngredientsInGrill(grillIndex), updateArchive);
}

bool ArchiveCityDataStockMachine::Grill_PushIngredient(std::uint64_t machineID, int grillIndex,
                                                       int grillPointIndex,
                                                       const QVDataTypeIngredientType& ingredient,
                                                       bool updateArchive) {
    auto* machine = MachineOf(machineID);
    return machine &&
           _Saved(machine->PushIngredientInGrill(grillIndex, grillPointIndex, ingredient), updateArchive);
}

// Passes on the status alone; the start time has its own setter,
// Grill_SetIngredientCookingStartTime. A caller that changes both makes two calls and can leave
// the save flag to the last one.
bool ArchiveCityDataStockMachine::Grill_SetIngredientCookStatus(std::uint64_t machineID, int grillIndex,
                                                                int grillingPointIndex,
                                                                QVCookingStatus cookingStatus,
                                                                bool updateArchive) {
    auto* machine = MachineOf(machineID);
    return machine &&
           _Saved(machine->SetIngredientInGrillCookingStatus(grillIndex, grillingPointIndex, cookingStatus),
                  updateArchive);
}

bool ArchiveCityDataStockMachine::Grill_SetIngredientCookingStartTime(
    std::uint64_t machineID, int grillIndex, int grillingPointIndex, const engine::DateTime& cookingStartTime,
    bool updateArchive) {
    auto* machine = MachineOf(machineID);
    return machine && _Saved(machine->SetIngredientInGrillCookingStartTime(grillIndex, grillingPointIndex,
                                                                           cookingStartTime),
                             updateArchive);
}

QVInteractableType::QVGrillWorkingStatus
ArchiveCityDataStockMachine::Grill_GetWorkingStatus(std::uint64_t machineID, int grillIndex) const {
    const auto* machine = _Machine(machineID);
    return machine ? machine->GetGrillWorkingStatus(grillIndex) : QVGrillWorkingStatus::None;
}

void ArchiveCityDataStockMachine::Grill_SetWorkingStatus(std::uint64_t machineID, int grillIndex,
                                                         QVGrillWorkingStatus workingStatus,
                                                         bool updateArchive) {
    auto* machine = MachineOf(machineID);
    if (!machine) return;
    // No answer from the record's setter is used here, so _Saved gets a fixed true: the save flag
    // is honoured for any machine found, even if the status was already the same.
    machine->SetGrillWorkingStatus(grillIndex, workingStatus);
    _Saved(true, updateArchive);
}

// A missing machine gives a default-constructed DateTime, so the value alone does not show that
// the grill is running.
engine::DateTime ArchiveCityDataStockMachine::Grill_GetWorkingStartTime(std::uint64_t machineID,
                                                                        int grillIndex) const {
    const auto* machine = _Machine(machineID);
    return machine ? machine->GetGrillWorkingStartTime(grillIndex) : engine::DateTime();
}

void ArchiveCityDataStockMachine::Grill_SetWorkingStartTime(std::uint64_t machineID, int grillIndex,
                                                            const engine::DateTime& workingStartTime,
                                                            bool updateArchive) {
    auto* machine = MachineOf(machineID);
    if (!machine) return;
    machine->SetGrillWorkingStartTime(grillIndex, workingStartTime);
    _Saved(true, updateArchive);
}

// maxPointCount comes from the caller and goes straight to the record, which does the search; -1
// stands for a missing machine.
int ArchiveCityDataStockMachine::Grill_GetEmptyPointIndex(std::uint64_t machineID, int grillIndex,
                                                          int maxPointCount) const {
    const auto* machine = _Machine(machineID);
    return machine ? machine->GetEmptyPointIndexInGrill(grillIndex, maxPointCount) : -1;
}

int ArchiveCityDataStockMachine::SliceDesk_GetMenuCount(std::uint64_t machineID) const {
    const auto* machine = _Machine(machineID);
    return machine ? machine->WaitingToSliceMenu_GetCount() : 0;
}

void ArchiveCityDataStockMachine::SliceDesk_PushMenu(std::uint64_t machineID, QVMenuType menuType,
                                                     bool archiveUpdate) {
    auto* machine = MachineOf(machineID);
    if (!machine) return;
    machine->WaitingToSliceMenu_Push(menuType);
    _Saved(true, archiveUpdate);
}

// Nothing is returned, so a caller that needs to know the menu has to use SliceDesk_PeekMenu
// beforehand.
void ArchiveCityDataStockMachine::SliceDesk_RemoveMenu(std::uint64_t machineID, bool archiveUpdate) {
    auto* machine = MachineOf(machineID);
    if (!machine) return;
    machine->WaitingToSliceMenu_Pop();
    _Saved(true, archiveUpdate);
}

QVInteractableType::QVMenuType
ArchiveCityDataStockMachine::SliceDesk_PeekMenu(std::uint64_t machineID) const {
    const auto* machine = _Machine(machineID);
    // Peeking goes through the const lookup and involves no save.
    return machine ? machine->WaitingToSliceMenu_Peek() : QVMenuType::None;
}

int ArchiveCityDataStockMachine::CompletedMenu_GetMenuCount(std::uint64_t machineID, QVMenuType menu) const {
    const auto* machine = _Machine(machineID);
    return machine ? machine->GetCompletedMenuCount(menu) : 0;
}

int ArchiveCityDataStockMachine::ReadyToCookMenu_GetMenuCount(std::uint64_t machineID,
                                                              QVMenuType menu) const {
    const auto* machine = _Machine(machineID);
    return machine ? machine->GetReadyToCookMenuCount(menu) : 0;
}

// Hands out the live table inside the record, not a copy: edits take effect at once but are not
// saved by this method, and the pointer is good only as long as the machine record lives. Null
// means no such machine.
QVArchiveTypeMachineData::MenuCountTable*
ArchiveCityDataStockMachine::CompletedMenu_GetCountAll(std::uint64_t machineID) {
    auto* machine = MachineOf(machineID);
    return machine ? &machine->GetAllCompletedMenuCount() : nullptr;
}

QVArchiveTypeMachineData::MenuCountTable*
ArchiveCityDataStockMachine::ReadyToCookMenu_GetCountAll(std::uint64_t machineID) {
    auto* machine = MachineOf(machineID);
    return machine ? &machine->GetAllReadyToCookMenuCount() : nullptr;
}

bool ArchiveCityDataStockMachine::CompletedMenu_Push(std::uint64_t machineID, int storageIndex,
                                                     QVMenuType menu, bool updateArchve) {
    auto* machine = MachineOf(machineID);
    return machine && _Saved(machine->PushCompletedMenu(storageIndex, menu), updateArchve);
}

bool ArchiveCityDataStockMachine::ReadyToCookMenu_Push(std::uint64_t machineID, int storageIndex,
                                                       int pushIndex, QVMenuType menu, bool updateArchve) {
    auto* machine = MachineOf(machineID);
    return machine && _Saved(machine->PushReadyToCookMenu(storageIndex, pushIndex, menu), updateArchve);
}

// The return is the storage index passed in, not a count or a sign that something was removed:
// index 2 gives 2 whether or not the menu was there. -1 means a missing machine or a negative
// index, and then nothing goes to _Saved.
int ArchiveCityDataStockMachine::CompletedMenu_RemoveMenu(std::uint64_t machineID, int storageIndex,
                                                          QVMenuType menu, bool updateArchive) {
    auto* machine = MachineOf(machineID);
    if (!machine) return -1;
    machine->RemoveCompletedMenu(storageIndex, menu);
    if (storageIndex < 0) return -1;
    _Saved(true, updateArchive);
    return storageIndex;
}

// Returns storageIndex, not pushIndex, by the same rule as CompletedMenu_RemoveMenu: storage 1
// with push 4 gives 1.
int ArchiveCityDataStockMachine::ReadyToCooKMenu_RemoveMenu(std::uint64_t machineID, int storageIndex,
                                                            int pushIndex, QVMenuType menu,
                                                            bool updateArchive) {
    auto* machine = MachineOf(machineID);
    if (!machine) return -1;
    machine->RemoveReadyToCookMenu(storageIndex, pushIndex, menu);
    if (storageIndex < 0) return -1;
    _Saved(true, updateArchive);
    return storageIndex;
}

void ArchiveCityDataStockMachine::_OnClear() {
    _retainedMachine.clear();
    // Both tables share ownership, so clearing only the first would keep the staff machines alive
    // and in the cache.
    _machineStaffWorkableCache.clear();
}

bool ArchiveCityDataStockMachine::_OnLoad(BinaryReader& r) {
    if (!ArchiveFields::ReadHeader(r, _signature, _version)) return false;
    ArchiveRecordTables::Read(r, _retainedMachine, QVArchiveTypeObjectDataBase::SavedSize);
    // The cache is not in the file and is rebuilt from SelfType. The null check comes first
    // because SelfType is read through the pointer. Copying the shared pointer keeps one record
    // for both tables.
    for (const auto& [id, machine] : _retainedMachine)
        if (machine && QVInteractableType::IsMachineStaffCanWork(machine->SelfType))
            _machineStaffWorkableCache.set(id, machine);
    return true;
}

bool ArchiveCityDataStockMachine::_OnSave(BinaryWriter& w) {
    ArchiveFields::WriteHeader(w, _signature, _version);
    // The main table alone is written, as _OnLoad can derive the cache from it.
    ArchiveRecordTables::Write(w, _retainedMachine);
    ArchiveFields::WriteZeros(w, 5);
    return true;
}

} // namespace game
