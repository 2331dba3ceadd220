/*
 * Stores the staff settings as public members to be filled from outside, with const getters that
 * look them up by type. Call InitializeData after filling _staffInfo; until then the index is
 * empty and the getters answer as if no type had a row. Level lookups also read
 * _globalUpgradeInfo, which needs no index.
 */
#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// Hiring prices, unlocks and the speeds of each upgrade level of every staff type.
class QVStaticDataStaffInfo : public QVStaticDataBase {
public:
    using QVStaffType = DescriptorElement::QVStaffType;

    // One upgrade level. StaffSpeed multiplies the base move speed of the type, so the default 1
    // leaves it unchanged.
    struct QVStaticStaffInfoUpgradeData {
        float UpgradePrice = 100.0f;
        float StaffSpeed = 1.0f;
    };

    // Settings of one staff type, found by StaffType; if two rows share a type, the first is used.
    // An empty UpgradeInfo leaves the type's levels to the global list.
    struct QVStaticStaffInfoData {
        QVStaffType StaffType = QVStaffType::None;
        std::string SpriteStaffIcon; // sprite resource name; empty for none
        std::int32_t MaxFreeTrialCount = 0;
        std::int32_t UnlockStoreLevel = 1;
        std::int32_t UnlockSection = 0;
        std::int32_t PermanantHireEnergyPrice = 200;
        std::int32_t TemporaryHireEnergyPrice = 20;
        float StaffBaseMoveSpeed = 1.5f;
        // Row n-1 describes level n.
        std::vector<QVStaticStaffInfoUpgradeData> UpgradeInfo;
    };

    float _hiringDurationOnRewardAD = 21600.0f;
    bool _stockClerk_PickupMostNeededBoxFirst = true;
    std::int32_t _stockClerk_MaxBoxCountForPickupMostNeededBox = 15;
    // Ordered like UpgradeInfo: the position in the list sets the level, so inserting a row moves
    // the later ones up by one level.
    std::vector<QVStaticStaffInfoUpgradeData> _globalUpgradeInfo;
    std::vector<QVStaticStaffInfoData> _staffInfo;

    void InitializeData() override;

    float HiringDurationOnRewardAD() const { return _hiringDurationOnRewardAD; }
    bool StockClerk_PickupMostNeededBoxFirst() const { return _stockClerk_PickupMostNeededBoxFirst; }
    std::int32_t StockClerk_MaxBoxCountForPickupMostNeededBox() const {
        return _stockClerk_MaxBoxCountForPickupMostNeededBox;
    }

    std::string IconOfStaff(QVStaffType type) const;
    std::int32_t UnlockStoreLevelOf(QVStaffType type) const;
    std::int32_t UnlockSectionOf(QVStaffType type) const;
    std::int32_t GetStaffMaxFreeHireCount(QVStaffType type) const;
    std::int32_t PermanantHirePriceOf(QVStaffType type) const;
    std::int32_t TemporaryHirePriceOf(QVStaffType type) const;
    float UpgradingPriceOf(QVStaffType type, int upgradeLevel) const;
    std::int32_t GetMaxUpgradeLevelOf(QVStaffType type) const;
    float GetStaffBaseMoveSpeed(QVStaffType type) const;
    float GetActionSpeedOf(QVStaffType type, int upgradeLevel) const;
    float GetStaffMoveSpeed(QVStaffType type, int upgradeLevel) const;
    float GetSpeedDeltaOf(QVStaffType type, int upgradeLevel) const;

private:
    const QVStaticStaffInfoData* rowOf(QVStaffType type) const;
    // The upgrade row of a level: the type's own list first, then the global list; null when neither has it.
    const QVStaticStaffInfoUpgradeData* upgradeOf(QVStaffType type, int upgradeLevel) const;

    // Points into _staffInfo and owns nothing. Run InitializeData again after rows are added,
    // removed or reassigned, as the vector may move them.
    std::unordered_map<QVStaffType, const QVStaticStaffInfoData*> _staffCache;
};

} // namespace game
