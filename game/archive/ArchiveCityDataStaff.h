#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <optional>
#include <vector>

namespace game {

class ArchiveCityDataGlobal;
class ArchiveCityDataStockMachine;

// The hired staff (at most one per staff type), how each is hired, their upgrade levels, the temporary
// hires used, and where each cashier and chef works. Hiring gives a new cashier the first free opened
// counter and a new chef the first free machine staff can work.
class ArchiveCityDataStaff : public FileArchiveBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVStaffType = DescriptorElement::QVStaffType;

    // The same value as the tip-box part's; the file names keep the two apart.
    static constexpr std::int32_t Signature = 0x000200A1;

    enum class _QVStaffHiredStatus : std::int32_t {
        None = 0,
        HiredPermanantly = 101,
        HiredTemporarily = 102
    };

    struct _QVStaffInfoData {
        _QVStaffHiredStatus HiringStatus = _QVStaffHiredStatus::None;
        std::int32_t HiredStartDay = 0;
        float HiredStartSecond = 0.0f;
        float HiredDuration = 0.0f;
        std::int32_t StaffLevel = 1;
        std::int32_t _reserved1 = 0;
        std::int32_t _reserved2 = 0;
        std::int32_t _reserved3 = 0;
        std::int32_t _reserved4 = 0;
        std::int32_t _reserved5 = 0;
    };

    // The city parts the workplace search looks at; the city aggregate links its own.
    void _SetCityParts(const ArchiveCityDataGlobal* globalData, ArchiveCityDataStockMachine* machines) {
        _globalData = globalData;
        _machines = machines;
    }

    bool IsStaffHiredPermanantly(QVStaffType staff) const;
    // Needs the running store for the working time; false without it.
    bool IsStaffHiredTemporarily(QVStaffType staff) const;
    bool IsStaffHired(QVStaffType staff) const;
    std::optional<std::vector<QVStaffType>> GetAllHiredStaff(bool getPermanantStaff,
                                                             bool getTemporaryStaff) const;
    int GetHiredStartDay(QVStaffType staff) const;
    float GetHiredStartSeconds(QVStaffType staff) const;
    float GetTemporarilyStaffHiredDuration(QVStaffType staff) const;
    int GetStaffLevel(QVStaffType type) const;
    bool IsStaffLevelMax(QVStaffType type) const;
    int GetTemporaryHireFreeCount(QVStaffType type) const;
    int GetTemporaryHireTotalCount(QVStaffType type) const;
    QVType Cashier_GetWorkingCounter(QVStaffType cashier) const;
    QVStaffType Cashier_FindCashierWorkingOnCounter(QVType counter) const;
    int Cashier_GetCounterCount(bool includePermanant, bool includeTemporary) const;
    std::uint64_t Chef_GetWorkingMachine(QVStaffType chef) const;
    QVStaffType Chef_FindChefWorkingOnMachine(std::uint64_t machineID) const;
    int Chef_GetCount(bool includePermanant, bool includeTemporary) const;
    QVType Cashier_GetEmptyCounter(QVStaffType cashier) const;
    std::uint64_t Chef_GetEmptyMachine(QVStaffType chef) const;

    // A hire that also assigns a workplace writes the file twice when asked to save.
    void HireStaffPermanantly(QVStaffType staff, bool updateArchive);
    void HireStaffTemporarily(QVStaffType staff, bool isFreeHiring, bool updateArchive);
    bool RemoveStaff(QVStaffType staff, bool updateArchive);
    int UpgradeStaffLevelOf(QVStaffType type, bool updateArchive);
    void Cashier_SetWorkingCounter(QVStaffType barista, QVType cashierDesk, bool updateArchive);
    void Cashier_RemoveWorkingCounter(QVStaffType barista, bool updateArchive);
    void Chef_SetWorkingMachine(QVStaffType chef, std::uint64_t workingMachineID, bool updateArchive);
    void Chef_RemoveWorkingMachine(QVStaffType chef, bool updateArchive);

protected:
    void _OnClear() override;
    bool _OnLoad(BinaryReader& r) override;
    bool _OnSave(BinaryWriter& w) override;

private:
    bool _HasStatus(QVStaffType staff, _QVStaffHiredStatus status) const;
    int _CountOfKind(bool (*isKind)(QVStaffType), bool includePermanant, bool includeTemporary) const;
    void _AssignWorkplace(QVStaffType staff, bool updateArchive);

    std::int32_t _signature = Signature;
    std::int32_t _version = 1;
    engine::OrderedDictionary<QVStaffType, _QVStaffInfoData> _retainedStaffs;
    engine::OrderedDictionary<QVStaffType, std::int32_t> _freeHiredCount;
    engine::OrderedDictionary<QVStaffType, std::int32_t> _totalTemporaryHiredCount;
    engine::OrderedDictionary<QVStaffType, QVType> _cashierWorkingCounter;
    engine::OrderedDictionary<QVStaffType, std::uint64_t> _chefWorkingOnMachine;
    const ArchiveCityDataGlobal* _globalData = nullptr;
    ArchiveCityDataStockMachine* _machines = nullptr;
};

} // namespace game
