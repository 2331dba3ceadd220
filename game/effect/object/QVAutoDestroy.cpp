/*
 * Adds up frame time until the limit is reached, then leaves the shrinking and the removal to a
 * coroutine; `_destroying` makes sure it is started only once.
 */
#include "game/effect/object/QVAutoDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace game {

void QVAutoDestroy::update() {
    if (_destroying) return;
    _elapsed += engine().time().deltaTime;
    if (_destroyAfterSecond > _elapsed) return;
    _destroying = true;
    startRoutine(_CoroutineDestroy());
}

void QVAutoDestroy::onDestroy() {
    engine::TweenManager::of(engine()).killTweensOf(transform());
}

engine::Routine QVAutoDestroy::_CoroutineDestroy() {
    if (_useScaleDownWhenDestroy) {
        engine::TweenManager& tweens = engine::TweenManager::of(engine());
        tweens.tweenLocalScale(transform(), _scaleDownScale, _scaleDownDuration);
        co_await engine::WaitForSeconds{_scaleDownDuration};
        // The tween must not outlive the transform it drives. `onDestroy` does the same for a
        // removal during the shrink.
        tweens.killTweensOf(transform());
    }
    engine().destroy(&gameObject());
}

} // namespace game
