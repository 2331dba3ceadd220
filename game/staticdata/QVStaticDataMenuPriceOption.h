#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <unordered_map>
#include <vector>

namespace game {

// The lowest, highest and market sale price of a menu, as multiples of its cost.
class QVStaticDataMenuPriceOption : public QVStaticDataBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    struct _QVMenuPriceInfoData {
        QVMenuType RecipeType = QVMenuType::None;
        float MinPriceMultiplier = 0.0f;
        float MaxPriceMultiplier = 0.0f;
        float MarketPriceMultiplier = 0.0f;
    };

    float GlobalMinPriceMultiplier = 1.0f;
    float GlobalMaxPriceMultiplier = 8.0f;
    float GlobalMarketPriceMultiplier = 2.0f;
    std::vector<_QVMenuPriceInfoData> _menuPriceData;

    float MinPriceOf(QVMenuType recipeType, float totalCost);
    float MaxPriceOf(QVMenuType recipeType, float totalCost);
    float MarketPriceOf(QVMenuType recipeType, float totalCost);

private:
    void _VerifyPriceCache();
    // The recipe's own row, which replaces all three global multipliers; null when it has none.
    const _QVMenuPriceInfoData* rowOf(QVMenuType recipeType);

    std::unordered_map<QVMenuType, _QVMenuPriceInfoData> _menuPriceCache;
    bool _cachePriceVerified = false;
};

} // namespace game
