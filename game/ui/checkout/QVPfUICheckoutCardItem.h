/*
 * Declares a keypad key whose type and visuals come from field data, while its button is looked up
 * at run time. The owner sets one handler and receives the key type with every press that reaches
 * it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>

namespace game {

class QVPfUISimpleButton;

// One key of the card keypad: a digit, the dot or back. It draws its own look and reports its presses.
class QVPfUICheckoutCardItem : public engine::Component {
public:
    // Digit values equal the number they show, because start prints the value itself. Back and Dot
    // stay below zero so that they cannot collide with a digit.
    enum class QVPfUICheckoutCardItemButonType : int {
        Digit0 = 0,
        Digit1 = 1,
        Digit2 = 2,
        Digit3 = 3,
        Digit4 = 4,
        Digit5 = 5,
        Digit6 = 6,
        Digit7 = 7,
        Digit8 = 8,
        Digit9 = 9,
        Back = -1,
        Dot = -2,
    };

    static void describe(engine::FieldList<QVPfUICheckoutCardItem>& fields) {
        using T = QVPfUICheckoutCardItem;
        fields.field("_digitType", &T::_digitType)
            .field("_textDigit", &T::_textDigit)
            .field("_imgBackground", &T::_imgBackground)
            .field("_iconForBack", &T::_iconForBack)
            .field("_spriteBackgroundDigit", &T::_spriteBackgroundDigit)
            .field("_spriteBackgroundBack", &T::_spriteBackgroundBack);
    }

    // Holds one handler: assigning a new one replaces the old, and while it is empty presses are
    // dropped.
    std::function<void(QVPfUICheckoutCardItemButonType type, QVPfUISimpleButton* button)>
        OnDigitButtonClicked;

    QVPfUICheckoutCardItemButonType DigitType() const { return _digitType; }
    // Null until awake has found the button, and it stays null when a visual reference is missing.
    QVPfUISimpleButton* Button() const { return _button.get(); }
    virtual void Cleanup() {}

    void awake() override;
    void start() override;

private:
    void _OnButtonClicked(QVPfUISimpleButton* button);

    QVPfUICheckoutCardItemButonType _digitType = QVPfUICheckoutCardItemButonType::Digit0;
    engine::Ref<engine::Text> _textDigit;
    engine::Ref<engine::Image> _imgBackground;
    engine::Ref<engine::Image> _iconForBack;
    std::shared_ptr<const engine::Sprite> _spriteBackgroundDigit;
    std::shared_ptr<const engine::Sprite> _spriteBackgroundBack;
    // Not in the field list; awake fills it from the key's own object.
    engine::Ref<QVPfUISimpleButton> _button;
};

} // namespace game
