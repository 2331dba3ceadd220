/*
 * Declares a road piece that derives its texture scale from two references, the transform that
 * gives its length and the renderer that shows its floor. Subclasses add their own setup through
 * _MyAwake and _MyStart.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/MeshRenderer.h"

#include <glm/vec4.hpp>

namespace game {

// A road piece whose floor texture repeats with the piece's length (the local z scale of its scaling root).
class QVPfRoadBase : public engine::Component {
public:
    static constexpr const char* TexturePropertyName = "_BaseMap";

    static void describe(engine::FieldList<QVPfRoadBase>& fields) {
        using T = QVPfRoadBase;
        fields.field("_scalingRoot", &T::_scalingRoot)
            .field("_meshFloorTexture", &T::_meshFloorTexture)
            .field("_materialIndex", &T::_materialIndex)
            .field("_meshTextureScalingFactor", &T::_meshTextureScalingFactor);
    }

    void awake() override;
    void start() override;

    void SetRoadColor(const glm::vec4& col);
    // Can be called repeatedly, because the scale is worked out from the current z scale and not
    // multiplied onto the previous result. Call it after changing the length at run time.
    void _UpdateTextureScale();

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}

    engine::Ref<engine::Transform> _scalingRoot;
    engine::Ref<engine::MeshRenderer> _meshFloorTexture;
    int _materialIndex = 0;
    // Texture repeats per unit of z scale: a scale of 1.5 gives 7.5 repeats.
    float _meshTextureScalingFactor = 5.0f;
};

} // namespace game
