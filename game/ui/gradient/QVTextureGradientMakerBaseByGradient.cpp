/*
 * Samples an engine gradient into a one-pixel-thick strip, 256 long unless a derived class
 * overrides the size, and hands it to _ApplyGradientTexture. Colour comes from the stops and alpha
 * from _GetAlphaValueOfTexture, pixel by pixel.
 */
#include "game/ui/gradient/QVTextureGradientMakerBaseByGradient.h"

#include <algorithm>

namespace game {

engine::Gradient
QVTextureGradientMakerBaseByGradient::MakeGradient(const std::vector<QVGradientColorItem>& colorInfo) {
    std::vector<engine::GradientColorKey> colors;
    if (colorInfo.empty()) {
        // An empty list still yields a white texture here, whereas QVTextureGradientMakerBase
        // leaves its target alone.
        colors = {{glm::vec3(1.0f), 0.0f}, {glm::vec3(1.0f), 1.0f}};
    } else if (colorInfo.size() == 1) {
        // A single stop is placed at both ends, so its offset has no influence.
        const glm::vec3 c(colorInfo[0].gradientColor);
        colors = {{c, 0.0f}, {c, 1.0f}};
    } else {
        for (const QVGradientColorItem& item : colorInfo)
            colors.emplace_back(glm::vec3(item.gradientColor), item.offsetFrom);
    }
    // The keys take only red, green and blue; alpha is a constant 1, and the alpha of the stops is
    // dropped.
    return engine::Gradient(std::move(colors), {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

void QVTextureGradientMakerBaseByGradient::_GetTextureSize(bool bVertical, int& width, int& height) const {
    width = bVertical ? 1 : 256;
    height = bVertical ? 256 : 1;
}

void QVTextureGradientMakerBaseByGradient::ApplyGradient(const std::vector<QVGradientColorItem>& colorInfo,
                                                         bool bVertical) {
    const engine::Gradient gradient = MakeGradient(colorInfo);
    int width = 0;
    int height = 0;
    _GetTextureSize(bVertical, width, height);
    if (width <= 0 || height <= 0) return;
    auto texture = std::make_shared<engine::Texture2D>(width, height, "Gradient");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row 128 of a vertical strip of 256 samples the gradient at 0.5.
            const float along = bVertical ? static_cast<float>(y) / static_cast<float>(height)
                                          : static_cast<float>(x) / static_cast<float>(width);
            glm::vec4 color = gradient.evaluate(std::clamp(along, 0.0f, 1.0f));
            // Replaces the gradient's alpha, so an override can give the texture its own shape.
            color.w = _GetAlphaValueOfTexture(x, y);
            texture->setPixel(x, y, color);
        }
    }
    texture->apply();
    _ApplyGradientTexture(texture);
}

} // namespace game
