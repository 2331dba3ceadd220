#pragma once

#include "engine/core/Ref.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/gradient/QVTextureGradientMakerBase.h"

namespace game {

// Puts a gradient texture on a UI image as a sprite cut like the image's own, keeping its alpha shape
// available; Revert puts the image's sprite and colour back.
class QVTextureGradientMakerUIImage : public QVTextureGradientMakerBase {
public:
    static void describe(engine::FieldList<QVTextureGradientMakerUIImage>& fields) {
        fields.inherit<QVTextureGradientMakerBase>().field("_image", &QVTextureGradientMakerUIImage::_image);
    }

protected:
    void _MyAwake() override;
    void _GetTextureSize(bool bVertical, int& width, int& height) const override;
    float _GetAlphaValueOfTexture(int x, int y) const override;
    void _RevertTexture() override;
    void _ApplyGradientTexture(const std::shared_ptr<engine::Texture2D>& texture,
                               QVShaderKind shaderKind) override;

private:
    engine::Ref<engine::Image> _image;
    std::shared_ptr<const engine::Sprite> _spriteOriginal;
    glm::vec4 _colorOrigianl{1.0f};
};

} // namespace game
