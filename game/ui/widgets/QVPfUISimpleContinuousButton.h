/*
 * Holds the hold-to-click settings and hands them to the normal look's button, _btnNormal. The
 * values live in this class and are copied over before a state is applied; the on/off switch is
 * also copied as soon as it is set.
 */
#pragma once

#include "game/ui/widgets/QVContinuousButton.h"
#include "game/ui/widgets/QVPfUIButtonWidget.h"

namespace game {

// The push button whose normal look keeps clicking while held (the aimed object's actions, price steppers).
// A normal click always starts the click effects.
class QVPfUISimpleContinuousButton
    : public QVPfUIButtonWidget<QVPfUISimpleContinuousButton, QVContinuousButton> {
public:
    using Base = QVPfUIButtonWidget<QVPfUISimpleContinuousButton, QVContinuousButton>;

    static void describe(engine::FieldList<QVPfUISimpleContinuousButton>& fields) {
        using T = QVPfUISimpleContinuousButton;
        fields.inherit<Base>()
            .field("_enableContinuousClick", &T::_enableContinuousClick)
            .field("_delayForStartingContinuousClick", &T::_delayForStartingContinuousClick)
            .field("_continuousClickInterval", &T::_continuousClickInterval);
    }

    bool EnableContinuousClick() const { return _enableContinuousClick; }
    void SetEnableContinuousClick(bool enable) {
        // Stored even without a button, so that _BeforeApplyingState can pass it on later.
        _enableContinuousClick = enable;
        if (_btnNormal) _btnNormal->SetEnableContinuousMode(enable);
    }
    bool PlayDefaultClickSfx() const { return _playDefaultClickSfx; }
    // The flag is a member inherited from the base; this class only opens it to callers.
    void SetPlayDefaultClickSfx(bool play) { _playDefaultClickSfx = play; }

    void ResetContinuousButtonWorking() {
        if (_btnNormal) _btnNormal->ResetContinuousButtonWorking();
    }

protected:
    // Needs _btnNormal to be set already, as it is used here without the check the public methods
    // make. The delay and the interval reach the button only through this step.
    void _BeforeApplyingState() override {
        _btnNormal->SetEnableContinuousMode(_enableContinuousClick);
        _btnNormal->SetDelay(_delayForStartingContinuousClick);
        _btnNormal->SetInterval(_continuousClickInterval);
    }

private:
    bool _enableContinuousClick = true;
    float _delayForStartingContinuousClick = 0.3f;
    float _continuousClickInterval = 0.1f;
};

} // namespace game
