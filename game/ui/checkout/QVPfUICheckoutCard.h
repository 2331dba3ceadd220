#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/checkout/QVPfUICheckoutCardItem.h"
#include "game/ui/checkout/QVPfUICheckoutMethodBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

namespace game {

class QVPfUIHandClick;

// The card keypad (pool 40202): the player keys in the amount, at most seven characters with the dot and
// two decimals, and the screen reports it rounded to cents. During the first card checkouts a hand points
// at the keys that spell the total, one after the other, and other keys are refused without a sound.
class QVPfUICheckoutCard : public QVPfUICheckoutMethodBase {
public:
    using KeyType = QVPfUICheckoutCardItem::QVPfUICheckoutCardItemButonType;

    // The longest entry that still takes a key: seven characters, the dot included.
    static constexpr std::size_t kMaxInputLength = 6;
    static constexpr std::size_t kMaxDecimalCount = 2;

    static void describe(engine::FieldList<QVPfUICheckoutCard>& fields) {
        using T = QVPfUICheckoutCard;
        fields.inherit<QVPfUICheckoutMethodBase>()
            .field("_pivot", &T::_pivot)
            .field("_textTitleTotal", &T::_textTitleTotal)
            .field("_textCurrentValue", &T::_textCurrentValue)
            .field("_cardButtons", &T::_cardButtons)
            .field("_btnConfirm", &T::_btnConfirm)
            .field("_btnReset", &T::_btnReset)
            .field("_durationShowUp", &T::_durationShowUp)
            .field("_maxDigitCount", &T::_maxDigitCount)
            .field("_maxDecimalPointCount", &T::_maxDecimalPointCount)
            .field("_offsetShow", &T::_offsetShow)
            .field("_durationMoveCashObject", &T::_durationMoveCashObject);
    }

    void StartCheckout(engine::Transform* posFromInWorld, engine::Transform* posToInWorld,
                       const glm::vec3& cashPositionHalfRange) override;
    void StopCheckout() override;
    void Cleanup() override;
    bool IsCheckoutTutorialStarted() const override;
    void StartCheckoutTutorial() override;
    void StopCheckoutTutorial() override;

    void _OnDigitButtonClicked(KeyType key, QVPfUISimpleButton* button);
    void _OnButtonReset(QVPfUISimpleButton* button);
    void _OnButtonConfirm(QVPfUISimpleButton* button);

    const std::string& CurrentInputString() const { return _currentInputString; }
    float CurrentCashAmountValue() const { return _currentCashAmountValue; }
    int CurrentTutorialStep() const { return _currentTutorialCheckoutButtonOrder; }
    const std::vector<KeyType>& TutorialOrder() const { return _tutorialCheckoutButtonOrder; }
    QVPfUIHandClick* HandClick() const { return _handClick.get(); }
    QVPfUICheckoutCardItem* _FindCardButtonOf(KeyType key) const;
    QVPfUISimpleButton* ButtonConfirm() const { return _btnConfirm.get(); }
    QVPfUISimpleButton* ButtonReset() const { return _btnReset.get(); }

    static int _ToDigit(KeyType key) { return static_cast<int>(key); }
    static KeyType _ToDigitType(int digit) { return static_cast<KeyType>(((digit % 10) + 10) % 10); }
    static bool _IsButtonTypeDigit(KeyType key) { return _ToDigit(key) >= 0 && _ToDigit(key) <= 9; }
    // The keys that spell an amount: its integer digits, then the dot and the cents without trailing
    // zeros; none for an amount without digits or below zero.
    static std::vector<KeyType> _CalculateTutorialCheckoutOrder(float total);

protected:
    void _MyAwake() override;
    void _KillTween() override;

private:
    std::size_t _InputLength() const;
    // False when the key was refused.
    bool _TryAppendDigit(int digit);
    bool _TrySetDot();
    bool _TryRemoveLast();
    void _ClearInput();
    void _RefreshCurrentAmoutValue();
    void _RefreshCurrentAmoutValue_Old();
    void _UpdateUICurrentValue();
    void _UpdateUITutorialHandClick();
    void _MoveTutorialStep(int step);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Text> _textTitleTotal;
    engine::Ref<engine::Text> _textCurrentValue;
    std::vector<engine::Ref<QVPfUICheckoutCardItem>> _cardButtons;
    engine::Ref<QVPfUISimpleButton> _btnConfirm;
    engine::Ref<QVPfUISimpleButton> _btnReset;
    float _durationShowUp = 0.75f;
    // Template values the keypad does not read: its limits are fixed.
    int _maxDigitCount = 0;
    int _maxDecimalPointCount = 0;
    glm::vec3 _offsetShow{0.0f};
    float _durationMoveCashObject = 0.0f;

    std::string _currentInputString;
    std::vector<int> _currentInputIntegerPart;
    bool _currentInputDot = false;
    std::vector<int> _currentInputDecimalPart;
    float _currentCashAmountValue = 0.0f;
    glm::vec3 _originalPivotLocalPosition{0.0f};
    std::map<KeyType, engine::Ref<QVPfUICheckoutCardItem>> _digitButtonCache;
    engine::Ref<QVPfUIHandClick> _handClick;
    std::vector<KeyType> _tutorialCheckoutButtonOrder;
    int _currentTutorialCheckoutButtonOrder = 0;
};

} // namespace game
