#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Calls visit(group) for each enabled group from `object` upwards, stopping after one that ignores its
// parents or when visit returns false.
template <class Visit> void forEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject().getComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
    }
}
} // namespace

float CanvasGroup::effectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    forEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::allowsRaycasts(const GameObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

} // namespace engine
