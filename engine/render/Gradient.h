#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct GradientColorKey {
    glm::vec3 color{1.0f};
    float time = 0.0f;

    GradientColorKey() = default;
    GradientColorKey(glm::vec3 color, float time) : color(color), time(time) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    GradientAlphaKey() = default;
    GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

// A colour ramp over [0, 1]: colour and alpha are blended linearly between their own keys and held at the
// end keys outside them. Without colour keys the colour is white, without alpha keys the alpha is 1.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // The keys are kept sorted by time (keys at the same time keep their order).
    void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    glm::vec4 evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

} // namespace engine
