/*
 * Converts colour stops to a list of bands, samples that list once per pixel and passes the
 * finished texture to _ApplyGradientTexture. Derived classes steer the result through
 * _GetTextureSize and that last hook. MakeBands and ColorAt depend on each other's order: the
 * bands run along the texture, and the first one ending above the position decides the colour.
 */
#include "game/ui/gradient/QVTextureGradientMakerBase.h"

#include <algorithm>

namespace game {

std::vector<QVTextureGradientMakerBase::QVGradientInfo>
QVTextureGradientMakerBase::MakeBands(const std::vector<QVGradientColorItem>& stops, float spread) {
    std::vector<QVGradientInfo> bands;
    const std::size_t n = stops.size();
    if (n == 0) return bands;
    const auto offset = [&](std::size_t i) { return stops[i].offsetFrom; };
    const auto color = [&](std::size_t i) { return stops[i].gradientColor; };
    const float half = spread / 2.0f;

    // Without a blend width each stop fills the space up to the next: stops at 0 and 0.3 give
    // solid bands 0 to 0.3 and 0.3 to 1.
    if (spread <= 0.0f) {
        for (std::size_t i = 0; i < n; ++i)
            bands.emplace_back(offset(i), i + 1 < n ? offset(i + 1) : 1.0f, color(i), color(i), false);
        return bands;
    }
    if (n == 1) {
        bands.emplace_back(0.0f, 1.0f, color(0), color(0), false);
        return bands;
    }
    // The blend is centred on the second stop. With its offset at 0.5 and a spread of 0.05, the
    // first colour runs to 0.475, the blend to 0.525 and the second colour to 1.
    if (n == 2) {
        bands.emplace_back(0.0f, offset(1) - half, color(0), color(0), false);
        bands.emplace_back(offset(1) - half, offset(1) + half, color(0), color(1), true);
        bands.emplace_back(offset(1) + half, 1.0f, color(1), color(1), false);
        return bands;
    }
    bands.emplace_back(offset(0), offset(1) - half, color(0), color(0), false);
    // With four or more stops an inner blend is added twice, as the end of one round and the start
    // of the next; both copies are equal and ColorAt uses the first. Stops should lie at least one
    // spread apart, or neighbouring blends overlap.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        bands.emplace_back(offset(i) - half, offset(i) + half, color(i - 1), color(i), true);
        bands.emplace_back(offset(i) + half, offset(i + 1) - half, color(i), color(i), false);
        bands.emplace_back(offset(i + 1) - half, offset(i + 1) + half, color(i), color(i + 1), true);
    }
    bands.emplace_back(offset(n - 1) + half, 1.0f, color(n - 1), color(n - 1), false);
    return bands;
}

glm::vec4 QVTextureGradientMakerBase::ColorAt(const std::vector<QVGradientInfo>& bands, float t) {
    const glm::vec4 white(1.0f);
    for (const QVGradientInfo& band : bands) {
        // A band excludes its end, so a position exactly on a border belongs to the next band.
        if (band.endOffset <= t) continue;
        if (t < band.startOffset) return white;
        if (!band.isGradient) return band.colStart;
        const float span = band.endOffset - band.startOffset;
        const float f = span > 0.0f ? std::clamp((t - band.startOffset) / span, 0.0f, 1.0f) : 1.0f;
        return band.colStart + (band.colEnd - band.colStart) * f;
    }
    return white;
}

void QVTextureGradientMakerBase::_GetTextureSize(bool bVertical, int& width, int& height) const {
    width = bVertical ? 1 : 256;
    height = bVertical ? 256 : 1;
}

void QVTextureGradientMakerBase::ApplyGradient(const std::vector<QVGradientColorItem>& colorInfo,
                                               QVShaderKind shaderKind, bool bVertical) {
    if (colorInfo.empty()) return;
    const std::vector<QVGradientInfo> bands = MakeBands(colorInfo, _spread);
    int width = 0;
    int height = 0;
    _GetTextureSize(bVertical, width, height);
    if (width <= 0 || height <= 0) return;
    auto texture = std::make_shared<engine::Texture2D>(width, height, "Gradient");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Dividing by the full size keeps the position below 1: the last of 256 pixels samples
            // 255/256, still inside a band that ends at 1.
            const float along = bVertical ? static_cast<float>(y) / static_cast<float>(height)
                                          : static_cast<float>(x) / static_cast<float>(width);
            texture->setPixel(x, y, ColorAt(bands, std::clamp(along, 0.0f, 1.0f)));
        }
    }
    texture->apply();
    _ApplyGradientTexture(texture, shaderKind);
}

} // namespace game
