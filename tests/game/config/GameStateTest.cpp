/*
 * Checks the game state shared during one engine's run, the debug switch beside it and the lookup
 * of the obstacle layer. Code reaches the state through GameState::Current(), and a new engine
 * starts it afresh, so a test may change it freely. The layer tests rely on the same lifetime,
 * because a mask once found is kept for the rest of the run.
 */
#include "game/config/GameState.h"
#include "game/config/Define.h"
#include "game/config/TagName.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using game::GameState;
using game::TagName;

using GameStateTest = testsupport::EngineTest;

TEST_F(GameStateTest, LevelAccuracyKeepsOneTruncatedDecimalWithinZeroToOne) {
    struct Case {
        float set;
        float stored;
    };
    // Values are limited to 0 to 1 and then cut, not rounded, so 0.99 gives 0.9. As a float 0.7
    // lies slightly below 0.7, and a careless cut would make it 0.6. NAN fails every comparison,
    // so an ordinary range check alone would not turn it into 0.
    const Case cases[] = {{1.5f, 1.0f},  {-0.2f, 0.0f}, {0.99f, 0.9f},
                          {0.87f, 0.8f}, {0.7f, 0.7f},  {NAN, 0.0f}};
    GameState& state = GameState::Current();
    for (const Case& c : cases) {
        state.SetLevelAccuracy(c.set);
        EXPECT_FLOAT_EQ(state.LevelAccuracy(), c.stored) << "set " << c.set;
    }
}

TEST_F(GameStateTest, ClearForLevelResetsLevelValuesButKeepsStateModeAndReason) {
    GameState& state = GameState::Current();
    state.SetGameState(GameState::State::Playing);
    state.PlayTimeInLevel = 12.0f;
    state.CollectedCoinMultiplier = 3.0f;
    state.CollectedCoinADMultiplier = 2.0f;
    state.SetCollectedOriginalCoins(40.0f);
    state.SetLevelAccuracy(0.5f);
    state.CurrentVirtualLevelIndex = 4;
    state.FailReason = "TIME";
    state.GameMode = 201;
    state.GameResult.TotalBonusMoney = 9.0f;
    state.GameResult.ClearedWaveCount = 2;

    state.ClearForLevel();

    EXPECT_EQ(state.gameState(), GameState::State::Playing);
    EXPECT_EQ(state.PlayTimeInLevel, 0.0f);
    // Multipliers go back to 1 and not 0, since a factor of 0 would wipe out the coins of the next
    // level.
    EXPECT_EQ(state.CollectedCoinMultiplier, 1.0f);
    EXPECT_EQ(state.CollectedCoinADMultiplier, 1.0f);
    EXPECT_EQ(state.CollectedOriginalCoins(), 0.0f);
    EXPECT_EQ(state.LevelAccuracy(), 0.0f);
    EXPECT_EQ(state.CurrentVirtualLevelIndex, 0);
    EXPECT_EQ(state.GameResult.GetTotalBonusMoney(), 0.0f);
    EXPECT_EQ(state.GameResult.ClearedWaveCount, 0);
    EXPECT_EQ(state.FailReason, "TIME");
    EXPECT_EQ(state.GameMode, 201);
}

TEST_F(GameStateTest, CoinHelpersApplyMultipliersAndTheTruncatedAccuracyBonus) {
    GameState& state = GameState::Current();
    state.SetCollectedOriginalCoins(33.0f);
    state.CollectedCoinMultiplier = 2.0f;
    state.SetLevelAccuracy(0.55f); // stored as 0.5
    state.CollectedCoinADMultiplier = 3.0f;
    EXPECT_FLOAT_EQ(state._GetCoinsMultiplied(), 66.0f);
    EXPECT_FLOAT_EQ(state.GetAccuracyBonusRate(), 1.5f);
    // 33 coins times 2 is 66, and the stored accuracy of 0.5 adds half of that, 33. With the uncut
    // 0.55 the bonus would be 36.
    EXPECT_EQ(state.GetBonusCoinsByAccuracy(), 33);
    EXPECT_FLOAT_EQ(state.GetTotalCollectedCoins(false), 99.0f);
    // The advert multiplier counts only when asked for: 66 + 33 = 99, times 3 is 297.
    EXPECT_FLOAT_EQ(state.GetTotalCollectedCoins(true), 297.0f);
}

// A plain test without the fixture, because it builds its own engines. The inner scope ends the
// first before the second begins, so the two never exist together.
TEST(GameStatePerRun, EachEngineStartsFromTheInitialState) {
    {
        engine::Engine first(testsupport::EngineTest::defaultSettings());
        GameState::Current().SetGameState(GameState::State::GameOver);
        GameState::Current().FailReason = "X";
        game::Define::SetDebugMakeCreatives(true);
        EXPECT_TRUE(game::Define::DebugMakeCreatives());
    }
    engine::Engine second(testsupport::EngineTest::defaultSettings());
    EXPECT_EQ(GameState::Current().gameState(), GameState::State::None);
    EXPECT_EQ(GameState::Current().FailReason, "FAIL");
    // The first run did not touch the mode, so this checks the starting value itself.
    EXPECT_EQ(GameState::Current().GameMode, 101);
    EXPECT_FALSE(game::Define::DebugMakeCreatives());
}

namespace {
// The data folder names the obstacle layer; these tests place it themselves.
void unnameObstacleLayer(engine::Layers& layers) {
    // A negative index means that no layer has the name, and there is nothing to take away.
    if (const int index = layers.indexOf(TagName::LayerObstacle); index >= 0) layers.setName(index, "");
}
} // namespace

TEST_F(GameStateTest, ObstacleMaskIsLookedUpAgainWhileTheLayerIsMissing) {
    // Has to come before the first query; a mask found under the data folder's own number would be
    // cached and hide the layer set below.
    unnameObstacleLayer(engine().layers());
    // The 0 for a missing layer must not be cached, or naming layer 9 afterwards would have no
    // effect.
    EXPECT_EQ(TagName::GetLayerMaskForObstacle(), 0u);
    engine().layers().setName(9, TagName::LayerObstacle);
    EXPECT_EQ(TagName::GetLayerMaskForObstacle(), 1u << 9);
    engine().layers().setName(9, "Renamed");
    EXPECT_EQ(TagName::GetLayerMaskForObstacle(), 1u << 9) << "a found mask stays cached for the run";
}

TEST_F(GameStateTest, ObstacleLayerTestComparesWithTheNamedLayer) {
    unnameObstacleLayer(engine().layers());
    engine().layers().setName(12, TagName::LayerObstacle);
    EXPECT_TRUE(TagName::IsLayerObstacle(12));
    EXPECT_FALSE(TagName::IsLayerObstacle(0));
}
