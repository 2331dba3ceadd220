#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace game {

// The result of the last finished level.
class GameStateResult {
public:
    float TotalBonusMoney = 0.0f;
    int TotalWaveCount = 0;
    int ClearedWaveCount = 0;

    void Cleanup();
    float GetTotalBonusMoney() const { return TotalBonusMoney; }
    float GetTotalBonusGem() const { return 0.0f; }
};

// The run state of the play scene: what phase the game is in, play time and level indices. Never saved;
// one lives in each engine run and starts at its initial values with every new run.
class GameState {
public:
    enum class State : std::int32_t {
        None = 0,
        Prepare = 1,
        BeforePlaying = 2,
        Playing = 3,
        Pause = 4,
        Revive = 5,
        GameOver = 6,
        PassLevel = 7,
    };

    // The run's state (held in the current engine's store).
    static GameState& Current();

    State gameState() const { return _gameState; }
    void SetGameState(State state) { _gameState = state; }

    bool RewardVideoOnShowing = false;
    // Seconds played in the current level, counted while the state is Playing.
    float PlayTimeInLevel = 0.0f;
    float CurrentRewardCoins = 0.0f;

    float CollectedOriginalCoins() const { return _collectedOriginalCoins; }
    void SetCollectedOriginalCoins(float coins) { _collectedOriginalCoins = coins; }
    float CollectedCoinMultiplier = 1.0f;
    float CollectedCoinADMultiplier = 1.0f;
    int CollectedCellCount = 0;

    // Kept with one decimal, truncated, within 0..1 (0.87 is stored as 0.8).
    float LevelAccuracy() const { return _levelAccuracy; }
    void SetLevelAccuracy(float accuracy);

    std::string FailReason = "FAIL";
    int FailTask = 0;
    int CurrentVirtualLevelIndex = 0;
    int CurrentRealLevelIndex = 0;
    // A game mode number (the level data's mode); 101 is the normal mode. Kept as its number because the
    // mode enumeration lives in the data layer above this one.
    std::int32_t GameMode = 101;

    bool IsGamePlaying() const { return _isGamePlaying; }
    void SetIsGamePlaying(bool playing) { _isGamePlaying = playing; }

    GameStateResult GameResult;
    std::string NextSceneToLoad;
    // The order app's cart while its store page is enabled.
    engine::Ref<engine::Component> TempOrderAppCartRef;
    // The object type number the order-app tutorial points to; 0 is none.
    std::int32_t TempTutorial_OrderApp_IngredientToOrder = 0;

    // Resets the per-level values; the state, the game mode and the fail reason stay.
    void ClearForLevel();
    void ClearForGame();

    // Coin rules of the level game.
    float _GetCoinsMultiplied() const;
    float GetAccuracyBonusRate() const;
    int GetBonusCoinsByAccuracy() const;
    float GetTotalCollectedCoins(bool applyAD) const;

private:
    State _gameState = State::None;
    float _collectedOriginalCoins = 0.0f;
    float _levelAccuracy = 0.0f;
    bool _isGamePlaying = false;
};

} // namespace game
