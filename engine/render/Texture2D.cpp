/*
 * Stores colours as bytes and converts to and from floats at the edges, so a value read back can
 * differ slightly: 0.5 is stored as 128 and returns as about 0.502. Reads clamp their coordinates,
 * while writes outside are refused. apply() only clears the pending flag and counts the call.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t toByte(float channel) {
    if (!(channel > 0.0f)) return 0; // also NaN
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

float toUnit(std::uint8_t channel) {
    return static_cast<float>(channel) / 255.0f;
}

} // namespace

// width_ and height_ must stay declared before pixels_, whose size is computed from their clamped
// values.
Texture2D::Texture2D(int width, int height, std::string name)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
}

glm::vec4 Texture2D::getPixel(int x, int y) const {
    // Has to come first: with a zero width or height the upper bound of a clamp below would be -1,
    // under its lower bound.
    if (pixels_.empty()) return glm::vec4(0.0f);
    const auto cx = static_cast<size_t>(std::clamp(x, 0, width_ - 1));
    const auto cy = static_cast<size_t>(std::clamp(y, 0, height_ - 1));
    const Color32& p = pixels_[cy * static_cast<size_t>(width_) + cx];
    return {toUnit(p.r), toUnit(p.g), toUnit(p.b), toUnit(p.a)};
}

bool Texture2D::setPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
        Color32{toByte(color.x), toByte(color.y), toByte(color.z), toByte(color.w)};
    pending_ = true;
    return true;
}

void Texture2D::apply() {
    pending_ = false;
    ++applyCount_;
}

} // namespace engine
