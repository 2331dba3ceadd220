/*
 * Remembers an image's sprite and colour in _MyAwake and uses that copy for the texture size, the
 * new sprite's cut and the way back. Applying a gradient again therefore starts from the
 * remembered sprite, not from the previous gradient.
 */
#include "game/ui/gradient/QVTextureGradientMakerUIImage.h"

namespace game {

void QVTextureGradientMakerUIImage::_MyAwake() {
    if (!_image) return;
    _spriteOriginal = _image->sprite;
    _colorOrigianl = _image->color;
}

void QVTextureGradientMakerUIImage::_GetTextureSize(bool, int& width, int& height) const {
    // Matching the original's pixel size keeps its rect and border valid for the gradient texture.
    if (_spriteOriginal && _spriteOriginal->texture()) {
        width = _spriteOriginal->texture()->width();
        height = _spriteOriginal->texture()->height();
        return;
    }
    width = 64;
    height = 64;
}

float QVTextureGradientMakerUIImage::_GetAlphaValueOfTexture(int x, int y) const {
    if (!_spriteOriginal || !_spriteOriginal->texture()) return 1.0f;
    const auto& texture = *_spriteOriginal->texture();
    // Positions outside the original texture count as opaque.
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) return 1.0f;
    return texture.getPixel(x, y).w;
}

void QVTextureGradientMakerUIImage::_RevertTexture() {
    if (!_image) return;
    // Restores the values seen at awake, so a sprite or colour set on the image since then is
    // lost.
    _image->sprite = _spriteOriginal;
    _image->color = _colorOrigianl;
}

void QVTextureGradientMakerUIImage::_ApplyGradientTexture(const std::shared_ptr<engine::Texture2D>& texture,
                                                          QVShaderKind) {
    if (!_image || !_spriteOriginal) return;
    _image->sprite =
        std::make_shared<engine::Sprite>(texture, _spriteOriginal->rect(), _spriteOriginal->pivot(),
                                         _spriteOriginal->pixelsPerUnit(), _spriteOriginal->border());
    // White takes the place of the image's previous colour, which _RevertTexture brings back.
    _image->color = glm::vec4(1.0f);
}

} // namespace game
