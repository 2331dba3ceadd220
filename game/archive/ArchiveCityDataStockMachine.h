#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <memory>

namespace game {

// Every kitchen machine of the store with what it holds. Each content operation looks the machine up,
// applies the record's own operation and saves when asked (and, where the record reports a result, only
// when that result is true). No operation removes a machine.
class ArchiveCityDataStockMachine : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVCookingStatus = QVInteractableType::QVCookingStatus;
    using QVGrillWorkingStatus = QVInteractableType::QVGrillWorkingStatus;
    using Machine = std::shared_ptr<QVArchiveTypeMachineData>;
    using MachineTable = engine::OrderedDictionary<std::uint64_t, Machine>;

    // The same value as the container-box part's; the file names keep the two apart.
    static constexpr std::int32_t Signature = 0x0010C1B1;

    // All machines, or only those staff can work (pizza machines, ovens and fryers).
    MachineTable& GetAllMachines(bool includeOnlyStaffWorkableMachine) {
        return includeOnlyStaffWorkableMachine ? _machineStaffWorkableCache : _retainedMachine;
    }
    int GetAllMachineCount(bool includeOnlyStaffWorkableMachine) const {
        return static_cast<int>(
            (includeOnlyStaffWorkableMachine ? _machineStaffWorkableCache : _retainedMachine).size());
    }
    QVArchiveTypeMachineData* MachineOf(std::uint64_t id);
    bool AddMachine(Machine data, bool updateArchive);
    bool AddOrUpdateMachine(Machine data, bool updateArchive);
    bool SetTransformValue(std::uint64_t stockID, const QVTransformValue& tv, bool updateArchive);
    bool GetTransformValue(std::uint64_t stockID, QVTransformValue& tv) const;

    int GetIngredientCount(std::uint64_t machineID, QVCookingStatus cookedStatus,
                           QVType ingredientType) const;
    bool PopupIngredient(std::uint64_t machineID, QVCookingStatus cookedStatus, QVType ingredientType,
                         bool updateArchive);
    bool PushIngredient(std::uint64_t machineID, QVCookingStatus cookedStatus, QVType ingredientType,
                        int count, bool updateArchve);

    bool Grill_GetIngredients(std::uint64_t machineID, int grillIndex, int grillPointIndex,
                              QVDataTypeIngredientType& ingredient) const;
    int Grill_GetIngredientCount(std::uint64_t machineID, int grillIndex, QVType ingredientType);
    bool Grill_RemoveIngredient(std::uint64_t machineID, int grillIndex, int grillPointIndex,
                                bool updateArchive);
    bool Grill_RemoveAllIngredient(std::uint64_t machineID, int grillIndex, bool updateArchive);
    bool Grill_PushIngredient(std::uint64_t machineID, int grillIndex, int grillPointIndex,
                              const QVDataTypeIngredientType& ingredient, bool updateArchive);
    bool Grill_SetIngredientCookStatus(std::uint64_t machineID, int grillIndex, int grillingPointIndex,
                                       QVCookingStatus cookingStatus, bool updateArchive);
    bool Grill_SetIngredientCookingStartTime(std::uint64_t machineID, int grillIndex, int grillingPointIndex,
                                             const engine::DateTime& cookingStartTime, bool updateArchive);
    QVGrillWorkingStatus Grill_GetWorkingStatus(std::uint64_t machineID, int grillIndex) const;
    void Grill_SetWorkingStatus(std::uint64_t machineID, int grillIndex, QVGrillWorkingStatus workingStatus,
                                bool updateArchive);
    // The smallest date without the machine.
    engine::DateTime Grill_GetWorkingStartTime(std::uint64_t machineID, int grillIndex) const;
    void Grill_SetWorkingStartTime(std::uint64_t machineID, int grillIndex,
                                   const engine::DateTime& workingStartTime, bool updateArchive);
    int Grill_GetEmptyPointIndex(std::uint64_t machineID, int grillIndex, int maxPointCount) const;

    int SliceDesk_GetMenuCount(std::uint64_t machineID) const;
    void SliceDesk_PushMenu(std::uint64_t machineID, QVMenuType menuType, bool archiveUpdate);
    void SliceDesk_RemoveMenu(std::uint64_t machineID, bool archiveUpdate);
    QVMenuType SliceDesk_PeekMenu(std::uint64_t machineID) const;

    bool CompletedMenu_HasMenu(std::uint64_t machineID) const { return _retainedMachine.contains(machineID); }
    bool ReadyToCookMenu_HasMenu(std::uint64_t machineID) const {
        return _retainedMachine.contains(machineID);
    }
    int CompletedMenu_GetMenuCount(std::uint64_t machineID, QVMenuType menu) const;
    int ReadyToCookMenu_GetMenuCount(std::uint64_t machineID, QVMenuType menu) const;
    // The record's own count table; null without the machine.
    QVArchiveTypeMachineData::MenuCountTable* CompletedMenu_GetCountAll(std::uint64_t machineID);
    QVArchiveTypeMachineData::MenuCountTable* ReadyToCookMenu_GetCountAll(std::uint64_t machineID);
    bool CompletedMenu_Push(std::uint64_t machineID, int storageIndex, QVMenuType menu, bool updateArchve);
    bool ReadyToCookMenu_Push(std::uint64_t machineID, int storageIndex, int pushIndex, QVMenuType menu,
                              bool updateArchve);
    // `storageIndex` when it is 0 or more, whether or not the slot held the menu; -1 otherwise.
    int CompletedMenu_RemoveMenu(std::uint64_t machineID, int storageIndex, QVMenuType menu,
                                 bool updateArchive);
    int ReadyToCooKMenu_RemoveMenu(std::uint64_t machineID, int storageIndex, int pushIndex, QVMenuType menu,
                                   bool updateArchive);

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    const QVArchiveTypeMachineData* _Machine(std::uint64_t id) const;
    // Saves when asked and the record operation succeeded; passes the result on.
    bool _Saved(bool result, bool updateArchive) {
        if (result && updateArchive) Save();
        return result;
    }

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    MachineTable _retainedMachine;
    // Not saved: the machines staff can work, the same records, in the order first stored.
    MachineTable _machineStaffWorkableCache;
};

} // namespace game
