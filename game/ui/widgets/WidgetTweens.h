#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Ends every tween that moves an object: those bound to its transform and those bound to its rectangle
// (anchored position and size tweens are bound to the rectangle component).
inline void KillTweensOfObject(engine::Transform& transform) {
    auto& tweens = engine::TweenManager::of(transform.gameObject().engine());
    tweens.killTweensOf(transform);
    if (auto* rect = transform.gameObject().getComponent<engine::RectTransform>()) tweens.killTweensOf(*rect);
}

} // namespace game
