#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <glm/glm.hpp>

namespace engine {

// Scales a root screen-space canvas. With a constant pixel size the canvas uses `scaleFactor`; scaled with
// the screen, it matches the reference resolution by width, by height or a logarithmic blend of the two
// (`matchWidthOrHeight` 0 is width, 1 is height), or expands or shrinks to fit it.
class CanvasScaler : public Component {
public:
    static void describe(FieldList<CanvasScaler>& fields) {
        fields.field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .field("referenceResolution", &CanvasScaler::referenceResolution)
            .field("screenMatchMode", &CanvasScaler::screenMatchMode)
            .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
            .field("scaleFactor", &CanvasScaler::scaleFactor);
    }

    enum class ScaleMode : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode : int { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;

    float scaleFactorFor(const glm::vec2& screenSize) const;
};

} // namespace engine
