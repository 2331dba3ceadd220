/*
 * Maps points between screen pixels and rectangle space by way of world space. Screen to local
 * first finds the world point on the rectangle's plane, as the root canvas's render mode dictates,
 * and then applies the rectangle's inverse transform; the hit test builds on that. World to screen
 * runs the same canvas mapping backwards.
 */
#include "engine/ui/UiGeometry.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

#include <cmath>

namespace engine {

namespace {

Canvas* rootCanvasOf(const RectTransform& rect) {
    Canvas* canvas = rect.getComponentInParent<Canvas>();
    return canvas ? canvas->rootCanvas() : nullptr;
}

// A screen point on the plane of `rect`, in world space. Screen-space canvases map pixels linearly onto
// their root rectangle; a world-space canvas is reached by its camera's ray through the point.
bool screenToRectPlane(const RectTransform& rect, Canvas* root, const glm::vec2& screen, glm::vec3& world) {
    if (!root) {
        world = glm::vec3(screen, 0.0f);
        return true;
    }
    if (root->renderMode != RenderMode::WorldSpace) {
        // The canvas origin lies at the screen's centre: on a 1920 by 1080 screen at scale 2,
        // pixel (1160, 540) is 200 right of centre and becomes local (100, 0).
        const glm::vec2 local = (screen - uiScreenSize(rect.engine()) * 0.5f) / root->scaleFactor();
        world = root->transform().transformPoint(glm::vec3(local, 0.0f));
        return true;
    }
    const Camera* camera = root->eventCamera();
    if (!camera) return false;
    const Ray ray = camera->screenPointToRay(glm::vec3(screen, 0.0f));
    const glm::vec3 normal = rect.transform().forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane has no usable intersection, and dividing by so small a
    // number would blow up the distance.
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(rect.transform().position() - ray.origin, normal) / facing;
    // A negative distance puts the plane behind the ray's origin, where the point cannot be hit.
    if (distance < 0.0f) return false;
    world = ray.getPoint(distance);
    return true;
}

} // namespace

bool screenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                        glm::vec2& localPoint) {
    glm::vec3 world;
    if (!screenToRectPlane(rect, rootCanvasOf(rect), screenPoint, world)) return false;
    localPoint = glm::vec2(rect.transform().inverseTransformPoint(world));
    return true;
}

bool rectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint) {
    glm::vec2 p;
    if (!screenPointToLocalPointInRectangle(rect, screenPoint, p)) return false;
    const Rect r = rect.rect();
    // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

glm::vec2 uiWorldToScreenPoint(const RectTransform& rect, const glm::vec3& worldPoint) {
    Canvas* root = rootCanvasOf(rect);
    if (!root) return glm::vec2(worldPoint);
    if (root->renderMode == RenderMode::WorldSpace) {
        const Camera* camera = root->eventCamera();
        return camera ? glm::vec2(camera->worldToScreenPoint(worldPoint)) : glm::vec2(0.0f);
    }
    const glm::vec3 local = root->transform().inverseTransformPoint(worldPoint);
    // Exact reverse of the mapping in screenToRectPlane: scale first, then shift by half the
    // screen. The two must change together.
    return glm::vec2(local) * root->scaleFactor() + uiScreenSize(rect.engine()) * 0.5f;
}

glm::vec2 screenCenterOf(const RectTransform& rect) {
    const Rect r = rect.rect();
    // The rectangle's x and y are offsets in its own space, so its centre need not be the local
    // origin.
    const glm::vec3 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f);
    return uiWorldToScreenPoint(rect, rect.transform().transformPoint(centre));
}

} // namespace engine
