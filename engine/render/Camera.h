#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 getPoint(float distance) const { return origin + direction * distance; }
};

// A camera looking along its transform's forward (+z), with +x to the right and +y up on screen. Screen
// points are pixels from the bottom-left corner; viewport points run 0..1 across the screen. In both, z is
// the distance along the camera's forward (negative behind it). The aspect is the screen's.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    static void describe(FieldList<Camera>& fields) {
        fields.field("fieldOfView", &Camera::fieldOfView)
            .field("orthographic", &Camera::orthographic)
            .field("orthographicSize", &Camera::orthographicSize)
            .field("nearClipPlane", &Camera::nearClipPlane)
            .field("farClipPlane", &Camera::farClipPlane);
    }

    // The first enabled camera, on an active object tagged "MainCamera", in creation order; null if none.
    // Only the enabled cameras are looked at, so the cost does not grow with the scene.
    static Camera* main(Engine& engine);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // z is the depth along the camera's forward at which to place the point.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 screenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 viewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the screen point; the direction has unit length.
    Ray screenPointToRay(const glm::vec3& screen) const;
    Ray viewportPointToRay(const glm::vec3& viewport) const;

private:
    // Half the view's extent at depth z, in camera space.
    glm::vec2 halfExtent(float depth) const;
};

} // namespace engine
