#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RawImage.h"

#include <glm/vec2.hpp>

namespace game {

// Scrolls the UV rectangle of the raw image on its own object once started.
class QVUIImageEffectTiling : public engine::Component {
public:
    static void describe(engine::FieldList<QVUIImageEffectTiling>& fields) {
        fields.field("_autoStart", &QVUIImageEffectTiling::_autoStart)
            .field("_tilingSpeed", &QVUIImageEffectTiling::_tilingSpeed);
    }

    void StartEffect() { _started = true; }

    void awake() override;
    void update() override;

private:
    bool _autoStart = true;
    glm::vec2 _tilingSpeed{-0.5f};
    engine::Ref<engine::RawImage> _image;
    bool _started = false;
};

} // namespace game
