#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <glm/vec4.hpp>
#include <map>
#include <vector>

namespace game {

// Where one renderer's light map lies in one preset.
struct QVLightMapSettingInfoItem {
    int PresetIndex = 0;
    int LightMapIndex = 0;
    glm::vec4 LightMapScaleOffset{0.0f};

    static void describe(engine::FieldList<QVLightMapSettingInfoItem>& fields) {
        fields.field("PresetIndex", &QVLightMapSettingInfoItem::PresetIndex)
            .field("LightMapIndex", &QVLightMapSettingInfoItem::LightMapIndex)
            .field("LightMapScaleOffset", &QVLightMapSettingInfoItem::LightMapScaleOffset);
    }
};

// On a renderer of the store: its light-map index and scale-offset for each preset.
class QVLightMapSetter : public engine::Component {
public:
    static void describe(engine::FieldList<QVLightMapSetter>& fields) {
        fields.field("_lightMapData", &QVLightMapSetter::_lightMapData);
    }

    void awake() override { _VerifyAwake(); }

    // -1 when the preset has no item.
    int GetLightMapIndex(int presetIndex);
    // The zero vector when the preset has no item.
    glm::vec4 GetLightMapScaleOffset(int presetIndex);

    void SetLightMapData(std::vector<QVLightMapSettingInfoItem> items) {
        _lightMapData = std::move(items);
        _awkeVerified = false;
    }

private:
    // Files the items by preset once; a later item of a preset replaces an earlier one.
    void _VerifyAwake();
    const QVLightMapSettingInfoItem* _ItemOf(int presetIndex);

    std::vector<QVLightMapSettingInfoItem> _lightMapData;
    std::map<int, QVLightMapSettingInfoItem> _lightMapDataCache;
    bool _awkeVerified = false;
};

} // namespace game
