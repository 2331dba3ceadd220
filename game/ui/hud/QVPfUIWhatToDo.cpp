/*
 * Shows and hides the hint toast through the base class, stopping running tweens before each
 * change.
 */
#include "game/ui/hud/QVPfUIWhatToDo.h"

#include "game/framework/base/PerRun.h"

namespace game {

namespace {

struct WhatToDoInstance {
    engine::Ref<HudToastBase> instance;
};

} // namespace

QVPfUIWhatToDo* QVPfUIWhatToDo::Instance() {
    // The cast relies on the slot's type being local to this file, where only this class uses it.
    return static_cast<QVPfUIWhatToDo*>(PerRun<WhatToDoInstance>().instance.get());
}

void QVPfUIWhatToDo::awake() {
    _AwakeAsInstance(PerRun<WhatToDoInstance>().instance);
}

void QVPfUIWhatToDo::ShowWhatToDo(const std::string& message) {
    _KillTweens();
    _StartShowing(message);
}

void QVPfUIWhatToDo::HideWhatToDo(float duration) {
    _KillTweens();
    _Hide(duration);
}

} // namespace game
