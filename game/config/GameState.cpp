/*
 * Holds the values of one run of the play scene and computes a level's coin payout from them.
 * Current hands out the single instance kept per engine run, so every caller reads and writes the
 * same object. The collected coins are multiplied first, an accuracy bonus in whole coins is added
 * next, and the ad multiplier applies last, to the sum.
 */
#include "game/config/GameState.h"

#include "game/framework/base/PerRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Truncation toward zero that saturates instead of overflowing (NaN gives 0).
int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // As a float the largest int rounds up to 2147483648, so the test must be >= to keep that
    // value out of the cast.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

void GameStateResult::Cleanup() {
    TotalBonusMoney = 0.0f;
    TotalWaveCount = 0;
    ClearedWaveCount = 0;
}

GameState& GameState::Current() {
    return PerRun<GameState>();
}

void GameState::SetLevelAccuracy(float accuracy) {
    // A NaN accuracy would truncate to garbage; it counts as no accuracy at all.
    const float clamped = std::isnan(accuracy) ? 0.0f : std::clamp(accuracy, 0.0f, 1.0f);
    _levelAccuracy = static_cast<float>(static_cast<int>(clamped * 10.0f)) / 10.0f;
}

void GameState::ClearForLevel() {
    CollectedCoinADMultiplier = 1.0f;
    CollectedCellCount = 0;
    PlayTimeInLevel = 0.0f;
    CurrentRewardCoins = 0.0f;
    _collectedOriginalCoins = 0.0f;
    CollectedCoinMultiplier = 1.0f;
    SetLevelAccuracy(0.0f);
    FailTask = 0;
    CurrentVirtualLevelIndex = 0;
    CurrentRealLevelIndex = 0;
    GameResult.Cleanup();
}

void GameState::ClearForGame() {
    PlayTimeInLevel = 0.0f;
    ClearForLevel();
}

float GameState::_GetCoinsMultiplied() const {
    return _collectedOriginalCoins * CollectedCoinMultiplier;
}

float GameState::GetAccuracyBonusRate() const {
    return _levelAccuracy + 1.0f;
}

int GameState::GetBonusCoinsByAccuracy() const {
    // With 101 multiplied coins and accuracy 0.5 the bonus is 50.5, cut to 50;
    // GetTotalCollectedCoins then gives 151, or 302 with an ad multiplier of 2.
    return TruncateToInt(_GetCoinsMultiplied() * (GetAccuracyBonusRate() - 1.0f));
}

float GameState::GetTotalCollectedCoins(bool applyAD) const {
    const float total = _GetCoinsMultiplied() + static_cast<float>(GetBonusCoinsByAccuracy());
    return applyAD ? total * CollectedCoinADMultiplier : total;
}

} // namespace game
