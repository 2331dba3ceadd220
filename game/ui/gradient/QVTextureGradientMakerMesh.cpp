/*
 * Delivers the texture built by the base class to a mesh material, which refers to it by name
 * through the engine's texture assets. Only the toon and water kinds are handled; for other kinds
 * the material stays untouched.
 */
#include "game/ui/gradient/QVTextureGradientMakerMesh.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/TextureAssets.h"

#include <string>

namespace game {

void QVTextureGradientMakerMesh::_ApplyGradientTexture(const std::shared_ptr<engine::Texture2D>& texture,
                                                       QVShaderKind shaderKind) {
    if (!_renderer || !texture) return;
    if (shaderKind != QVShaderKind::ShaderToon && shaderKind != QVShaderKind::ShaderWater) return;
    engine::Material* material = _renderer->material();
    if (!material) return;
    // Materials name their textures: register this one under the maker's own name, replacing its previous
    // texture.
    texture->setName("Gradient_" + std::to_string(instanceId()));
    engine::TextureAssets::of(engine()).add(texture);
    if (shaderKind == QVShaderKind::ShaderToon) {
        material->setTexture("_MainTex", texture->name());
        return;
    }
    material->setColor("_WaterColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    material->setTexture("_WaterTexture", texture->name());
}

} // namespace game
