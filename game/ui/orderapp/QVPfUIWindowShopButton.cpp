/*
 * Wires a tile's press to its callback and prints what its shop item gives.
 */
#include "game/ui/orderapp/QVPfUIWindowShopButton.h"

#include "engine/text/TextFormat.h"

namespace game {

void QVPfUIWindowShopButton::awake() {
    if (_button)
        _button->OnButtonClicked =
            boundArgs<QVPfUISimpleButton*>(QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) {
                if (OnButtonClicked) OnButtonClicked(this);
            }));
    // Runs even for a tile without a button, so a derived tile's set-up does not depend on the
    // wiring.
    _MyAwake();
}

void QVPfUIWindowShopButton::start() {
    float money = 0.0f;
    int energy = 0;
    DescriptorElement::GetValueOfShopItem(ShopItemType, money, energy);
    const engine::DecimalMode mode = engine::DecimalMode::Locale;
    // An amount of 1500 reads +1,500 in a locale that groups digits with commas.
    if (_textMoneyAmount) _textMoneyAmount->setText(engine::formatText(mode, "+{0:#,###}", {money}));
    if (_textEnergyAmount) _textEnergyAmount->setText(engine::formatText(mode, "+{0:#,###}", {energy}));
}

} // namespace game
