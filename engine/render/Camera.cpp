/*
 * Holds the screen size and converts points between world, viewport and screen space. Cameras join
 * a per-engine list when enabled and leave it when disabled or destroyed, and the main camera is
 * chosen from that list. World conversions use the transform and halfExtent, screen conversions
 * scale by the pixel size, and rays are built on the viewport conversion.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Perspective points this close to the camera plane are projected as if just in front of (or behind) it.
constexpr float kMinDepth = 1e-6f;
} // namespace

Screen& Screen::of(Engine& engine) {
    return engine.store<Screen>();
}

bool Screen::setSize(int width, int height) {
    // A refused size leaves the old one in place. Zero must not get in, since the conversions
    // divide by width and height.
    if (width < 1 || height < 1) return false;
    m_width = width;
    m_height = height;
    return true;
}

namespace {

// The cameras of a run that are enabled on active objects. Tags are read at each lookup, so a re-tagged
// camera counts at once without the object telling anyone.
struct EnabledCameras {
    std::vector<Camera*> cameras;

    void remove(Camera* camera) {
        // Does nothing when the camera is not in the list, so being disabled and then destroyed is
        // fine.
        cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
    }
};

// Creation order: the object's first, then the component's.
bool createdBefore(const Camera& a, const Camera& b) {
    const auto objectA = a.gameObject().instanceId();
    const auto objectB = b.gameObject().instanceId();
    // The object's id decides first: component 9 on object 3 comes before component 5 on object 4.
    return objectA != objectB ? objectA < objectB : a.instanceId() < b.instanceId();
}

} // namespace

Camera* Camera::main(Engine& engine) {
    Camera* best = nullptr;
    for (Camera* camera : engine.store<EnabledCameras>().cameras) {
        if (!camera->isActiveAndEnabled() || !camera->gameObject().compareTag(kMainCameraTag)) continue;
        // The list is in order of enabling, which changes when a camera is switched off and on, so
        // all candidates are compared instead of taking the first match.
        if (!best || createdBefore(*camera, *best)) best = camera;
    }
    return best;
}

void Camera::onEnable() {
    auto& enabled = engine().store<EnabledCameras>().cameras;
    // Guards against a second entry for the same camera.
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) enabled.push_back(this);
}

void Camera::onDisable() {
    if (auto* enabled = engine().findStore<EnabledCameras>()) enabled->remove(this);
}

void Camera::onDestroy() {
    // The list holds raw pointers, so a destroyed camera must not stay in it.
    if (auto* enabled = engine().findStore<EnabledCameras>()) enabled->remove(this);
}

float Camera::aspect() const {
    return Screen::of(engine()).aspect();
}
int Camera::pixelWidth() const {
    return Screen::of(engine()).width();
}
int Camera::pixelHeight() const {
    return Screen::of(engine()).height();
}

glm::vec2 Camera::halfExtent(float depth) const {
    // In perspective the extent grows with depth: 60 degrees at depth 10 gives a half height of
    // about 5.77. An orthographic view ignores depth.
    const float halfHeight =
        orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    // Undoing the position and then the rotation gives camera space; the transform's scale plays
    // no part.
    const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    float depth = local.z;
    // Keeps the division below away from zero while preserving the side of the camera. The
    // returned z is the unclamped depth, so callers can tell that a point lies behind the camera.
    if (!orthographic && std::abs(depth) < kMinDepth) depth = depth < 0.0f ? -kMinDepth : kMinDepth;
    const glm::vec2 half = halfExtent(depth);
    return {0.5f + local.x / (2.0f * half.x), 0.5f + local.y / (2.0f * half.y), local.z};
}

glm::vec3 Camera::viewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& t = transform();
    const glm::vec2 half = halfExtent(viewport.z);
    // Reverses the projection by mapping 0..1 to -1..1 and scaling by the extent: a viewport x of
    // 0.75 lands at half of half.x. In perspective a depth of 0 puts every point at the camera's
    // position.
    const glm::vec3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y,
                          viewport.z};
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::screenToViewportPoint(const glm::vec3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

glm::vec3 Camera::viewportToScreenPoint(const glm::vec3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 nearPoint = viewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel, so only their origin varies with the point.
    if (orthographic) return {nearPoint, transform().forward()};
    const glm::vec3 farPoint = viewportToWorldPoint({viewport.x, viewport.y, farClipPlane});
    // The two planes must differ, or there would be no direction to normalize. The z of the given
    // point is not used.
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::screenPointToRay(const glm::vec3& screen) const {
    return viewportPointToRay(screenToViewportPoint(screen));
}

} // namespace engine
