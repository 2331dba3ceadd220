/*
 * Declares the level-cleared screen, which the level flow fills through
 * IQVPfUIMenuPlayResultSuccess. Result data is stored by setters, and the button handlers pass it
 * on to private routines that wait for videos and flights before going to the next level. The
 * wheel is linked in two directions: it reports factors through a callback while spinning, and the
 * screen stops, reads or resumes it around a claim.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/GameState.h"
#include "game/controller/LevelShellServices.h"
#include "game/framework/ads/QVRewardElement.h"
#include "game/ui/menu/QVPfUIChooseMultiplierBase.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <any>
#include <optional>
#include <string>

namespace game {

// Declared without its header because this class holds and passes only references and pointers to
// it.
class ControllerGame;

// The level-cleared screen: the money earned, a multiplier wheel and a claim that multiplies the money by the
// factor under the picker after a rewarded video, or a plain continue. Both fly coins and go to the next
// level.
class QVPfUIMenuPlayResultSuccess : public engine::Component, public IQVPfUIMenuPlayResultSuccess {
public:
    static void describe(engine::FieldList<QVPfUIMenuPlayResultSuccess>& fields) {
        using T = QVPfUIMenuPlayResultSuccess;
        fields.field("_uiMoney", &T::_uiMoney)
            .field("_uiGem", &T::_uiGem)
            .field("_textLevel", &T::_textLevel)
            .field("_textTargetGoal", &T::_textTargetGoal)
            .field("_textCollectedMoney", &T::_textCollectedMoney)
            .field("_rootUsingRV", &T::_rootUsingRV)
            .field("_rootNotUsingRV", &T::_rootNotUsingRV)
            .field("_btnClaimWithADInRV", &T::_btnClaimWithADInRV)
            .field("_btnContinueInRV", &T::_btnContinueInRV)
            .field("_btnContinueInNoRV", &T::_btnContinueInNoRV)
            .field("_parentChooseMultiplier", &T::_parentChooseMultiplier)
            .field("_chooseMultiplier", &T::_chooseMultiplier)
            .field("_textCollectingMoneyWithAD", &T::_textCollectingMoneyWithAD)
            .field("_levelNumber", &T::_levelNumber);
    }

    void awake() override;
    void start() override;
    void onEnable() override;

    int levelNumber() const { return _levelNumber; }
    void SetLevelNumber(int levelNumber) override;
    void SetController(ControllerGame* controller) override;
    void SetResultInformation(int clearedRealLevelIndex, const GameStateResult& result, float previousMoney,
                              int previousGem) override;

    float TotalBonus() const { return _totalBonus; }
    QVPfUIChooseMultiplierBase* ChooseMultiplier() const { return _chooseMultiplier.get(); }

    void _OnChooseMultiplierChanged(float multiplier);
    // Adapts the button callback signature to _OnButtonNextWithAD, which needs no button.
    void _OnButtonClaimWithAD(QVPfUISimpleButton* /*btn*/) { _OnButtonNextWithAD(); }
    void _OnButtonNextWithAD();
    void _OnButtonClaim(QVPfUISimpleButton* btn);
    void _OnButtonNext();
    void _OnButtonShowADAndCollect(QVPfUISimpleButton* btn);
    // Decides by bComplete alone; bSuccess and adType are ignored. The value is expected to hold
    // the factor as a float, with 1 as the fallback.
    void _OnRewardVideoComplete(bool bSuccess, bool bComplete, QVRewardElement::QVRewardADType adType,
                                std::any rewardValue);
    static std::string _AccuracyPercentToString(float accuracy);
    static std::string _ToPercentageText(float percentage);
    void _Initialize() {}

private:
    void _ShowRewardAD(QVRewardElement::QVRewardADType adType, std::any rewardValue);
    void _EnableButtons(bool enabled);
    engine::Routine _DelayShowResult();
    void _ShowResult();
    engine::Routine _CoroutineButtonClaim();
    engine::Routine _CoroutineButtonNext();
    // Takes rewardValue by value, so the routine owns it after the video callback has returned.
    engine::Routine _CoroutineOnRewardVideoClosed(bool bComplete, std::any rewardValue);
    // The delay is in seconds; money and gem size the flights and do not change the saved
    // balances.
    engine::Routine _CoroutineShowCoinCollectionEffect(float delay, float money, float gem);

    engine::Ref<QVPfUIMoney> _uiMoney;
    engine::Ref<QVPfUIMoney> _uiGem;
    engine::Ref<engine::Text> _textLevel;
    engine::Ref<engine::Text> _textTargetGoal;
    engine::Ref<engine::Text> _textCollectedMoney;
    // Two alternative layouts; onEnable turns this one on and the other off.
    engine::Ref<engine::Transform> _rootUsingRV;
    engine::Ref<engine::Transform> _rootNotUsingRV;
    engine::Ref<QVPfUISimpleButton> _btnClaimWithADInRV;
    engine::Ref<QVPfUISimpleButton> _btnContinueInRV;
    engine::Ref<QVPfUISimpleButton> _btnContinueInNoRV;
    engine::Ref<engine::Transform> _parentChooseMultiplier;
    // Held as the base type, so another picker subclass can be used without changes here.
    engine::Ref<QVPfUIChooseMultiplierBase> _chooseMultiplier;
    engine::Ref<engine::Text> _textCollectingMoneyWithAD;
    int _clearedRealLevelIndex = 0;
    float _gemBonus = 0.0f;
    // The unmultiplied money bonus, the base for both the preview and the payout.
    float _totalBonus = 0.0f;
    // Balances from before the level, kept apart from the archive, which may already hold newer
    // ones.
    float _previouseMoney = 0.0f;
    float _previouseGem = 0.0f;
    // Empty until SetResultInformation runs, which tells a missing result from a bonus of zero.
    std::optional<GameStateResult> _gameResult;
    // Null until SetController runs; _CoroutineButtonNext tests it before asking for the next
    // level.
    engine::Ref<ControllerGame> _controller;
    int _levelNumber = 1;
};

} // namespace game
