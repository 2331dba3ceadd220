/*
 * Gives the shared button widget one template setting, which the base can read through a virtual
 * getter.
 */
#pragma once

#include "game/ui/widgets/QVPfUIButtonWidget.h"

namespace game {

// The push button of every screen.
class QVPfUISimpleButton : public QVPfUIButtonWidget<QVPfUISimpleButton, engine::Button> {
public:
    static void describe(engine::FieldList<QVPfUISimpleButton>& fields) {
        // This describe hides the base's static one, so the base fields are pulled in explicitly.
        fields.inherit<QVPfUIButtonWidget<QVPfUISimpleButton, engine::Button>>().field(
            "_showEffectOnNormalClick", &QVPfUISimpleButton::_showEffectOnNormalClick);
    }

protected:
    bool _ShowsEffectOnNormalClick() const override { return _showEffectOnNormalClick; }

private:
    bool _showEffectOnNormalClick = true;
};

} // namespace game
