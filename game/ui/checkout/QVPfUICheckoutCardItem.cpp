/*
 * Turns a configured key type into a visible keypad key and passes presses of the button on the
 * same object to a single handler. awake binds the button, start picks the look, and both read the
 * type and references from the field list.
 */
#include "game/ui/checkout/QVPfUICheckoutCardItem.h"

#include "engine/core/GameObject.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <string>

namespace game {

using KeyType = QVPfUICheckoutCardItem::QVPfUICheckoutCardItemButonType;

void QVPfUICheckoutCardItem::awake() {
    if (!_textDigit || !_imgBackground || !_iconForBack || !_spriteBackgroundDigit || !_spriteBackgroundBack)
        return;
    _button = engine::Ref<QVPfUISimpleButton>(getComponent<QVPfUISimpleButton>());
    if (!_button) return;
    _button->OnButtonClicked = [this](QVPfUISimpleButton* button) { _OnButtonClicked(button); };
}

void QVPfUICheckoutCardItem::start() {
    const bool isBack = _digitType == KeyType::Back;
    if (_imgBackground) _imgBackground->sprite = isBack ? _spriteBackgroundBack : _spriteBackgroundDigit;
    if (_textDigit) {
        // Dot and Back have negative values, so they are handled before the number conversion;
        // Digit7 prints "7".
        if (_digitType == KeyType::Dot)
            _textDigit->setText(".");
        else if (isBack)
            _textDigit->setText("");
        else
            _textDigit->setText(std::to_string(static_cast<int>(_digitType)));
    }
    if (_iconForBack) _iconForBack->gameObject().setActive(isBack);
}

void QVPfUICheckoutCardItem::_OnButtonClicked(QVPfUISimpleButton* button) {
    if (!OnDigitButtonClicked) return;
    // Calling a copy lets the handler replace or clear OnDigitButtonClicked while it runs.
    const auto handler = OnDigitButtonClicked;
    handler(_digitType, button);
}

} // namespace game
