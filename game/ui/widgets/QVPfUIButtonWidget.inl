#pragma once

#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"

namespace game {

// Effects, then the sound, then the owner's callback.
template <class Self, class NormalButton>
void QVPfUIButtonWidget<Self, NormalButton>::_RunClick(bool withEffect, const Callback& callback) {
    if (withEffect) StartButtonClickFX();
    if (_playDefaultClickSfx) {
        Managers* managers = Managers::Instance();
        if (managers && managers->Audio()) managers->Audio()->PlaySfxButtonClick();
    }
    // A copy, so a callback that assigns a new one finishes running.
    const Callback current = callback;
    if (current) current(static_cast<Self*>(this));
}

} // namespace game
