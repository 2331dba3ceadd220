#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

// What every pooled dialog does the same way: showing its root with the optional pop-in of its panel,
// and freezing game time for one showing.
namespace dialog {

constexpr float ScaleInDuration = 0.5f;

// Stops every tween of the scaling panel.
inline void KillTween(const engine::Ref<engine::RectTransform>& rootScale) {
    if (rootScale) KillTweensOfObject(rootScale->transform());
}

// The pop-in runs on unscaled time, so that it plays while a pause holds the time scale at 0.
inline void ShowUI(engine::GameObject* pivot, const engine::Ref<engine::RectTransform>& rootScale, bool bShow,
                   bool withEffect) {
    if (!pivot) return;
    pivot->setActive(bShow);
    KillTween(rootScale);
    if (!rootScale) return;
    engine::Transform& panel = rootScale->transform();
    if (!(bShow && withEffect)) {
        panel.setLocalScale(glm::vec3(1.0f));
        return;
    }
    panel.setLocalScale(glm::vec3(0.0f));
    engine::TweenManager::of(panel.gameObject().engine())
        .tweenLocalScale(panel, glm::vec3(1.0f), ScaleInDuration)
        .setEase(engine::Ease::OutBack)
        .setUnscaledTime();
}

// The pause of one showing: the time scale before it, restored by Restore while the pause is held.
struct TimePause {
    bool _pauseTimer = false;
    float _previousTimeScale = 1.0f;

    void Begin(engine::Engine& run) {
        _previousTimeScale = run.time().timeScale;
        _pauseTimer = true;
        run.setTimeScale(0.0f);
    }
    void Restore(engine::Engine& run) const {
        if (_pauseTimer) run.setTimeScale(_previousTimeScale);
    }
    void Clear() {
        _pauseTimer = false;
        _previousTimeScale = 1.0f;
    }
};

} // namespace dialog
} // namespace game
