/*
 * ShowScreen() stores the exit callback and starts the scale-in; update() stays idle until that
 * callback exists, then waits for a press.
 */
#include "game/ui/tutorial/QVPfUIInitialIntroductionScreen.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/util/AfxGlobal.h"

namespace game {

void QVPfUIInitialIntroductionScreen::ShowScreen(float delay, std::function<void()> onExit) {
    if (!onExit) {
        engine().destroy(&gameObject());
        return;
    }
    _onExit = std::move(onExit);
    _elapsed = 0.0f;
    // With a delay of 1 s, presses count only after 1.75 s.
    _delayTime = delay + kShowUpDuration;
    if (!_scaleObject) return;
    _scaleObject->setLocalScale(glm::vec3(0.0f));
    engine::TweenManager::of(engine())
        .tweenLocalScale(*_scaleObject, glm::vec3(1.0f), kShowUpDuration)
        .setDelay(delay);
}

void QVPfUIInitialIntroductionScreen::update() {
    if (!_onExit) return;
    _elapsed += engine().time().deltaTime;
    if (_elapsed <= _delayTime || !AfxGlobal::InputSystem_WasTouchPressed()) return;
    // Taken out and cleared before the call, so another update() cannot run it twice.
    auto onExit = std::move(_onExit);
    _onExit = nullptr;
    onExit();
    engine().destroy(&gameObject());
}

} // namespace game
