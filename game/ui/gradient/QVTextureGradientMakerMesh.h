#pragma once

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/gradient/QVTextureGradientMakerBase.h"

namespace game {

// Puts a gradient texture on a mesh renderer's material: the main texture of a toon material, or the
// water texture (with an opaque black water colour) of a water material.
class QVTextureGradientMakerMesh : public QVTextureGradientMakerBase {
public:
    static void describe(engine::FieldList<QVTextureGradientMakerMesh>& fields) {
        fields.inherit<QVTextureGradientMakerBase>().field("_renderer",
                                                           &QVTextureGradientMakerMesh::_renderer);
    }

protected:
    void _ApplyGradientTexture(const std::shared_ptr<engine::Texture2D>& texture,
                               QVShaderKind shaderKind) override;

private:
    engine::Ref<engine::MeshRenderer> _renderer;
};

} // namespace game
