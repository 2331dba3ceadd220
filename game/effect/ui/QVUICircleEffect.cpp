/*
 * Gathers the images below a root once at wake-up, then runs one looping coroutine per image that
 * shows, grows and fades it, with start delays that rise by list index. A start always goes
 * through the stop path first, so a restart begins with every image hidden and no old routine
 * running. Routines and tweens end separately, which is why stopping handles both.
 */
#include "game/effect/ui/QVUICircleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

// Depth first, children in order, the root itself left out.
void CollectImages(engine::Transform& parent, std::vector<engine::Ref<engine::Image>>& out) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.child(i);
        if (!child) continue;
        if (auto* image = child->gameObject().getComponent<engine::Image>()) out.emplace_back(image);
        CollectImages(*child, out);
    }
}

} // namespace

void QVUICircleEffect::awake() {
    if (!_rootCircleEffect) return;
    _imageCircleEffect.clear();
    CollectImages(*_rootCircleEffect, _imageCircleEffect);
    _StopCircleEffect();
}

void QVUICircleEffect::start() {
    if (_autoStart) StartCircleEffect();
}

void QVUICircleEffect::onDestroy() {
    for (engine::Ref<engine::Image>& image : _imageCircleEffect)
        if (image) _KillTweens(*image);
}

void QVUICircleEffect::StartCircleEffect() {
    _StopCircleEffect();
    for (std::size_t i = 0; i < _imageCircleEffect.size(); ++i) {
        if (!_imageCircleEffect[i]) continue;
        // With the default burst period of 0.15, images 0, 1 and 2 first show after 0, 0.15 and
        // 0.3 seconds. A skipped null entry still uses up its index, leaving a gap in the
        // sequence.
        const float delay = static_cast<float>(i) * _circleEffectBurstPeriod;
        _pulses.push_back(startRoutine(_CoroutinePulse(_imageCircleEffect[i], delay)));
    }
}

void QVUICircleEffect::_StopCircleEffect() {
    for (engine::RoutineHandle& pulse : _pulses)
        stopRoutine(pulse);
    _pulses.clear();
    for (engine::Ref<engine::Image>& image : _imageCircleEffect) {
        if (!image) continue;
        _KillTweens(*image);
        image->gameObject().setActive(false);
    }
}

void QVUICircleEffect::_KillTweens(engine::Image& image) {
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // The scale tween is started on the transform and the alpha tween on the image, so each target
    // is cleared.
    tweens.killTweensOf(image.transform());
    tweens.killTweensOf(image);
}

engine::Routine QVUICircleEffect::_CoroutinePulse(engine::Ref<engine::Image> image, float delay) {
    if (!image) co_return;
    _KillTweens(*image);
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // Tested again after every wait, because the image may be gone by the time the routine
    // resumes.
    while (image) {
        _KillTweens(*image);
        image->gameObject().setActive(true);
        engine::Transform& ring = image->transform();
        ring.setLocalScale(glm::vec3(1.0f));
        tweens.tweenLocalScale(ring, glm::vec3(1.8f), 0.75f).setEase(engine::Ease::OutSine);
        image->setAlpha(_fadeFrom);
        engine::tweenAlpha(*image, _fadeTo, 0.75f).setEase(engine::Ease::OutSine);
        // At the default 2 seconds the 0.75-second tweens finish and the ring rests at its end
        // values for 1.25 seconds; a period under 0.75 would cut them short at the next pass.
        co_await engine::WaitForSeconds{_circleEffectPeriod};
    }
}

} // namespace game
