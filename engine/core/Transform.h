#pragma once

#include "engine/core/Ref.h"
#include "engine/math/MathUtil.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Placement of a game object in its parent's space, and its place among its siblings.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    GameObject& gameObject() const { return m_owner; }
    // A transform lives exactly as long as its object, so handles to it share the object's token.
    const std::shared_ptr<LifeToken>& lifeToken() const;
    Transform* parent() const { return m_parent; }
    Transform* root();
    const std::vector<Transform*>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* child(int index) const;

    // Re-parenting keeps the world pose unless told otherwise; null moves the object to the scene root.
    void setParent(Transform* parent, bool keepWorldPose = true);
    bool isChildOf(const Transform* ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Direct child by name, or a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    // Names from the root down, joined with '/'.
    std::string path() const;

    const glm::vec3& localPosition() const { return m_localPosition; }
    const glm::quat& localRotation() const { return m_localRotation; }
    const glm::vec3& localScale() const { return m_localScale; }
    void setLocalPosition(const glm::vec3& p) { m_localPosition = p; }
    void setLocalRotation(const glm::quat& r) { m_localRotation = glm::normalize(r); }
    void setLocalScale(const glm::vec3& s) { m_localScale = s; }
    glm::vec3 localEulerAngles() const { return quatToEulerDegrees(m_localRotation); }
    void setLocalEulerAngles(const glm::vec3& degrees) { m_localRotation = eulerDegreesToQuat(degrees); }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return quatToEulerDegrees(rotation()); }
    // The world scale as far as a scale can describe it (exact without rotated, non-uniform parents).
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    void setEulerAngles(const glm::vec3& degrees) { setRotation(eulerDegreesToQuat(degrees)); }
    void setPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    // Directions ignore scale; vectors include it.
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 transformVector(const glm::vec3& local) const;
    glm::vec3 inverseTransformVector(const glm::vec3& world) const;

    glm::vec3 forward() const { return rotation() * kForward; }
    glm::vec3 right() const { return rotation() * kRight; }
    glm::vec3 up() const { return rotation() * kUp; }
    void setForward(const glm::vec3& direction) { setRotation(lookRotation(direction)); }
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = kUp);
    void lookAt(const Transform& target, const glm::vec3& worldUp = kUp) {
        lookAt(target.position(), worldUp);
    }
    void translate(const glm::vec3& delta, bool worldSpace = false);
    void rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);

private:
    friend class Engine;
    friend class GameObject;
    void detachFromParent();

    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
};

} // namespace engine
