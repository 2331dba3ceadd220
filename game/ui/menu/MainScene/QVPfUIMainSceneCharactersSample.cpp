/*
 * Connects the panel to a swipe handler component, if it finds one, so that swipes arrive at
 * _OnSwipe.
 */
#include "game/ui/menu/MainScene/QVPfUIMainSceneCharactersSample.h"

namespace game {

void QVPfUIMainSceneCharactersSample::_MyAwake() {
    _inputHandler =
        engine::Ref<QVInputHandlerSwipeAllDirection>(getComponent<QVInputHandlerSwipeAllDirection>());
    // Going without the component is allowed; the shown and hidden hooks check the same reference.
    if (!_inputHandler) return;
    _inputHandler->OnSwipe =
        boundArgs<bool, float, float, float>(std::function<void(bool, float, float, float)>(
            [this](bool touched, float x, float y, float dt) { _OnSwipe(touched, x, y, dt); }));
}

} // namespace game
