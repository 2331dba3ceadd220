#include "engine/ui/UiGeometry.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {

namespace {

Canvas* rootCanvasOf(const RectTransform& rect) {
    Canvas* canvas = rect.getComponentInParent<Canvas>();
    return canvas ? canvas->rootCanvas() : nullptr;
}

// A screen point on the plane of a screen-space canvas, in world space.
bool screenToCanvasWorld(Canvas* root, Engine& engine, const glm::vec2& screen, glm::vec3& world) {
    if (!root) {
        world = glm::vec3(screen, 0.0f);
        return true;
    }
    if (root->renderMode == RenderMode::WorldSpace) return false;
    const glm::vec2 local = (screen - uiScreenSize(engine) * 0.5f) / root->scaleFactor();
    world = root->transform().transformPoint(glm::vec3(local, 0.0f));
    return true;
}

} // namespace

bool screenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                        glm::vec2& localPoint) {
    glm::vec3 world;
    if (!screenToCanvasWorld(rootCanvasOf(rect), rect.engine(), screenPoint, world)) return false;
    localPoint = glm::vec2(rect.transform().inverseTransformPoint(world));
    return true;
}

bool rectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint) {
    glm::vec2 p;
    if (!screenPointToLocalPointInRectangle(rect, screenPoint, p)) return false;
    const Rect r = rect.rect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

glm::vec2 uiWorldToScreenPoint(const RectTransform& rect, const glm::vec3& worldPoint) {
    Canvas* root = rootCanvasOf(rect);
    if (!root) return glm::vec2(worldPoint);
    const glm::vec3 local = root->transform().inverseTransformPoint(worldPoint);
    return glm::vec2(local) * root->scaleFactor() + uiScreenSize(rect.engine()) * 0.5f;
}

glm::vec2 screenCenterOf(const RectTransform& rect) {
    const Rect r = rect.rect();
    const glm::vec3 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f);
    return uiWorldToScreenPoint(rect, rect.transform().transformPoint(centre));
}

} // namespace engine
