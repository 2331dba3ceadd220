/*
 * Declares the level-failed screen as a component that the level flow reaches through
 * IQVPfUIMenuPlayResultFail. References to labels, counters and the button are listed in describe,
 * while the controller and the result arrive through setters. The code tests these references
 * before use, so a screen that lacks some of them still runs with less to show.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/config/Define.h"
#include "game/controller/LevelShellServices.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <string>

namespace game {

// A forward declaration is enough for the reference and pointer parameters here; the .cpp includes
// the full type to call it.
class ControllerGame;

// The level-failed screen: the level number and a retry button.
class QVPfUIMenuPlayResultFail : public engine::Component, public IQVPfUIMenuPlayResultFail {
public:
    static void describe(engine::FieldList<QVPfUIMenuPlayResultFail>& fields) {
        using T = QVPfUIMenuPlayResultFail;
        fields.field("_txtTitle", &T::_txtTitle)
            .field("_txtLevel", &T::_txtLevel)
            .field("_uiMoney", &T::_uiMoney)
            .field("_uiGem", &T::_uiGem)
            .field("_txtCollectedCoins", &T::_txtCollectedCoins)
            .field("_txtTargetGoal", &T::_txtTargetGoal)
            .field("_btnRestart", &T::_btnRestart)
            .field("_levelNumber", &T::_levelNumber);
    }

    void awake() override;
    void start() override;
    void onEnable() override;

    int levelNumber() const { return _levelNumber; }
    void SetLevelNumber(int levelNumber) override;
    // Without a title label this returns an empty string, and SetFailTitle drops its text.
    std::string FailTitle() const { return _txtTitle ? _txtTitle->text() : std::string(); }
    void SetFailTitle(const std::string& title) {
        if (_txtTitle) _txtTitle->setText(title);
    }
    void SetController(ControllerGame* controller) override;
    // Only the two previous balances reach the display; result and totalBonus are ignored.
    void SetResultInformation(int failedRealLevelIndex, const GameStateResult& result, float previousMoney,
                              int previousGem, float totalBonus) override;

    void _OnButtonRetry(QVPfUISimpleButton* btn);
    void _OnButtonGotoMainMenu();
    void _UpdateUIRetainedCoin();
    // The delay is in seconds, and zero or less skips the first wait.
    engine::Routine _CoroutineShowCoinCollectionEffect(float delay, float money);
    static std::string _AccuracyPercentToString(float accuracy);
    float PreviousMoney() const { return _previouseMoney; }
    // Never written: the fail screen keeps no gem count of its own.
    float PreviousGem() const { return _previouseGem; }

private:
    void _UpdateUITextLevel();
    engine::Routine _DelayShowResult();

    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::Text> _txtLevel;
    engine::Ref<QVPfUIMoney> _uiMoney;
    engine::Ref<QVPfUIMoney> _uiGem;
    engine::Ref<engine::Text> _txtCollectedCoins;
    engine::Ref<engine::Text> _txtTargetGoal;
    engine::Ref<QVPfUISimpleButton> _btnRestart;
    // Null until SetController runs, so handlers fetch and test it on each press.
    engine::Ref<ControllerGame> _controller;
    float _remainedTimeForContinue = Define::TotalWaitingTimeForResumePlay;
    int _failedRealLevelIndex = 0;
    // The balance from before the level; refreshing the counter later does not change it.
    float _previouseMoney = 0.0f;
    float _previouseGem = 0.0f;
    int _levelNumber = 1;
};

} // namespace game
