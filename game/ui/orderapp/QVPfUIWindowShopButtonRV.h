/*
 * Adds two mutually exclusive looks to a shop tile, chosen by one flag, while the press handling
 * and the amounts stay with the base class.
 */
#pragma once

#include "game/ui/orderapp/QVPfUIWindowShopButton.h"

#include <string>

namespace game {

// A video tile: the video look, or a waiting look with the time left (nothing switches to it today).
class QVPfUIWindowShopButtonRV : public QVPfUIWindowShopButton {
public:
    static void describe(engine::FieldList<QVPfUIWindowShopButtonRV>& fields) {
        using T = QVPfUIWindowShopButtonRV;
        // Brings in the base tile's fields, without which its item, button and amount texts would
        // not be bound here.
        fields.inherit<QVPfUIWindowShopButton>()
            .field("_rootAD", &T::_rootAD)
            .field("_rootRemainedTime", &T::_rootRemainedTime)
            .field("_textRemainedTime", &T::_textRemainedTime)
            .field("_modeAD", &T::_modeAD);
    }

    bool IsModeAD() const { return _modeAD; }
    void ShowModeAD() {
        // Repeated calls return early, so the roots are touched only when the mode really changes.
        if (_modeAD) return;
        _modeAD = true;
        _RefreshMode();
    }
    void ShowModeRemainedTime() {
        if (!_modeAD) return;
        _modeAD = false;
        _RefreshMode();
    }
    // Works in either mode and does not switch the look.
    void SetRemainedTime(const std::string& text) {
        if (_textRemainedTime) _textRemainedTime->setText(text);
    }

protected:
    // Applies the starting flag to the roots, which the Show methods would not do when the flag
    // already matches.
    void _MyAwake() override { _RefreshMode(); }

private:
    void _RefreshMode() {
        // The roots always get opposite states, so the two looks never overlap.
        if (_rootAD) _rootAD->gameObject().setActive(_modeAD);
        if (_rootRemainedTime) _rootRemainedTime->gameObject().setActive(!_modeAD);
    }

    engine::Ref<engine::Transform> _rootAD;
    engine::Ref<engine::Transform> _rootRemainedTime;
    engine::Ref<engine::Text> _textRemainedTime;
    bool _modeAD = true;
};

} // namespace game
