#pragma once

#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of UI state, made with the run's TweenManager and bound to the component they move, so they end
// quietly when it goes.
TweenHandle tweenAnchoredPosition(RectTransform& rect, const glm::vec2& end, float duration);
TweenHandle tweenSizeDelta(RectTransform& rect, const glm::vec2& end, float duration);
// An image's or a text's colour, or only its alpha.
TweenHandle tweenColor(Graphic& graphic, const glm::vec4& end, float duration);
TweenHandle tweenAlpha(Graphic& graphic, float endAlpha, float duration);
TweenHandle tweenAlpha(CanvasGroup& group, float endAlpha, float duration);

} // namespace engine
