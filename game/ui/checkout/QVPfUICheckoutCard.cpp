/*
 * Turns key clicks into an amount, held as integer digits, a dot flag and decimal digits. An
 * accepted key changes these parts, from which the float value and the shown text are rebuilt
 * together before OnCheckoutChanged is reported; confirm reports the same value through
 * OnCheckoutComplete. _MyAwake has to run first, as it wires the buttons and records the rest
 * position for the slides. The tutorial adds a list of expected keys and a step index, which gate
 * the clicks and steer the pointing hand.
 */
#include "game/ui/checkout/QVPfUICheckoutCard.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/ui/tutorial/QVPfUIHandClick.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <charconv>

namespace game {

// Each check ends the setup on the spot. A null key or a second key with the same type leaves the
// earlier keys wired, but confirm, reset and the rest position untouched.
void QVPfUICheckoutCard::_MyAwake() {
    if (!_pivot || !_textTitleTotal || !_textCurrentValue || _cardButtons.empty()) return;
    for (const auto& key : _cardButtons) {
        if (!key || _digitButtonCache.count(key->DigitType())) return;
        // The callbacks hold a bare this, so the buttons must not fire after the screen is gone.
        key->OnDigitButtonClicked = [this](KeyType type, QVPfUISimpleButton* button) {
            _OnDigitButtonClicked(type, button);
        };
        _digitButtonCache[key->DigitType()] = key;
    }
    if (!_btnConfirm || !_btnReset) return;
    _btnConfirm->OnButtonClicked = [this](QVPfUISimpleButton* button) { _OnButtonConfirm(button); };
    _btnReset->OnButtonClicked = [this](QVPfUISimpleButton* button) { _OnButtonReset(button); };
    _UpdateUICurrentValue();
    // Layout may still move the pivot, so it is forced through before the position is recorded;
    // both slides use this value as their reference.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(*_pivot);
    _originalPivotLocalPosition = _pivot->transform().localPosition();
}

void QVPfUICheckoutCard::_KillTween() {
    if (_pivot) engine::TweenManager::of(engine()).killTweensOf(_pivot->transform());
}

// The positions are ignored, since the keypad lays no cash. The old entry is cleared and a slide
// still running is stopped before the new one starts, or both would move the pivot.
void QVPfUICheckoutCard::StartCheckout(engine::Transform*, engine::Transform*, const glm::vec3&) {
    _ClearInput();
    _KillTween();
    if (AudioManager* audio = _Audio()) audio->PlaySfxStartCardCheckout();
    if (_pivot) _SlideIn(_pivot->transform(), _originalPivotLocalPosition, _durationShowUp);
}

void QVPfUICheckoutCard::StopCheckout() {
    _KillTween();
    if (_pivot)
        _SlideOut(_pivot->transform(), _originalPivotLocalPosition, _durationShowUp);
    else
        DestroySelf(0.0f, 0.0f);
}

void QVPfUICheckoutCard::Cleanup() {
    QVPfUICheckoutMethodBase::Cleanup();
    _ClearInput();
    _KillTween();
}

QVPfUICheckoutCardItem* QVPfUICheckoutCard::_FindCardButtonOf(KeyType key) const {
    const auto found = _digitButtonCache.find(key);
    return found == _digitButtonCache.end() ? nullptr : found->second.get();
}

void QVPfUICheckoutCard::_OnDigitButtonClicked(KeyType key, QVPfUISimpleButton* button) {
    const bool tutorial = IsCheckoutTutorialStarted();
    // Back is let through at every step so that entered keys can be undone. Once all expected keys
    // are in, the step equals the list size and further keys are refused, leaving Back, reset and
    // confirm.
    if (tutorial && key != KeyType::Back && !_tutorialCheckoutButtonOrder.empty()) {
        const auto step = static_cast<std::size_t>(_currentTutorialCheckoutButtonOrder);
        if (step >= _tutorialCheckoutButtonOrder.size() || _tutorialCheckoutButtonOrder[step] != key) return;
    }
    // Sound and effect come before the limits are checked, so a key refused for length still
    // clicks, unlike one refused by the tutorial.
    if (AudioManager* audio = _Audio()) audio->PlaySfxCardButtonClick();
    if (button) button->StartButtonClickFX();

    if (key == KeyType::Back) {
        if (!_TryRemoveLast()) return;
        // Starting the tutorial does not clear earlier input, so Back can remove a digit at step
        // 0; the check keeps the index from going negative.
        if (tutorial && _currentTutorialCheckoutButtonOrder > 0)
            _MoveTutorialStep(_currentTutorialCheckoutButtonOrder - 1);
    } else {
        const bool accepted = _IsButtonTypeDigit(key) ? _TryAppendDigit(_ToDigit(key))
                              : key == KeyType::Dot   ? _TrySetDot()
                                                      : false;
        // A refused key changes nothing, so it neither reports nor advances the tutorial.
        if (!accepted) return;
        if (tutorial) _MoveTutorialStep(_currentTutorialCheckoutButtonOrder + 1);
    }
    _RefreshCurrentAmoutValue();
    _Report(OnCheckoutChanged, _currentCashAmountValue);
}

std::size_t QVPfUICheckoutCard::_InputLength() const {
    return _currentInputIntegerPart.size() + (_currentInputDot ? 1 : 0) + _currentInputDecimalPart.size();
}

bool QVPfUICheckoutCard::_TryAppendDigit(int digit) {
    // The test runs before the key is added, so six characters still accept a seventh: 1234.5
    // takes a 6 and becomes 1234.56, after which nothing more fits.
    if (_InputLength() > kMaxInputLength) return false;
    if (_currentInputDot) {
        if (_currentInputDecimalPart.size() >= kMaxDecimalCount) return false;
        _currentInputDecimalPart.push_back(digit);
        return true;
    }
    // A lone leading 0 is replaced by the next digit, never followed by a second 0.
    if (_currentInputIntegerPart.size() == 1 && _currentInputIntegerPart.front() == 0) {
        if (digit == 0) return false;
        _currentInputIntegerPart.front() = digit;
        return true;
    }
    _currentInputIntegerPart.push_back(digit);
    return true;
}

bool QVPfUICheckoutCard::_TrySetDot() {
    // A dot with no integer digits is allowed; it counts as one character, although the text shows
    // it as 0. with a zero in front.
    if (_InputLength() > kMaxInputLength || _currentInputDot) return false;
    _currentInputDot = true;
    return true;
}

// Removes in the reverse of reading order: 12.5 becomes 12. with its dot, then 12, then 1, then
// empty. On an empty entry it returns false.
bool QVPfUICheckoutCard::_TryRemoveLast() {
    if (!_currentInputDecimalPart.empty()) {
        _currentInputDecimalPart.pop_back();
        return true;
    }
    if (_currentInputDot) {
        _currentInputDot = false;
        return true;
    }
    if (!_currentInputIntegerPart.empty()) {
        _currentInputIntegerPart.pop_back();
        return true;
    }
    return false;
}

void QVPfUICheckoutCard::_ClearInput() {
    _currentInputIntegerPart.clear();
    _currentInputDot = false;
    _currentInputDecimalPart.clear();
    _RefreshCurrentAmoutValue();
}

void QVPfUICheckoutCard::_OnButtonReset(QVPfUISimpleButton*) {
    _ClearInput();
    // The hand goes back to the first key because the entry is empty again.
    if (IsCheckoutTutorialStarted()) _MoveTutorialStep(0);
    _Report(OnCheckoutChanged, 0.0f);
}

void QVPfUICheckoutCard::_OnButtonConfirm(QVPfUISimpleButton*) {
    _Report(OnCheckoutComplete, _currentCashAmountValue);
}

void QVPfUICheckoutCard::_RefreshCurrentAmoutValue() {
    // Summed digit by digit in single precision, then rounded to cents.
    float value = 0.0f;
    // For 12.5 the integer digits are read from the right, 2 times 1 plus 1 times 10, and the
    // decimal adds 5 times 0.1. Since 0.1 is inexact in binary, the rounding below removes the
    // drift.
    float weight = 1.0f;
    for (auto digit = _currentInputIntegerPart.rbegin(); digit != _currentInputIntegerPart.rend(); ++digit) {
        value += static_cast<float>(*digit) * weight;
        weight *= 10.0f;
    }
    weight = 0.1f;
    for (int digit : _currentInputDecimalPart) {
        value += static_cast<float>(digit) * weight;
        weight *= 0.1f;
    }
    _currentCashAmountValue = AfxGlobal::RoundMoney(value);

    std::string text;
    for (int digit : _currentInputIntegerPart)
        text += static_cast<char>('0' + digit);
    if (_currentInputDot) {
        if (_currentInputIntegerPart.empty()) text += '0';
        text += '.';
    }
    for (int digit : _currentInputDecimalPart)
        text += static_cast<char>('0' + digit);
    _currentInputString = text;
    _UpdateUICurrentValue();
}

void QVPfUICheckoutCard::_RefreshCurrentAmoutValue_Old() {
    float value = 0.0f;
    const char* begin = _currentInputString.data();
    const auto [end, error] = std::from_chars(begin, begin + _currentInputString.size(), value);
    if (error != std::errc() || end == begin) value = 0.0f;
    _currentCashAmountValue = value;
    _UpdateUICurrentValue();
}

void QVPfUICheckoutCard::_UpdateUICurrentValue() {
    // The stored string stays empty when nothing is keyed in; the 0 exists only on screen.
    if (_textCurrentValue)
        _textCurrentValue->setText(_currentInputString.empty() ? "0" : _currentInputString);
}

std::vector<QVPfUICheckoutCard::KeyType> QVPfUICheckoutCard::_CalculateTutorialCheckoutOrder(float total) {
    std::vector<int> integerPart;
    std::vector<int> fractionalPart;
    AfxGlobal::SpliteFloatToDigits(total, &integerPart, &fractionalPart, 100);
    std::vector<KeyType> order;
    // The casts rely on the key types 0 to 9 having the value of their digit. A total of 12.5
    // gives 1, 2, Dot, 5.
    for (int digit : integerPart)
        order.push_back(static_cast<KeyType>(digit));
    if (!fractionalPart.empty()) {
        order.push_back(KeyType::Dot);
        for (int digit : fractionalPart)
            order.push_back(static_cast<KeyType>(digit));
    }
    // One digit out of range voids the whole list, and an empty list keeps StartCheckoutTutorial
    // from starting.
    for (int digit : integerPart)
        if (digit < 0 || digit > 9) return {};
    for (int digit : fractionalPart)
        if (digit < 0 || digit > 9) return {};
    return order;
}

bool QVPfUICheckoutCard::IsCheckoutTutorialStarted() const {
    // The flag alone is not enough: if no hand could be popped, the keys stay ungated and a later
    // StartCheckoutTutorial tries again.
    return _tutorialCheckoutStarted && _handClick;
}

void QVPfUICheckoutCard::StartCheckoutTutorial() {
    if (IsCheckoutTutorialStarted()) return;
    // Computed once from the current total, so _totalPrice must be set before the tutorial starts.
    _tutorialCheckoutButtonOrder = _CalculateTutorialCheckoutOrder(_totalPrice);
    if (_tutorialCheckoutButtonOrder.empty()) return;
    _currentTutorialCheckoutButtonOrder = 0;
    _tutorialCheckoutStarted = true;
    if (_handClick || !_pivot || !Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return;
    _handClick =
        engine::Ref<QVPfUIHandClick>(Managers::Instance()->ObjectPool()->PopupObject<QVPfUIHandClick>(
            QVObjectPoolItemType::QVPfUIHandClick, &_pivot->transform()));
    if (!_handClick) return;
    // The identity rotation, w first, sets the hand straight relative to the pivot.
    _handClick->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _UpdateUITutorialHandClick();
}

void QVPfUICheckoutCard::StopCheckoutTutorial() {
    _tutorialCheckoutStarted = false;
    if (!_handClick) return;
    QVPfUIHandClick* hand = _handClick.get();
    // The reference is dropped before the hand is destroyed, so the screen no longer holds it
    // while DestroySelf runs.
    _handClick = engine::Ref<QVPfUIHandClick>();
    hand->DestroySelf();
}

void QVPfUICheckoutCard::_MoveTutorialStep(int step) {
    _currentTutorialCheckoutButtonOrder = step;
    _UpdateUITutorialHandClick();
}

void QVPfUICheckoutCard::_UpdateUITutorialHandClick() {
    if (!IsCheckoutTutorialStarted() || _tutorialCheckoutButtonOrder.empty()) return;
    const auto step = static_cast<std::size_t>(_currentTutorialCheckoutButtonOrder);
    // A step equal to the list size means the total is spelled out, and the hand moves on to
    // confirm. With four keys, steps 0 to 3 point at keys and step 4 at confirm.
    if (step < _tutorialCheckoutButtonOrder.size()) {
        if (QVPfUICheckoutCardItem* key = _FindCardButtonOf(_tutorialCheckoutButtonOrder[step]))
            _handClick->StartHandClick(&key->transform());
    } else if (_btnConfirm) {
        _handClick->StartHandClick(_btnConfirm->GetCenterPoint());
    }
}

} // namespace game
