#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"

#include <functional>
#include <vector>

namespace game {

// The balance formulas written into the game: store-level experience, tips, delivery duration, the
// largest change accepted in a cash payment, and the rewards of the level game. Single precision
// throughout; money results are rounded to cents.
class AfxNumberBalancing {
public:
    // The uniform draw in [0, 1] that tips take from the game's one random stream; the host points it at
    // the random source.
    using RandomValueSource = std::function<float()>;
    static void SetRandomValueSource(RandomValueSource source);

    static float StoreLevel_GetExpToStoreUpgrade(int levelToUpgrade);
    static float StoreLevel_GetExpFromCheckoutCount(int checkoutCount) { return checkoutCount * 100.0f; }
    static float StoreLevel_GetExpFromUsedMoney(float usedMoney) { return usedMoney; }

    static float GetTipOnCashierDeak(float totalPrice);
    static float GetTipOnTable(float totalPrice);
    static float GetDeliveryTipOf(float totalPrice);
    static float CalculateDeliveryDuration(float totalDeliveryTime,
                                           const std::vector<QVInteractableType::QVType>* orderItems);
    static float AllowableMaxChangeInCashPayment(float totalPrice, float submittedCash);

    static float RewardMoneyForStoreLevelUpgrade(int storeLevel);
    static int RewardEnergyForStoreLevelUpgrade(int) { return 0; }
    static float GetBonusLevelClear(int) { return 10.0f; }
    static float GetBonusMultiplierForDifficulty(DescriptorElement::QVLevelDifficulty difficulty);
    static float GetBonusGemLevelClear(int virtualLevelIndex);
    static float GetBonusMoneyBox(int virtualLevelIndex) { return GetBonusGemLevelClear(virtualLevelIndex); }
    static int PriceOf(DescriptorElement::QVSpecialItemType item);
    static int UnlockLevelIndexOf(DescriptorElement::QVSpecialItemType item);
    static float PriceOf(DescriptorElement::QVCharacterType) { return 0.0f; }
    static float CalculateEarningMoneyRate(bool) { return 0.0f; }
    static float CalculateExtraBonusForMinigameBattle() { return 0.0f; }
    static float CalculateExtraBonusForMinigameCollector() { return 0.0f; }

    static float _CalculateFinalValueOfEquipment(float originalValue, int equipmentLevel, float equipPercent,
                                                 int mergeLevel, float mergePercent);
    static float _CalculatePriceBySeries(float basePrice, float diff, float diff_increase, int n);
    static float _CalculateTip(float totalPrice, float minPercentage, float maxPercentage);

private:
    static float _DrawValue();
};

} // namespace game
