/*
 * Walks an object's subtree to hand one preset's light-map index and scale-offset from each setter
 * to its renderer, and separately installs a config's texture pairs as the scene's light maps.
 * Neither method calls the other, so a caller that wants both effects has to run both.
 */
#include "game/map/lightmap/QVLightmapApplier.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/map/lightmap/QVLightMapSetter.h"
#include "game/map/lightmap/QVLightmapConfig.h"

#include <vector>

namespace game {

namespace {

void CollectRenderers(engine::Transform& at, std::vector<engine::Renderer*>& out) {
    // Tests only the object's own active flag, so an active child under an inactive parent is
    // still collected.
    if (at.gameObject().activeSelf())
        if (auto* renderer = at.gameObject().getComponent<engine::Renderer>()) out.push_back(renderer);
    for (engine::Transform* child : at.children())
        CollectRenderers(*child, out);
}

} // namespace

bool QVLightmapApplier::ApplyLightMapInRenderer(int presetIndex) {
    std::vector<engine::Renderer*> renderers;
    CollectRenderers(transform(), renderers);
    if (renderers.empty()) return false;
    for (engine::Renderer* renderer : renderers) {
        auto* setter = renderer->gameObject().getComponent<QVLightMapSetter>();
        if (!setter) continue;
        // A setter without an item for this preset still writes: the renderer gets -1 and the zero
        // vector and does not keep the values of an earlier preset.
        renderer->setLightmapIndex(setter->GetLightMapIndex(presetIndex));
        renderer->setLightmapScaleOffset(setter->GetLightMapScaleOffset(presetIndex));
    }
    // True says that renderers were found, even if none of them carried a setter.
    return true;
}

void QVLightmapApplier::_ApplyLightMapInScene(const QVLightmapConfig& lightmapConfig) {
    std::vector<engine::LightmapData> maps;
    for (const QVLightMapTexture& entry : lightmapConfig.LightMapTextures) {
        // An incomplete pair still takes up a slot, so later entries keep their positions: if
        // entry 1 of 0 to 2 lacks a texture, entry 2 stays at position 2.
        if (entry.TextureDirection && entry.TextureColor)
            maps.emplace_back(entry.TextureColor, entry.TextureDirection);
        else
            maps.emplace_back();
    }
    engine::RenderSettings::of(engine()).setLightmaps(std::move(maps));
}

} // namespace game
