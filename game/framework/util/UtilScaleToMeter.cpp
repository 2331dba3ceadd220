/*
 * Remembers the local scale in awake and writes that scale times the size in start and on each
 * SetSize.
 */
#include "game/framework/util/UtilScaleToMeter.h"

#include "engine/core/Transform.h"

namespace game {

void UtilScaleToMeter::SetSize(const glm::vec3& size) {
    _size = size;
    ApplySize();
}

void UtilScaleToMeter::awake() {
    _originalLocalScale = transform().localScale();
}

void UtilScaleToMeter::start() {
    ApplySize();
}

void UtilScaleToMeter::ApplySize() {
    // Multiplying the remembered scale, not the current one, keeps repeated calls from
    // compounding.
    transform().setLocalScale(_originalLocalScale * _size);
}

} // namespace game
