/*
 * Turns a click on the exit button into a flag that callers can poll through ExitButtonClicked.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

// The unlock window of a new piece of equipment; nothing opens it.
class QVPfUIUnlockNewEquipment : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIUnlockNewEquipment>& fields) {
        using T = QVPfUIUnlockNewEquipment;
        fields.field("_windowFrame", &T::_windowFrame)
            .field("_textEquipmentName", &T::_textEquipmentName)
            .field("_iconEquipment", &T::_iconEquipment)
            .field("_btnExit", &T::_btnExit);
    }

    void awake() override {
        // All four references are needed before the button is wired; if one is absent, no handler
        // is attached here and the flag stays false.
        if (!_windowFrame || !_textEquipmentName || !_iconEquipment || !_btnExit) return;
        _btnExit->OnButtonClicked = [this](QVPfUISimpleButton* button) {
            // Disabling the button first keeps it to one click. The flag is not reset anywhere in
            // the class, so an instance reports a single exit.
            button->SetEnabled(false);
            _exitButtonClicked = true;
        };
    }
    void onDestroy() override {
        // Ends tweens on the frame so that none outlives the window that owns it.
        if (_windowFrame) KillTweensOfObject(_windowFrame->transform());
    }

    bool ExitButtonClicked() const { return _exitButtonClicked; }

private:
    engine::Ref<engine::RectTransform> _windowFrame;
    engine::Ref<engine::Text> _textEquipmentName;
    engine::Ref<engine::Image> _iconEquipment;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    bool _exitButtonClicked = false;
};

} // namespace game
