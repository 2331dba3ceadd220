/*
 * Holds the scroll and size settings for a raw image's UV rectangle, with the running offset
 * beside them. Scrolling and sizing have separate switches, so either can be used alone.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RawImage.h"

#include <glm/vec2.hpp>

namespace game {

// Scrolls a raw image's texture so a patterned background moves; can keep the texels square.
class QVEffectRawImage : public engine::Component {
public:
    static void describe(engine::FieldList<QVEffectRawImage>& fields) {
        using T = QVEffectRawImage;
        fields.field("_rawImage", &T::_rawImage)
            .field("_applyOffset", &T::_applyOffset)
            .field("_offsetInitial", &T::_offsetInitial)
            .field("_offsetSpeed", &T::_offsetSpeed)
            .field("_applyUVWidth", &T::_applyUVWidth)
            .field("_baseWidth", &T::_baseWidth);
    }

    void awake() override;
    void start() override;
    void update() override;

private:
    // May be left empty: awake() then takes the raw image on the same object.
    engine::Ref<engine::RawImage> _rawImage;
    bool _applyOffset = true;
    glm::vec2 _offsetInitial{0.0f};
    // UV units per second on the scaled clock; -0.25 covers one unit in four seconds.
    glm::vec2 _offsetSpeed{-0.25f};
    glm::vec2 _offsetCurrent{0.0f};
    bool _applyUVWidth = false;
    float _baseWidth = 1.0f;
};

} // namespace game
