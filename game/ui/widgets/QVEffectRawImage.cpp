/*
 * Moves the UV rectangle of a raw image a little each frame. awake() finds the image and the first
 * offset, start() sizes the rectangle once, and update() then changes only its position.
 */
#include "game/ui/widgets/QVEffectRawImage.h"

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace game {

void QVEffectRawImage::awake() {
    if (!_rawImage) _rawImage = getComponent<engine::RawImage>();
    if (_rawImage) _offsetCurrent = _offsetInitial;
}

void QVEffectRawImage::start() {
    if (!_rawImage || !_applyUVWidth) return;
    const auto& screen = engine::Screen::of(engine());
    engine::Rect& uv = _rawImage->uvRect;
    uv.width = _baseWidth;
    // On a 1920 by 1080 screen a _baseWidth of 1 gives a height of 0.5625.
    uv.height = screen.width() > 0
                    ? _baseWidth * static_cast<float>(screen.height()) / static_cast<float>(screen.width())
                    : _baseWidth;
}

void QVEffectRawImage::update() {
    if (!_rawImage || !_applyOffset) return;
    _offsetCurrent += _offsetSpeed * engine().time().deltaTime;
    _rawImage->uvRect.x = _offsetCurrent.x;
    _rawImage->uvRect.y = _offsetCurrent.y;
}

} // namespace game
