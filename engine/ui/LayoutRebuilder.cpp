#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void rebuildAxis(RectTransform& rect, int axis) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    for (ContentSizeFitter* fitter : object.getComponents<ContentSizeFitter>()) {
        if (fitter->enabled()) fitter->setLayoutAlongAxis(axis);
    }
    for (LayoutGroup* group : object.getComponents<LayoutGroup>()) {
        if (group->enabled()) group->setLayoutAlongAxis(axis);
    }
    for (Transform* child : object.transform().children()) {
        if (auto* childRect = child->gameObject().getComponent<RectTransform>())
            rebuildAxis(*childRect, axis);
    }
}

} // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root) {
    rebuildAxis(root, 0);
    rebuildAxis(root, 1);
}

void LayoutRebuilder::rebuildAll(Engine& engine) {
    for (Canvas* canvas : engine.store<CanvasRegistry>().live()) {
        if (!canvas->isRootCanvas()) continue;
        canvas->refreshScreenGeometry();
        if (RectTransform* rect = canvas->rectTransform()) forceRebuildLayoutImmediate(*rect);
        for (Text* text : canvas->getComponentsInChildren<Text>()) {
            if (text->needsRebuild()) text->forceMeshUpdate();
        }
    }
}

} // namespace engine
