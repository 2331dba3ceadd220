#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One RGBA pixel, 8 bits per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Color32&, const Color32&) = default;
};

// A 2D texture of RGBA32 pixels, row by row from the bottom (y = 0) up. Pixel writes change the stored
// pixels at once; apply() marks them uploaded, which is what a renderer would draw.
class Texture2D {
public:
    // A texture of transparent black pixels; a negative size is taken as 0.
    Texture2D(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The colour at (x, y), coordinates clamped to the texture; transparent black for an empty texture.
    glm::vec4 getPixel(int x, int y) const;
    // Writes the colour rounded to 8 bits per channel (each clamped to [0, 1]); false outside the texture.
    bool setPixel(int x, int y, const glm::vec4& color);
    const std::vector<Color32>& pixels32() const { return pixels_; }

    // Uploads the pixels: until the next write, nothing is pending.
    void apply();
    bool hasPendingChanges() const { return pending_; }
    int applyCount() const { return applyCount_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    std::vector<Color32> pixels_;
    bool pending_ = false;
    int applyCount_ = 0;
};

} // namespace engine
