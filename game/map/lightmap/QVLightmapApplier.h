#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

namespace game {

class QVLightmapConfig;

// On the store object: points the store's renderers at the light maps of a preset.
class QVLightmapApplier : public engine::Component {
public:
    static void describe(engine::FieldList<QVLightmapApplier>&) {}

    // Every renderer under this object (taken when its own object is active; children are visited either
    // way) that carries a light-map setter gets the setter's index and scale-offset for the preset. False
    // when there is no renderer.
    bool ApplyLightMapInRenderer(int presetIndex);

    // The scene's light maps from one config alone, an entry left empty where a texture is missing.
    void _ApplyLightMapInScene(const QVLightmapConfig& lightmapConfig);
};

} // namespace game
