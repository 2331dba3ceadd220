#pragma once

#include "game/managers/VirtualLevels.h"

namespace game {

class ControllerGame;
class GameStateResult;

// What the play controller uses of the level-start menu and the two result screens of the level game.

// The level-start menu (`QVPfUIMenuMain`).
class IQVPfUIMenuMain {
public:
    virtual ~IQVPfUIMenuMain() = default;
    virtual void SetController(ControllerGame* controller) = 0;
    virtual void SetLevelMode(VirtualLevels::LevelType levelType) = 0;
};

// The success screen (`QVPfUIMenuPlayResultSuccess`).
class IQVPfUIMenuPlayResultSuccess {
public:
    virtual ~IQVPfUIMenuPlayResultSuccess() = default;
    virtual void SetController(ControllerGame* controller) = 0;
    virtual void SetLevelNumber(int levelNumber) = 0;
    virtual void SetResultInformation(int clearedRealLevelIndex, const GameStateResult& result,
                                      float previousMoney, int previousGem) = 0;
};

// The fail screen (`QVPfUIMenuPlayResultFail`).
class IQVPfUIMenuPlayResultFail {
public:
    virtual ~IQVPfUIMenuPlayResultFail() = default;
    virtual void SetController(ControllerGame* controller) = 0;
    virtual void SetLevelNumber(int levelNumber) = 0;
    virtual void SetResultInformation(int failedRealLevelIndex, const GameStateResult& result,
                                      float previousMoney, int previousGem, float totalBonus) = 0;
};

} // namespace game
