/*
 * Computes rewards, prices, tips and times with plain formulas, where inputs below the useful
 * range give a fixed result instead of an error. A table tip is a rounded share of the price
 * raised to at least 1, so a price of 4 gives 1 and not 0.80; the cashier and delivery tips build
 * on the same rule. The random source is the one piece of state, and the number and order of draws
 * must stay put for repeatable results.
 */
#include "game/config/AfxNumberBalancing.h"

#include "game/framework/base/PerRun.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/AfxGlobal.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct BalancingRandomSource {
    AfxNumberBalancing::RandomValueSource source;
};

AfxNumberBalancing::RandomValueSource& randomSource() {
    return PerRun<BalancingRandomSource>().source;
}

constexpr float kTipShare = 0.2f;

} // namespace

void AfxNumberBalancing::SetRandomValueSource(RandomValueSource source) {
    // An empty function is accepted and brings back the fallbacks in _DrawValue.
    randomSource() = std::move(source);
}

float AfxNumberBalancing::_DrawValue() {
    const auto& source = randomSource();
    // Clamped so that a source straying outside 0 to 1 cannot push a tip past its percentage
    // range.
    if (source) return std::clamp(source(), 0.0f, 1.0f);
    // The shared random source, like every other draw of the game.
    if (engine::Engine::tryCurrent()) return RandomGenerator::Instance().value();
    return 0.0f;
}

float AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(int levelToUpgrade) {
    if (levelToUpgrade <= 1) return 0.0f;
    // Level 2 costs 600 and each later level 100 more, so level 5 costs 900.
    return static_cast<float>((levelToUpgrade - 2) * 100 + 600);
}

float AfxNumberBalancing::_CalculateTip(float totalPrice, float minPercentage, float maxPercentage) {
    if (totalPrice <= 0.0f) return 0.0f;
    // Drawn even when both percentages are equal and v has no effect, so the random sequence
    // advances all the same.
    const float v = _DrawValue();
    return AfxGlobal::RoundMoney((minPercentage + (maxPercentage - minPercentage) * v) * totalPrice);
}

float AfxNumberBalancing::GetTipOnTable(float totalPrice) {
    return std::max(1.0f, _CalculateTip(totalPrice, kTipShare, kTipShare));
}

// Half the table tip, as it comes: the halved cent tip is not rounded again.
float AfxNumberBalancing::GetTipOnCashierDeak(float totalPrice) {
    return GetTipOnTable(totalPrice) * 0.5f;
}

float AfxNumberBalancing::GetDeliveryTipOf(float totalPrice) {
    if (totalPrice <= 0.0f) return 0.0f;
    const float tip = std::max(1.0f, _CalculateTip(totalPrice, kTipShare, kTipShare));
    // A second draw, taken after the one in _CalculateTip. A price of 50 gives a tip of 10, and a
    // draw of 0.5 makes it 11.
    const float factor = 1.0f + (1.2f - 1.0f) * _DrawValue();
    return AfxGlobal::RoundMoney(tip * factor);
}

float AfxNumberBalancing::CalculateDeliveryDuration(
    float totalDeliveryTime, const std::vector<QVInteractableType::QVType>* orderItems) {
    if (orderItems == nullptr || orderItems->size() < 2) return totalDeliveryTime;
    const float c = std::clamp(static_cast<float>(orderItems->size()) / 30.0f, 0.0f, 1.0f);
    // The time falls from 90% towards 40% as the order nears 30 items: 15 items give c = 0.5 and
    // 65% of the time.
    return totalDeliveryTime * (0.9f + c * (0.4f - 0.9f));
}

float AfxNumberBalancing::AllowableMaxChangeInCashPayment(float totalPrice, float submittedCash) {
    // This is 1.3 times the price, capped at 30: a price of 10 with 20 paid gives 10 + 13 = 23.
    const float tolerance = std::min(totalPrice * 0.3f + totalPrice, 30.0f);
    return AfxGlobal::RoundMoney((submittedCash - totalPrice) + tolerance);
}

float AfxNumberBalancing::RewardMoneyForStoreLevelUpgrade(int storeLevel) {
    if (storeLevel <= 2) return 50.0f;
    return static_cast<float>((storeLevel - 2) * 10 + 50);
}

float AfxNumberBalancing::GetBonusMultiplierForDifficulty(DescriptorElement::QVLevelDifficulty difficulty) {
    return DescriptorElement::IsLevelDifficult(difficulty) ? 3.0f : 1.0f;
}

float AfxNumberBalancing::_CalculatePriceBySeries(float basePrice, float diff, float diff_increase, int n) {
    const int terms = std::max(n, 1);
    const float a = static_cast<float>(terms - 1);
    // The step itself grows by diff_increase: base 10, diff 2 and increase 1 give 10, 12, 15 and
    // 19 for n = 1 to 4.
    return basePrice + a * diff - a * diff_increase + static_cast<float>(terms) * diff_increase * a * 0.5f;
}

float AfxNumberBalancing::GetBonusGemLevelClear(int virtualLevelIndex) {
    const float series = _CalculatePriceBySeries(2.0f, 0.1f, 0.0f, virtualLevelIndex + 1);
    // The fraction is dropped: index 15 gives a series value of 3.5 and a result of 3.
    return std::max(1.0f, std::trunc(series));
}

int AfxNumberBalancing::PriceOf(DescriptorElement::QVSpecialItemType item) {
    using S = DescriptorElement::QVSpecialItemType;
    switch (item) {
    case S::MoveVehicleByCrane:
        return 100;
    case S::EmptyValetSpace:
        return 150;
    case S::ShufflePassenger:
        return 100;
    default:
        return 0;
    }
}

int AfxNumberBalancing::UnlockLevelIndexOf(DescriptorElement::QVSpecialItemType item) {
    const auto n = static_cast<int>(item);
    // Values 101, 102 and 103 map to 9, 19 and 29, so renumbering the enum changes the results.
    return (n >= 101 && n <= 103) ? n * 10 - 1001 : 0;
}

float AfxNumberBalancing::_CalculateFinalValueOfEquipment(float originalValue, int equipmentLevel,
                                                          float equipPercent, int mergeLevel,
                                                          float mergePercent) {
    if (originalValue <= 0.0f || equipmentLevel <= 0 || mergeLevel <= 0) return 0.0f;
    float value = originalValue + originalValue * equipPercent * static_cast<float>(equipmentLevel - 1);
    // Equipment levels add linearly while merge levels compound: 100 at level 3 with 10% is 120,
    // and merge level 3 with 50% makes it 270.
    for (int level = 1; level < mergeLevel; ++level)
        value *= 1.0f + mergePercent;
    return value;
}

} // namespace game
