/*
 * Tiles a road piece's floor texture according to its length and recolours its materials. Awake
 * does nothing, not even the subclass hook, when a reference is missing or the material index is
 * negative.
 */
#include "game/map/road/QVPfRoadBase.h"

#include "engine/render/Material.h"

namespace game {

void QVPfRoadBase::awake() {
    if (!_scalingRoot || !_meshFloorTexture || _materialIndex < 0) return;
    _UpdateTextureScale();
    _MyAwake();
}

void QVPfRoadBase::start() {
    _MyStart();
    // Runs after the hook, so a length changed in _MyStart is picked up.
    _UpdateTextureScale();
}

void QVPfRoadBase::_UpdateTextureScale() {
    if (!_scalingRoot || !_meshFloorTexture) return;
    // The renderer's own copy of its first material, so other pieces keep their scale.
    engine::Material* material = _meshFloorTexture->material();
    if (!material) return;
    const float z = _scalingRoot->localScale().z;
    // A z scale of 2 with the default factor of 5 gives 10 repeats along the second texture axis;
    // the first stays at 1.
    material->setTextureScale(TexturePropertyName, glm::vec2(1.0f, z * _meshTextureScalingFactor));
}

void QVPfRoadBase::SetRoadColor(const glm::vec4& col) {
    if (!_meshFloorTexture) return;
    std::vector<std::shared_ptr<engine::Material>> materials = _meshFloorTexture->materials();
    for (auto& material : materials)
        if (material) material->setColor("_Color", col);
    _meshFloorTexture->setSharedMaterials(std::move(materials));
}

} // namespace game
