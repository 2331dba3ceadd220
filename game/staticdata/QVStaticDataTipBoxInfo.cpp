/*
 * Indexes the tip box rows by cashier desk and answers a desk's cap, or the global maximum when
 * the desk has no row.
 */
#include "game/staticdata/QVStaticDataTipBoxInfo.h"

namespace game {

void QVStaticDataTipBoxInfo::InitializeData() {
    _tipBoxDataCache.clear();
    // The cache points into _tipBoxData, so changing that vector calls for another run; the first
    // row of a repeated desk wins.
    for (const QVStaticDataTipBoxInfoData& row : _tipBoxData)
        _tipBoxDataCache.try_emplace(row.CashierDeskType, &row);
}

float QVStaticDataTipBoxInfo::MaxTipBoxAmountOf(QVType cashierDeskType) const {
    const auto it = _tipBoxDataCache.find(cashierDeskType);
    return it == _tipBoxDataCache.end() ? _globalMaxTipBoxAmount : it->second->MaxAmount;
}

} // namespace game
