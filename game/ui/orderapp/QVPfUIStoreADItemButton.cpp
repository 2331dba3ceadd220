/*
 * Turns a press on a reward button into a callback carrying the button itself, and prints the
 * fixed amount for the two bank rewards once at start.
 */
#include "game/ui/orderapp/QVPfUIStoreADItemButton.h"

#include "engine/text/TextFormat.h"
#include "game/config/Define.h"

namespace game {

void QVPfUIStoreADItemButton::awake() {
    // Without a reward type, or with a part missing, the button is left unwired.
    if (_rewardType == QVRewardADType::None || !_textTitle || !_textFreeAmount || !_btnAD) return;
    _btnAD->OnButtonClicked =
        boundArgs<QVPfUISimpleButton*>(QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) {
            if (OnButtonClicked) OnButtonClicked(this);
        }));
}

void QVPfUIStoreADItemButton::start() {
    if (!_textFreeAmount) return;
    const engine::DecimalMode mode = engine::DecimalMode::Locale;
    // Other reward types leave the text as it is.
    if (_rewardType == QVRewardADType::FreeEnergyInBank)
        _textFreeAmount->setText(engine::formatText(mode, "+{0}", {Define::RV_FreeEnergyInBank}));
    else if (_rewardType == QVRewardADType::FreeMoneyInBank)
        _textFreeAmount->setText(engine::formatText(mode, "+{0}", {Define::RV_FreeCashInBank}));
}

} // namespace game
