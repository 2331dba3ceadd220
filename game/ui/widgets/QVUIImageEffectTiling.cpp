/*
 * Shifts the texture rectangle by speed times frame time: at -0.5, a frame of 0.1 moves x and y by
 * -0.05.
 */
#include "game/ui/widgets/QVUIImageEffectTiling.h"

#include "engine/core/Engine.h"

namespace game {

void QVUIImageEffectTiling::awake() {
    _image = getComponent<engine::RawImage>();
    if (_image && _autoStart) _started = true;
}

void QVUIImageEffectTiling::update() {
    if (!_image || !_started) return;
    const glm::vec2 step = _tilingSpeed * engine().time().deltaTime;
    _image->uvRect.x += step.x;
    _image->uvRect.y += step.y;
}

} // namespace game
