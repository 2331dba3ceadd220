/*
 * Slides a panel between two recorded places and keeps isShow as the wanted state, which changes
 * when a slide starts and not when it ends. Setup has to run before the first slide and again
 * after a change of width, as Show and Hide only read the recorded places.
 */
#include "game/ui/hud/HudPanelSlide.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace game {

void HudPanelSlide::Setup() {
    posShow = glm::vec3(0.0f);
    // The default width of 512 gives a hidden place of (-512, 0, 0).
    posHide = glm::vec3(-width, 0.0f, 0.0f);
}

void HudPanelSlide::Show(const engine::Component& owner, bool withEffect) {
    if (!pivot || !rect || isShow) return;
    _ShowPivot(true);
    // Ends a slide out that is still running, which would otherwise work against this one. The new
    // slide starts from wherever the panel stands.
    Kill();
    isShow = true;
    engine::Transform& moving = rect->transform();
    if (!withEffect) {
        moving.setLocalPosition(posShow);
        return;
    }
    engine::TweenManager::of(owner.engine())
        .tweenLocalPosition(moving, posShow, duration)
        .setEase(engine::Ease::OutBack);
}

void HudPanelSlide::Hide(const engine::Component& owner, bool withEffect, bool forceHide) {
    // forceHide lets a panel be put away while isShow is still false, such as one that its
    // template leaves visible.
    if (!pivot || !rect || (!isShow && !forceHide)) return;
    Kill();
    isShow = false;
    engine::Transform& moving = rect->transform();
    if (!withEffect) {
        _ShowPivot(false);
        moving.setLocalPosition(posHide);
        return;
    }
    // The callback holds its own copy of the pivot reference, so it doesn't reach back into this
    // object.
    const engine::Ref<engine::RectTransform> hidden = pivot;
    engine::TweenManager::of(owner.engine())
        .tweenLocalPosition(moving, posHide, duration)
        .setEase(engine::Ease::InBack)
        .onComplete(
            [hidden] {
                if (hidden) hidden->gameObject().setActive(false);
            },
            &owner);
}

void HudPanelSlide::Kill() {
    if (rect) engine::TweenManager::of(rect->engine()).killTweensOf(rect->transform());
}

void HudPanelSlide::_ShowPivot(bool bShow) {
    if (pivot && pivot->gameObject().activeSelf() != bShow) pivot->gameObject().setActive(bShow);
}

} // namespace game
