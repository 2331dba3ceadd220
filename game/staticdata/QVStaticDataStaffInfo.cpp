/*
 * Looks up staff values by type in an index over the loaded rows, and gives fallbacks where a type
 * or level has no row. InitializeData builds that index, so it has to run once the rows are loaded
 * and before the first lookup. The getters go through rowOf for values of the type itself and
 * through upgradeOf for values of one level; the movement speed multiplies one of each. An unknown
 * type thus reads as free to hire, unlocked at store level 1 and moving at base speed 1.
 */
#include "game/staticdata/QVStaticDataStaffInfo.h"

namespace game {

namespace {

using UpgradeList = std::vector<QVStaticDataStaffInfo::QVStaticStaffInfoUpgradeData>;

const QVStaticDataStaffInfo::QVStaticStaffInfoUpgradeData* levelIn(const UpgradeList& list,
                                                                   int upgradeLevel) {
    // Levels count from 1, so level 3 is index 2. The lower bound matters for level 0, whose index
    // would wrap to a huge unsigned number.
    if (upgradeLevel < 1 || static_cast<std::size_t>(upgradeLevel) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(upgradeLevel - 1)];
}

} // namespace

void QVStaticDataStaffInfo::InitializeData() {
    _staffCache.clear();
    // try_emplace keeps the first row of a type and ignores later ones.
    for (const QVStaticStaffInfoData& row : _staffInfo)
        _staffCache.try_emplace(row.StaffType, &row);
}

const QVStaticDataStaffInfo::QVStaticStaffInfoData* QVStaticDataStaffInfo::rowOf(QVStaffType type) const {
    const auto it = _staffCache.find(type);
    return it == _staffCache.end() ? nullptr : it->second;
}

const QVStaticDataStaffInfo::QVStaticStaffInfoUpgradeData*
QVStaticDataStaffInfo::upgradeOf(QVStaffType type, int upgradeLevel) const {
    if (const QVStaticStaffInfoData* row = rowOf(type))
        if (const auto* own = levelIn(row->UpgradeInfo, upgradeLevel)) return own;
    return levelIn(_globalUpgradeInfo, upgradeLevel);
}

std::string QVStaticDataStaffInfo::IconOfStaff(QVStaffType type) const {
    const QVStaticStaffInfoData* row = rowOf(type);
    return row ? row->SpriteStaffIcon : std::string();
}

std::int32_t QVStaticDataStaffInfo::UnlockStoreLevelOf(QVStaffType type) const {
    const QVStaticStaffInfoData* row = rowOf(type);
    return row ? row->UnlockStoreLevel : 1;
}

std::int32_t QVStaticDataStaffInfo::UnlockSectionOf(QVStaffType type) const {
    const QVStaticStaffInfoData* row = rowOf(type);
    return row ? row->UnlockSection : 0;
}

std::int32_t QVStaticDataStaffInfo::GetStaffMaxFreeHireCount(QVStaffType type) const {
    const QVStaticStaffInfoData* row = rowOf(type);
    return row ? row->MaxFreeTrialCount : 0;
}

std::int32_t QVStaticDataStaffInfo::PermanantHirePriceOf(QVStaffType type) const {
    const QVStaticStaffInfoData* row = rowOf(type);
    return row ? row->PermanantHireEnergyPrice : 0;
}

std::int32_t QVStaticDataStaffInfo::TemporaryHirePriceOf(QVStaffType type) const {
    const QVStaticStaffInfoData* row = rowOf(type);
    return row ? row->TemporaryHireEnergyPrice : 0;
}

float QVStaticDataStaffInfo::UpgradingPriceOf(QVStaffType type, int upgradeLevel) const {
    const QVStaticStaffInfoUpgradeData* upgrade = upgradeOf(type, upgradeLevel);
    return upgrade ? upgrade->UpgradePrice : 0.0f;
}

std::int32_t QVStaticDataStaffInfo::GetMaxUpgradeLevelOf(QVStaffType type) const {
    const QVStaticStaffInfoData* row = rowOf(type);
    // An own list with rows sets the limit alone: 3 own and 5 global rows give 3.
    if (row && !row->UpgradeInfo.empty()) return static_cast<std::int32_t>(row->UpgradeInfo.size());
    return static_cast<std::int32_t>(_globalUpgradeInfo.size());
}

float QVStaticDataStaffInfo::GetStaffBaseMoveSpeed(QVStaffType type) const {
    const QVStaticStaffInfoData* row = rowOf(type);
    return row ? row->StaffBaseMoveSpeed : 1.0f;
}

float QVStaticDataStaffInfo::GetActionSpeedOf(QVStaffType type, int upgradeLevel) const {
    const QVStaticStaffInfoUpgradeData* upgrade = upgradeOf(type, upgradeLevel);
    return upgrade ? upgrade->StaffSpeed : 1.0f;
}

float QVStaticDataStaffInfo::GetStaffMoveSpeed(QVStaffType type, int upgradeLevel) const {
    // Staff of this kind move at base speed whatever their level. For others a level speed of 1.2
    // and a base of 1.5 give 1.8.
    if (DescriptorElement::Staff_IsTypeADStaff(type)) return GetStaffBaseMoveSpeed(type);
    return GetActionSpeedOf(type, upgradeLevel) * GetStaffBaseMoveSpeed(type);
}

float QVStaticDataStaffInfo::GetSpeedDeltaOf(QVStaffType type, int upgradeLevel) const {
    if (DescriptorElement::Staff_IsTypeADStaff(type) || upgradeLevel < 0) return 0.0f;
    // Level 1 has no earlier row to subtract, so its whole speed counts as the gain. With speeds
    // 1.2 and 1.5, level 2 gives 0.3; level 0 gives 1 - 1 = 0 from the fallbacks.
    if (upgradeLevel == 1) return GetActionSpeedOf(type, 1);
    return GetActionSpeedOf(type, upgradeLevel) - GetActionSpeedOf(type, upgradeLevel - 1);
}

} // namespace game
