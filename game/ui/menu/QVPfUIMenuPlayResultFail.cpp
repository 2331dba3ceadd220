/*
 * Drives the level-failed screen. SetLevelNumber, SetResultInformation and SetController supply
 * the data, onEnable hides the retry button and starts a routine that reveals it, and a press
 * shows an interstitial and hands control to the ControllerGame. The counters start from the
 * balances held before the level and take the archived ones when _UpdateUIRetainedCoin runs.
 */
#include "game/ui/menu/QVPfUIMenuPlayResultFail.h"

#include "engine/text/TextFormat.h"
#include "game/archive/ArchiveItems.h"
#include "game/config/GameState.h"
#include "game/controller/ControllerGame.h"
#include "game/effect/fly/QVPfUIEffectCoinCollectedCircle.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/ui/menu/MenuSupport.h"

namespace game {

void QVPfUIMenuPlayResultFail::awake() {
    if (!_uiMoney || !_uiGem || !_btnRestart) return;
    _btnRestart->OnButtonClicked = [this](QVPfUISimpleButton* b) { _OnButtonRetry(b); };
}

void QVPfUIMenuPlayResultFail::start() {
    // Writes the level text even if SetLevelNumber was not called, using the number already held
    // by the field.
    _UpdateUITextLevel();
    if (_uiMoney) _uiMoney->ShowAddButton(false);
    if (_uiGem) _uiGem->ShowAddButton(false);
}

void QVPfUIMenuPlayResultFail::onEnable() {
    _remainedTimeForContinue = Define::TotalWaitingTimeForResumePlay;
    if (_btnRestart) {
        // Undoes the disabling done by _OnButtonRetry, so the button works again when the screen
        // is reused.
        _btnRestart->SetEnabled(true);
        _btnRestart->ShowObject(false, false);
    }
    // Routines left from an earlier showing are dropped before the reveal starts again.
    stopAllRoutines();
    startRoutine(_DelayShowResult());
}

engine::Routine QVPfUIMenuPlayResultFail::_DelayShowResult() {
    if (_btnRestart) _btnRestart->ShowObject(true, true);
    // The body waits for nothing; co_return is what makes it a coroutine that startRoutine can
    // take.
    co_return;
}

void QVPfUIMenuPlayResultFail::SetLevelNumber(int levelNumber) {
    _levelNumber = levelNumber;
    _UpdateUITextLevel();
}

void QVPfUIMenuPlayResultFail::_UpdateUITextLevel() {
    if (_txtLevel) _txtLevel->setText(AfxGlobal::LevelNumberToLevelText(_levelNumber));
}

void QVPfUIMenuPlayResultFail::SetController(ControllerGame* controller) {
    _controller = engine::Ref<ControllerGame>(controller);
}

void QVPfUIMenuPlayResultFail::SetResultInformation(int failedRealLevelIndex,
                                                    const GameStateResult& /*result*/, float previousMoney,
                                                    int previousGem, float /*totalBonus*/) {
    _failedRealLevelIndex = failedRealLevelIndex;
    _previouseMoney = previousMoney;
    if (_uiMoney) _uiMoney->SetMoney(previousMoney);
    if (_uiGem) _uiGem->SetMoney(static_cast<float>(previousGem));
}

void QVPfUIMenuPlayResultFail::_OnButtonRetry(QVPfUISimpleButton* /*btn*/) {
    menu::PlayButtonClick();
    menu::ShowInterstitial(GameState::Current().CurrentVirtualLevelIndex);
    // Disabled before the controller is called, so a second press cannot ask for another retry.
    if (_btnRestart) _btnRestart->SetEnabled(false);
    if (ControllerGame* controller = _controller.get()) controller->OnButtonRetry();
}

void QVPfUIMenuPlayResultFail::_OnButtonGotoMainMenu() {
    menu::PlayButtonClick();
    menu::ShowInterstitial(GameState::Current().CurrentVirtualLevelIndex);
    if (ControllerGame* controller = _controller.get()) controller->OnButtonMainMenu();
}

void QVPfUIMenuPlayResultFail::_UpdateUIRetainedCoin() {
    ArchiveItems* items = menu::Items();
    if (!items) return;
    if (_uiMoney) _uiMoney->SetMoney(items->GetMoney());
    if (_uiGem) _uiGem->SetMoney(static_cast<float>(items->GetGem()));
}

// Flies coins to the money counter, then refreshes both counters from the archive. The money
// argument goes to the flight alone and adds nothing to the balance.
engine::Routine QVPfUIMenuPlayResultFail::_CoroutineShowCoinCollectionEffect(float delay, float money) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    menu::PlayMoneyObtained();
    menu::HapticLight();
    ObjectPoolManager* pool = menu::Pool();
    auto* circle = pool && _uiMoney ? pool->PopupObject<QVPfUIEffectCoinCollectedCircle>(
                                          QVObjectPoolItemType::QVPfUIEffectCoinCollectedCircle, nullptr)
                                    : nullptr;
    if (circle) {
        circle->ShowEffect(true, _uiMoney->GetMoneyIconPosition(), true, 0, money, {});
        engine::Ref<QVObjectPoolItemBase> flight(circle);
        // A named awaiter: g++ 12 destroys a temporary in a co_await expression twice.
        engine::WaitUntil parked{[flight] { return menu::IsParked(flight); }};
        // Holds the refresh back until the flight is parked, so the counter does not jump ahead of
        // the coins.
        co_await parked;
    }
    _UpdateUIRetainedCoin();
    co_await engine::WaitForSeconds{0.3f};
}

std::string QVPfUIMenuPlayResultFail::_AccuracyPercentToString(float accuracy) {
    // Takes a fraction, not a percentage: 0.875 becomes 87.5%.
    return engine::formatText(engine::DecimalMode::Point, "{0:0.#}%", {accuracy * 100.0f});
}

} // namespace game
