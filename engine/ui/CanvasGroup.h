#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

namespace engine {

class GameObject;

// Alpha, interactivity and raycast blocking for its object and everything below it. Groups multiply down
// the hierarchy up to one that ignores its parents' groups.
class CanvasGroup : public Component {
public:
    static void describe(FieldList<CanvasGroup>& fields) {
        fields.field("alpha", &CanvasGroup::alpha)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups at and above `object` allow.
    static float effectiveAlpha(const GameObject& object);
    static bool allowsInteraction(const GameObject& object);
    static bool allowsRaycasts(const GameObject& object);
};

} // namespace engine
