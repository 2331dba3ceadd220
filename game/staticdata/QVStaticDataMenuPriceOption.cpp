/*
 * Turns a menu's cost into its minimum, maximum and market price by multiplying it and rounding
 * with RoundMoney. Each query goes through rowOf, which builds the cache on first use, so no
 * initialisation call is needed. With the default global multipliers a cost of 10 gives 10, 80 and
 * 20 before rounding.
 */
#include "game/staticdata/QVStaticDataMenuPriceOption.h"

#include "game/framework/util/AfxGlobal.h"

namespace game {

void QVStaticDataMenuPriceOption::_VerifyPriceCache() {
    if (_cachePriceVerified) return;
    _menuPriceCache.clear();
    // Rows are copied, so edits to _menuPriceData after the build go unseen; of two rows for one
    // recipe the last wins.
    for (const _QVMenuPriceInfoData& row : _menuPriceData)
        if (row.RecipeType != QVMenuType::None) _menuPriceCache[row.RecipeType] = row;
    _cachePriceVerified = true;
}

const QVStaticDataMenuPriceOption::_QVMenuPriceInfoData*
QVStaticDataMenuPriceOption::rowOf(QVMenuType recipeType) {
    _VerifyPriceCache();
    const auto it = _menuPriceCache.find(recipeType);
    return it == _menuPriceCache.end() ? nullptr : &it->second;
}

float QVStaticDataMenuPriceOption::MinPriceOf(QVMenuType recipeType, float totalCost) {
    const _QVMenuPriceInfoData* row = rowOf(recipeType);
    return AfxGlobal::RoundMoney((row ? row->MinPriceMultiplier : GlobalMinPriceMultiplier) * totalCost);
}

float QVStaticDataMenuPriceOption::MaxPriceOf(QVMenuType recipeType, float totalCost) {
    const _QVMenuPriceInfoData* row = rowOf(recipeType);
    return AfxGlobal::RoundMoney((row ? row->MaxPriceMultiplier : GlobalMaxPriceMultiplier) * totalCost);
}

float QVStaticDataMenuPriceOption::MarketPriceOf(QVMenuType recipeType, float totalCost) {
    const _QVMenuPriceInfoData* row = rowOf(recipeType);
    return AfxGlobal::RoundMoney((row ? row->MarketPriceMultiplier : GlobalMarketPriceMultiplier) *
                                 totalCost);
}

} // namespace game
