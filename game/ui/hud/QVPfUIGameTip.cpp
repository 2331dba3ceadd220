/*
 * Keeps the pending tips in a map by kind and shows the first. Setting or removing a tip leads to
 * _UpdateCurrent, which picks the tip and has _Redraw set the pivot and the text.
 */
#include "game/ui/hud/QVPfUIGameTip.h"

#include "engine/core/GameObject.h"
#include "game/ui/hud/HudSupport.h"

namespace game {

std::string QVPfUIGameTip::MessageKeyOf(QVTipType type) {
    switch (type) {
    case QVTipType::OpenTheStore:
        return "TextOpenYourStore";
    case QVTipType::CloseStoreAndReview:
        return "MessageCloseCafeAndReview";
    case QVTipType::NoStock:
        return "MessageNoStockInCafe";
    default:
        return {};
    }
}

void QVPfUIGameTip::SetCurrentGameTipType(QVTipType type) {
    // Without a text the tip is not even recorded.
    if (!_textGameTip) return;
    _pendingTip[QVGameTipType::TipKindOf(type)] = type;
    _UpdateCurrent();
}

void QVPfUIGameTip::RemoveGameTip(QVTipType type) {
    // Removal goes by kind, so it also takes away a different tip of the same kind.
    if (_pendingTip.erase(QVGameTipType::TipKindOf(type)) == 0) return;
    _UpdateCurrent();
}

void QVPfUIGameTip::RemoveAllTips() {
    _pendingTip.clear();
    _UpdateCurrent();
}

void QVPfUIGameTip::_UpdateCurrent() {
    _currentType = _pendingTip.empty() ? QVTipType::None : _pendingTip.begin()->second;
    _Redraw();
}

void QVPfUIGameTip::_Redraw() {
    if (_pivot) {
        // With _hideUIOnNoTip off, the pivot stays up with an empty text.
        const bool shown = _currentType != QVTipType::None || !_hideUIOnNoTip;
        if (_pivot->gameObject().activeSelf() != shown) _pivot->gameObject().setActive(shown);
    }
    if (!_textGameTip) return;
    const std::string key = MessageKeyOf(_currentType);
    _textGameTip->setText(key.empty() ? std::string() : hud::Localized(key));
}

} // namespace game
