/*
 * Builds tweens of UI properties, each from a getter, a setter, an end value and a duration handed
 * to the engine's TweenManager. The component's address is passed along as the tween's target. The
 * two that change a rectangle's position or size also name its game object through setMovesObject;
 * the colour and alpha tweens do not, as they leave the layout alone.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenHandle tweenAnchoredPosition(RectTransform& rect, const glm::vec2& end, float duration) {
    // The lambdas run after this function returns, so they capture the component's address by
    // value; capturing the reference by copy would copy the component itself.
    RectTransform* target = &rect;
    return TweenManager::of(rect.engine())
        .tweenValue<glm::vec2>(
            target, [target] { return target->anchoredPosition(); },
            [target](const glm::vec2& v) { target->setAnchoredPosition(v); }, end, duration)
        .setMovesObject(rect.gameObject());
}

TweenHandle tweenSizeDelta(RectTransform& rect, const glm::vec2& end, float duration) {
    RectTransform* target = &rect;
    return TweenManager::of(rect.engine())
        .tweenValue<glm::vec2>(
            target, [target] { return target->sizeDelta(); },
            [target](const glm::vec2& v) { target->setSizeDelta(v); }, end, duration)
        .setMovesObject(rect.gameObject());
}

TweenHandle tweenColor(Graphic& graphic, const glm::vec4& end, float duration) {
    Graphic* target = &graphic;
    // Colour is a plain member, read and written directly, with all four channels tweened, alpha
    // included.
    return TweenManager::of(graphic.engine())
        .tweenValue<glm::vec4>(
            target, [target] { return target->color; }, [target](const glm::vec4& c) { target->color = c; },
            end, duration);
}

TweenHandle tweenAlpha(Graphic& graphic, float endAlpha, float duration) {
    Graphic* target = &graphic;
    return TweenManager::of(graphic.engine())
        .tweenValue<float>(
            target, [target] { return target->alpha(); }, [target](const float& a) { target->setAlpha(a); },
            endAlpha, duration);
}

TweenHandle tweenAlpha(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* target = &group;
    // The group's alpha is a plain field, while a graphic's goes through alpha() and setAlpha().
    return TweenManager::of(group.engine())
        .tweenValue<float>(
            target, [target] { return target->alpha; }, [target](const float& a) { target->alpha = a; },
            endAlpha, duration);
}

} // namespace engine
