#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec3.hpp>

namespace engine {
class Component;
}

namespace game {

// The sideways slide of the HUD's side panels (day and time, next task, current delivery): the panel's own
// rectangle rests at local zero when shown and waits at minus its width on x when hidden; the pivot is the
// part shown and hidden. Sliding in eases back-out, sliding out back-in, and the pivot hides when the slide
// out ends.
class HudPanelSlide {
public:
    engine::Ref<engine::RectTransform> pivot;
    engine::Ref<engine::RectTransform> rect;
    float duration = 0.75f;
    float width = 512.0f;
    bool isShow = false;
    glm::vec3 posHide{0.0f};
    glm::vec3 posShow{0.0f};

    // Records the two places from the width.
    void Setup();
    void Show(const engine::Component& owner, bool withEffect);
    void Hide(const engine::Component& owner, bool withEffect, bool forceHide);
    void Kill();

private:
    void _ShowPivot(bool bShow);
};

} // namespace game
