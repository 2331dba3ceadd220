/*
 * Answers light-map lookups from a map keyed by preset, built on awake or by the first query,
 * whichever comes first. Replacing the item list only drops the built flag, so the next lookup
 * rebuilds the map from the new list.
 */
#include "game/map/lightmap/QVLightMapSetter.h"

namespace game {

void QVLightMapSetter::_VerifyAwake() {
    if (_awkeVerified) return;
    _awkeVerified = true;
    _lightMapDataCache.clear();
    for (const QVLightMapSettingInfoItem& item : _lightMapData)
        _lightMapDataCache[item.PresetIndex] = item;
}

const QVLightMapSettingInfoItem* QVLightMapSetter::_ItemOf(int presetIndex) {
    _VerifyAwake();
    auto it = _lightMapDataCache.find(presetIndex);
    // The pointer leads into the cache map and holds only until a rebuild clears it, so both
    // getters copy the value out at once.
    return it == _lightMapDataCache.end() ? nullptr : &it->second;
}

int QVLightMapSetter::GetLightMapIndex(int presetIndex) {
    const QVLightMapSettingInfoItem* item = _ItemOf(presetIndex);
    return item ? item->LightMapIndex : -1;
}

glm::vec4 QVLightMapSetter::GetLightMapScaleOffset(int presetIndex) {
    const QVLightMapSettingInfoItem* item = _ItemOf(presetIndex);
    return item ? item->LightMapScaleOffset : glm::vec4(0.0f);
}

} // namespace game
