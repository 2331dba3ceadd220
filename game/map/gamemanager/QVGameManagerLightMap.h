#pragma once

#include "game/map/gamemanager/QVGameManagerBase.h"
#include "game/map/lightmap/QVLightmapConfig.h"

#include <memory>
#include <vector>

namespace game {

class QVLightmapApplier;

// Switches the store's baked light maps to the preset of the current store section.
class QVGameManagerLightMap : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerLightMap>& fields);

    // Installs the preset's maps (the shared ones first) as the scene's light maps and points the store's
    // renderers at them. The preset is clamped to the configs there are; false without configs, applier
    // or textures for the preset.
    bool ApplyLightMap(int presetIndex, QVLightmapApplier* lightMapApplier);

private:
    bool _InstallSceneLightMaps(const QVLightmapConfig* preset);

    std::shared_ptr<const QVLightmapConfig> _lightMapConfigCommonInFront;
    std::vector<std::shared_ptr<const QVLightmapConfig>> _lightMapConfigs;
};

} // namespace game
