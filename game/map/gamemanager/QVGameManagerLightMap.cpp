/*
 * Builds the scene's lightmap list from the shared maps and one chosen preset, then has the
 * applier set up the renderers for that preset. The list is installed first, and a failure there
 * skips the renderers.
 */
#include "game/map/gamemanager/QVGameManagerLightMap.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSettings.h"
#include "game/map/lightmap/QVLightmapApplier.h"

#include <algorithm>

namespace game {

namespace {

void AppendEntries(const QVLightmapConfig& config, std::vector<engine::LightmapData>& maps) {
    // Keeps the config's order, since renderers refer to lightmaps by their index in the list.
    for (const QVLightMapTexture& entry : config.LightMapTextures)
        maps.emplace_back(entry.TextureColor, entry.TextureDirection);
}

} // namespace

void QVGameManagerLightMap::describe(engine::FieldList<QVGameManagerLightMap>& fields) {
    fields.inherit<QVGameManagerBase>()
        .field("_lightMapConfigCommonInFront", &QVGameManagerLightMap::_lightMapConfigCommonInFront)
        .field("_lightMapConfigs", &QVGameManagerLightMap::_lightMapConfigs);
}

bool QVGameManagerLightMap::ApplyLightMap(int presetIndex, QVLightmapApplier* lightMapApplier) {
    if (_lightMapConfigs.empty() || !lightMapApplier) return false;
    const int last = static_cast<int>(_lightMapConfigs.size()) - 1;
    // The empty check above keeps `last` from being -1, which std::clamp does not allow. With 3
    // presets, 7 becomes 2 and -1 becomes 0.
    presetIndex = std::clamp(presetIndex, 0, last);
    if (!_InstallSceneLightMaps(_lightMapConfigs[static_cast<std::size_t>(presetIndex)].get())) return false;
    return lightMapApplier->ApplyLightMapInRenderer(presetIndex);
}

bool QVGameManagerLightMap::_InstallSceneLightMaps(const QVLightmapConfig* preset) {
    // Returns before touching the scene, so the current maps stay.
    if (!preset || preset->LightMapTextures.empty()) return false;
    std::vector<engine::LightmapData> maps;
    // Shared maps keep the same indices under every preset: with 2 of them, the preset starts at
    // index 2.
    if (_lightMapConfigCommonInFront) AppendEntries(*_lightMapConfigCommonInFront, maps);
    AppendEntries(*preset, maps);
    engine::RenderSettings::of(engine()).setLightmaps(std::move(maps));
    return true;
}

} // namespace game
