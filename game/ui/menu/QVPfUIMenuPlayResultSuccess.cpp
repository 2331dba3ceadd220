/*
 * Runs the level-cleared screen from reveal to the next level. SetResultInformation stores the
 * bonus, onEnable resets the layout and, after a short wait, _ShowResult starts the wheel and
 * brings in the buttons. From there one path freezes the wheel, plays a rewarded video and saves
 * the extra money, and the other shows an interstitial and claims the plain bonus. Both paths play
 * the collection effect when there is something to collect and finish in _CoroutineButtonNext.
 * Buttons are disabled at the start of either path and enabled again if the video is not
 * completed.
 */
#include "game/ui/menu/QVPfUIMenuPlayResultSuccess.h"

#include "engine/text/TextFormat.h"
#include "game/archive/ArchiveItems.h"
#include "game/config/Define.h"
#include "game/controller/ControllerGame.h"
#include "game/effect/fly/QVPfUIEffectCoinCollectedCircle.h"
#include "game/effect/fly/QVPfUIEffectGemCollected.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/ui/menu/MenuSupport.h"

namespace game {

using QVRewardADType = QVRewardElement::QVRewardADType;

namespace {

constexpr float kDelayShowResult = 0.5f;
// Counted from _ShowResult, so the continue button comes about 2.5 seconds after the screen is
// enabled, well behind the video button.
constexpr float kDelayShowContinue = 2.0f;
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

void QVPfUIMenuPlayResultSuccess::awake() {
    if (!_uiMoney || !_uiGem || !_textCollectedMoney || !_rootUsingRV || !_rootNotUsingRV ||
        !_btnClaimWithADInRV || !_btnContinueInRV || !_btnContinueInNoRV || !_parentChooseMultiplier ||
        !_chooseMultiplier)
        return;
    _chooseMultiplier->OnMultiplierChanged = [this](float m) { _OnChooseMultiplierChanged(m); };
    // Without this label the wheel callback stays connected, but the three buttons get no
    // handlers.
    if (!_textCollectingMoneyWithAD) return;
    _btnClaimWithADInRV->OnButtonClicked = [this](QVPfUISimpleButton* b) { _OnButtonClaimWithAD(b); };
    _btnContinueInRV->OnButtonClicked = [this](QVPfUISimpleButton* b) { _OnButtonClaim(b); };
    _btnContinueInNoRV->OnButtonClicked = [this](QVPfUISimpleButton* b) { _OnButtonClaim(b); };
}

void QVPfUIMenuPlayResultSuccess::start() {
    if (_uiMoney) _uiMoney->ShowAddButton(false);
    if (_uiGem) _uiGem->ShowAddButton(false);
}

void QVPfUIMenuPlayResultSuccess::onEnable() {
    // The layout with the video button is always the one used.
    if (_rootUsingRV) _rootUsingRV->gameObject().setActive(true);
    if (_rootNotUsingRV) _rootNotUsingRV->gameObject().setActive(false);
    // The collected amount is written here and not in SetResultInformation, so the result has to
    // be set before the screen is enabled for its amount to appear.
    if (_gameResult && _textCollectedMoney)
        _textCollectedMoney->setText(AfxGlobal::MoneyToString(_gameResult->TotalBonusMoney));
    _EnableButtons(true);
    // The buttons start hidden without an effect, which lets _ShowResult reveal them with one.
    for (QVPfUISimpleButton* button :
         {_btnClaimWithADInRV.get(), _btnContinueInRV.get(), _btnContinueInNoRV.get()})
        if (button) button->ShowObject(false, false);
    if (_parentChooseMultiplier) _parentChooseMultiplier->gameObject().setActive(false);
    if (_chooseMultiplier) _chooseMultiplier->ShowObject(false, false);
    // A routine left from an earlier showing could otherwise reveal the buttons early or move on
    // to the next level.
    stopAllRoutines();
    startRoutine(_DelayShowResult());
}

void QVPfUIMenuPlayResultSuccess::SetLevelNumber(int levelNumber) {
    _levelNumber = levelNumber;
    if (_textLevel) _textLevel->setText(AfxGlobal::LevelNumberToLevelText(levelNumber));
}

void QVPfUIMenuPlayResultSuccess::SetController(ControllerGame* controller) {
    _controller = engine::Ref<ControllerGame>(controller);
}

void QVPfUIMenuPlayResultSuccess::SetResultInformation(int clearedRealLevelIndex,
                                                       const GameStateResult& result, float previousMoney,
                                                       int previousGem) {
    _clearedRealLevelIndex = clearedRealLevelIndex;
    // Keeps a copy, because onEnable reads the result after this call has returned.
    _gameResult = result;
    _gemBonus = result.GetTotalBonusGem();
    _totalBonus = result.TotalBonusMoney;
    _previouseMoney = previousMoney;
    _previouseGem = static_cast<float>(previousGem);
    // The counters start at the balances from before the level; the collection effect later raises
    // them to the archived values.
    if (_uiMoney) _uiMoney->SetMoney(previousMoney);
    if (_uiGem) _uiGem->SetMoney(_previouseGem);
}

// Switches the three buttons together, so that pressing one also blocks the others while a claim
// is running.
void QVPfUIMenuPlayResultSuccess::_EnableButtons(bool enabled) {
    for (QVPfUISimpleButton* button :
         {_btnClaimWithADInRV.get(), _btnContinueInRV.get(), _btnContinueInNoRV.get()})
        if (button) button->SetEnabled(enabled);
}

engine::Routine QVPfUIMenuPlayResultSuccess::_DelayShowResult() {
    co_await engine::WaitForSeconds{kDelayShowResult};
    _ShowResult();
}

void QVPfUIMenuPlayResultSuccess::_ShowResult() {
    // The holder was switched off in onEnable and is active again before the wheel is shown and
    // started.
    if (_parentChooseMultiplier) _parentChooseMultiplier->gameObject().setActive(true);
    if (QVPfUIChooseMultiplierBase* wheel = _chooseMultiplier.get()) {
        wheel->ShowObject(true, true);
        wheel->StartSpin();
    }
    if (_btnClaimWithADInRV) _btnClaimWithADInRV->ShowObject(true, true);
    if (_btnContinueInRV) _btnContinueInRV->ShowObject(kDelayShowContinue, true, true);
    _EnableButtons(true);
}

void QVPfUIMenuPlayResultSuccess::_OnChooseMultiplierChanged(float multiplier) {
    if (_textCollectingMoneyWithAD)
        _textCollectingMoneyWithAD->setText(
            AfxGlobal::MoneyToString(static_cast<float>(static_cast<int>(_totalBonus * multiplier))));
}

void QVPfUIMenuPlayResultSuccess::_OnButtonNextWithAD() {
    _EnableButtons(false);
    // The snapshot is taken before the video opens, so the factor under the picker at the press is
    // the one paid out. Without a wheel the factor is 1, which adds nothing.
    const float multiplier = _chooseMultiplier ? _chooseMultiplier->TakeSnapShot() : 1.0f;
    _ShowRewardAD(QVRewardADType::IncomeMultiplyFromLevelClear, std::any(multiplier));
}

void QVPfUIMenuPlayResultSuccess::_OnButtonClaim(QVPfUISimpleButton* /*btn*/) {
    _EnableButtons(false);
    menu::PlayButtonClick();
    // Called to stop the picker; the returned factor is dropped, as a plain claim pays the bonus
    // unmultiplied.
    if (_chooseMultiplier) _chooseMultiplier->TakeSnapShot();
    menu::ShowInterstitial(GameState::Current().CurrentVirtualLevelIndex);
    startRoutine(_CoroutineButtonClaim());
}

void QVPfUIMenuPlayResultSuccess::_ShowRewardAD(QVRewardADType adType, std::any rewardValue) {
    // A ticket counts as a completed video whose success flag is never read.
    menu::ShowRewardADOrTicket(*this, adType, std::move(rewardValue), false,
                               [this](bool success, bool complete, QVRewardADType type, std::any value) {
                                   _OnRewardVideoComplete(success, complete, type, std::move(value));
                               });
}

void QVPfUIMenuPlayResultSuccess::_OnRewardVideoComplete(bool /*bSuccess*/, bool bComplete,
                                                         QVRewardADType /*adType*/, std::any rewardValue) {
    // The value is read here before it is moved into the routine on the next line; swapping the
    // two would read an emptied value. A video that was not completed resets the shared multiplier
    // to 1.
    GameState::Current().CollectedCoinADMultiplier = bComplete ? menu::RewardFloat(rewardValue, 1.0f) : 1.0f;
    startRoutine(_CoroutineOnRewardVideoClosed(bComplete, std::move(rewardValue)));
}

engine::Routine QVPfUIMenuPlayResultSuccess::_CoroutineOnRewardVideoClosed(bool bComplete,
                                                                           std::any rewardValue) {
    if (!bComplete) {
        menu::ShowToast(Define::TextMsgFailedToShowVideoAD, kRed);
        _EnableButtons(true);
        // TakeSnapShot stopped the wheel, so it has to be released for another try. ResumeSpin
        // clears the pause without resetting the elapsed time, as StartSpin would.
        if (_chooseMultiplier) _chooseMultiplier->ResumeSpin();
        co_return;
    }
    const float total = menu::RewardFloat(rewardValue, 1.0f) * _totalBonus;
    // Just the part above the plain bonus is added to the archive here: a bonus of 120 at factor
    // 2.5 makes a total of 300 and adds 180. A factor of 1 leaves nothing to add and skips the
    // save.
    const float extra = total - _totalBonus;
    if (extra > 0.0f)
        if (ArchiveItems* items = menu::Items()) {
            items->SetMoney(items->GetMoney() + extra);
            // Saved before the effect starts, so leaving the screen during the flight does not
            // lose the money.
            items->Save();
        }
    // Awaiting the inner routine keeps the next level from loading until the coins have landed.
    // The flight carries the total without its fraction, matching the preview, and a gem amount of
    // 0 skips the gem flight.
    co_await startRoutine(
        _CoroutineShowCoinCollectionEffect(1.0f, static_cast<float>(static_cast<int>(total)), 0.0f));
    startRoutine(_CoroutineButtonNext());
}

engine::Routine QVPfUIMenuPlayResultSuccess::_CoroutineButtonClaim() {
    // A bonus of zero goes straight on, without effect or pause. This path writes nothing to the
    // archive; it just displays what is there.
    if (_totalBonus > 0.0f) {
        co_await startRoutine(_CoroutineShowCoinCollectionEffect(0.5f, _totalBonus, _gemBonus));
        co_await engine::WaitForSeconds{0.5f};
    }
    _OnButtonNext();
}

void QVPfUIMenuPlayResultSuccess::_OnButtonNext() {
    _EnableButtons(false);
    startRoutine(_CoroutineButtonNext());
}

// The shared last step of both claim paths. Without a controller it ends without doing anything.
engine::Routine QVPfUIMenuPlayResultSuccess::_CoroutineButtonNext() {
    if (ControllerGame* controller = _controller.get()) controller->GoToNextLevel();
    co_return;
}

void QVPfUIMenuPlayResultSuccess::_OnButtonShowADAndCollect(QVPfUISimpleButton* /*btn*/) {
    menu::PlayButtonClick();
    Managers* holder = Managers::Instance();
    if (!holder || !holder->AD() || !holder->AD()->IsRewardLoaded())
        menu::ShowToast(Define::TextMsgFailedToLoadVideoAD, kRed);
    _EnableButtons(false);
}

// Plays the coin flight and then the gem flight, each followed by a refresh of its counter. An
// amount of zero, a missing pool or a missing counter skips that flight, while the sound, the
// haptic and the closing pause still happen.
engine::Routine QVPfUIMenuPlayResultSuccess::_CoroutineShowCoinCollectionEffect(float delay, float money,
                                                                                float gem) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    menu::PlayMoneyObtained();
    menu::HapticLight();
    ObjectPoolManager* pool = menu::Pool();
    // The counters are brought up to the saved values once their flight is back in the pool: the flights
    // are given no completion of their own (see menu::IsParked).
    if (money > 0.0f && pool && _uiMoney) {
        auto* circle = pool->PopupObject<QVPfUIEffectCoinCollectedCircle>(
            QVObjectPoolItemType::QVPfUIEffectCoinCollectedCircle, nullptr);
        if (circle) {
            circle->ShowEffect(true, _uiMoney->GetMoneyIconPosition(), true, 0, money, {});
            engine::Ref<QVObjectPoolItemBase> flight(circle);
            // When gems follow, the coins get a head start of 0.75 seconds instead of being waited
            // for, so the two flights can overlap.
            if (gem > 0.0f) {
                co_await engine::WaitForSeconds{0.75f};
            } else {
                // A named awaiter: g++ 12 destroys a temporary in a co_await expression twice.
                engine::WaitUntil parked{[flight] { return menu::IsParked(flight); }};
                co_await parked;
            }
            // The archive and the counter are looked up again, since either may have gone during
            // the wait.
            if (ArchiveItems* items = menu::Items(); items && _uiMoney) _uiMoney->SetMoney(items->GetMoney());
        }
    }
    if (gem > 0.0f && pool && _uiGem) {
        auto* gems = pool->PopupObject<QVPfUIEffectGemCollected>(
            QVObjectPoolItemType::QVPfUIEffectGemCollected, nullptr);
        if (gems) {
            gems->ShowEffect(true, _uiGem->GetMoneyIconPosition(), true, gem, {});
            engine::Ref<QVObjectPoolItemBase> flight(gems);
            engine::WaitUntil parked{[flight] { return menu::IsParked(flight); }};
            // The gem flight comes last, so it is waited for in full before the counter is
            // refreshed.
            co_await parked;
            if (ArchiveItems* items = menu::Items(); items && _uiGem)
                _uiGem->SetMoney(static_cast<float>(items->GetGem()));
        }
    }
    co_await engine::WaitForSeconds{0.3f};
}

std::string QVPfUIMenuPlayResultSuccess::_AccuracyPercentToString(float accuracy) {
    // Expects a fraction and shows at most one decimal: 0.875 becomes 87.5% and 0.5 becomes 50%.
    return engine::formatText(engine::DecimalMode::Point, "{0:0.#}%", {accuracy * 100.0f});
}

std::string QVPfUIMenuPlayResultSuccess::_ToPercentageText(float percentage) {
    // Also takes a fraction, despite the parameter name, but keeps two fixed decimals: 0.875
    // becomes 87.50%.
    return engine::formatText(engine::DecimalMode::Point, "{0:0.00}%", {percentage * 100.0f});
}

} // namespace game
