/*
 * Converts waiting time and money into energy, rounding up, and energy back into money at a
 * per-menu rate. Menu rates come through profitOf, which builds its cache on first use and falls
 * back to the global rate.
 */
#include "game/staticdata/QVStaticDataPriceInfo.h"

#include "game/framework/util/AfxGlobal.h"

#include <cmath>

namespace game {

int QVStaticDataPriceInfo::EnergyPriceForSpeedUp(double totalSeconds) const {
    if (totalSeconds <= 0.0 || _speedUpSecondPerEnergy <= 0.0) return 0;
    const int n = static_cast<int>(std::floor(totalSeconds / _speedUpSecondPerEnergy));
    // A started interval costs a full unit: at 10 seconds per energy, 25 seconds cost 3 and 20
    // cost 2.
    return totalSeconds - n * _speedUpSecondPerEnergy > 0.0 ? n + 1 : n;
}

int QVStaticDataPriceInfo::EnergyForMoney(QVMenuType menuType, float money) {
    const float profit = profitOf(menuType);
    if (money <= 0.0f || profit <= 0.0f) return 0;
    // A price far above the market (only a damaged save holds one) asks the most energy, not an overflow.
    const float quotient = std::floor(money / profit);
    // Casting a float beyond the int range is undefined, so the limit comes before the cast; the
    // negated test catches NaN too.
    if (!(quotient < 1e9f)) return 1'000'000'000;
    const int n = static_cast<int>(quotient);
    return AfxGlobal::RoundMoney(money - static_cast<float>(n) * profit) > 0.0f ? n + 1 : n;
}

float QVStaticDataPriceInfo::MoneyForEnergy(QVMenuType menuType, int energy) {
    if (energy <= 0) return 0.0f;
    return _MoneyForEnergy(profitOf(menuType), energy);
}

void QVStaticDataPriceInfo::_VerifyEnergyPrices() {
    if (_energyPricesCache) return;
    _energyPricesCache.emplace();
    // A row with a rate of 0 or less is dropped; the first remaining row of a menu wins.
    for (const _QVEnergyPriceInfo& row : _energyPriceForMenu)
        if (row.MenuType != QVMenuType::None && row.ProfitPerOneEnergy > 0.0f)
            _energyPricesCache->try_emplace(row.MenuType, row.ProfitPerOneEnergy);
}

float QVStaticDataPriceInfo::profitOf(QVMenuType menuType) {
    _VerifyEnergyPrices();
    const auto it = _energyPricesCache->find(menuType);
    return it == _energyPricesCache->end() ? _globalProfitPerOneEnergy : it->second;
}

} // namespace game
