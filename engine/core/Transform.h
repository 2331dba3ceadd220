#pragma once

#include "engine/core/Ref.h"
#include "engine/math/MathUtil.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Told when a watched transform's world pose may have changed: it or one of its parents moved, or it was
// re-parented. Called once per change between two reads of the pose, so it stays cheap for bulk moves.
class TransformWatcher {
public:
    virtual void transformMoved(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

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
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& r);
    void setLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const { return quatToEulerDegrees(m_localRotation); }
    void setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(eulerDegreesToQuat(degrees)); }

    glm::vec3 position() const { return glm::vec3(world().matrix[3]); }
    glm::quat rotation() const { return world().rotation; }
    glm::vec3 eulerAngles() const { return quatToEulerDegrees(rotation()); }
    // The world scale as far as a scale can describe it (exact without rotated, non-uniform parents).
    glm::vec3 lossyScale() const { return world().scale; }
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    void setEulerAngles(const glm::vec3& degrees) { setRotation(eulerDegreesToQuat(degrees)); }
    void setPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);

    glm::mat4 localToWorldMatrix() const { return world().matrix; }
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

    // Rises whenever this transform's world pose may have changed (its own or a parent's move, or a new
    // parent): a cache of something derived from the pose is stale when the stamp it was made at differs.
    std::uint64_t changeStamp() const { return m_changeStamp; }
    // Rises whenever any transform changes parent, so caches of "the nearest X above" can tell they are
    // stale.
    static std::uint64_t hierarchyStamp() { return s_hierarchyStamp; }
    void addWatcher(TransformWatcher& watcher);
    void removeWatcher(TransformWatcher& watcher);

private:
    friend class Engine;
    friend class GameObject;
    void detachFromParent();

    // The world pose, derived from the parent's on the first read after a change.
    struct WorldPose {
        glm::mat4 matrix{1.0f};
        glm::mat4 inverse{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        bool inverseValid = false;
    };
    const WorldPose& world() const {
        if (m_dirty) refreshWorld();
        return m_world;
    }
    void refreshWorld() const;
    // A transform is dirty whenever its parent is, so marking stops at the first one that already is.
    void markDirty();

    static std::uint64_t s_changeCounter;
    static std::uint64_t s_hierarchyStamp;

    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable WorldPose m_world;
    mutable bool m_dirty = true;
    std::uint64_t m_changeStamp = 0;
    std::vector<TransformWatcher*> m_watchers;
};

} // namespace engine
