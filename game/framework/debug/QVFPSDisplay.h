#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <glm/vec4.hpp>

namespace game {

// Debug: a frame-rate readout that removes itself as soon as it wakes, so it never shows.
class QVFPSDisplay : public engine::Component {
public:
    void awake() override { engine().destroy(&gameObject()); }
    void update() override { _deltaTime += (engine().time().unscaledDeltaTime - _deltaTime) * 0.1f; }
    float SmoothedDeltaTime() const { return _deltaTime; }
    // The text of the readout at the smoothed rate, and where and how it would be drawn.
    glm::vec4 TextColor() const { return _colText; }
    float PositionRatioX() const { return _posRatioX; }
    float PositionRatioY() const { return _posRatioY; }

private:
    glm::vec4 _colText{0.0f, 1.0f, 0.0f, 1.0f};
    float _posRatioX = 0.75f;
    float _posRatioY = 1.0f;
    float _deltaTime = 0.0f;
};

} // namespace game
