/*
 * Stores a tip amount and writes it to a text as a formatted price, doing without the text if none
 * is assigned.
 */
#include "game/ui/popup/QVPfUITipBoxContents.h"

#include "game/framework/util/AfxGlobal.h"

namespace game {

void QVPfUITipBoxContents::ShowDialog(float currentTip) {
    _currentTipAmount = currentTip;
    _UpdateUI();
}

void QVPfUITipBoxContents::_UpdateUI() {
    if (!_textTipAmount) return;
    _textTipAmount->setText("");
    _textTipAmount->setText(AfxGlobal::PriceToString(_currentTipAmount, false, true, true));
}

} // namespace game
