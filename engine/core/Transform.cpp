/*
 * Keeps the scene tree and each node's pose: local position, rotation and scale are stored, and
 * refreshWorld caches the world values built from them and the parent's. A changed local value
 * goes through markDirty, which flags the node and its subtree, stamps them and tells the
 * watchers. World setters convert into the parent's space and end in the local setters. Transforms
 * without a parent are listed in the engine's m_roots, so sibling order works for roots as it does
 * for children.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

std::uint64_t Transform::s_changeCounter = 0;
std::uint64_t Transform::s_hierarchyStamp = 0;

const std::shared_ptr<LifeToken>& Transform::lifeToken() const {
    return m_owner.lifeToken();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return t;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

// Leaves the transform in neither a child list nor the root list, so the caller has to put it into
// one, as setParent does.
void Transform::detachFromParent() {
    auto& siblings = m_parent ? m_parent->m_children : m_owner.engine().m_roots;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it != siblings.end()) siblings.erase(it);
    m_parent = nullptr;
    ++s_hierarchyStamp;
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == m_parent) return;
    if (parent && (parent == this || parent->isChildOf(this))) {
        m_owner.engine().log().error("cannot parent '{}' under its own descendant", m_owner.name());
        return;
    }
    // Read while the old parent still applies; after detaching, these would describe another pose.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    detachFromParent();
    m_parent = parent;
    (parent ? parent->m_children : m_owner.engine().m_roots).push_back(this);
    ++s_hierarchyStamp;
    // The local values may be the same under the new parent, and then the setters below return
    // early without marking anything.
    markDirty();
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // A world scale of 3 under a parent scale of 2 becomes 1.5; an axis the parent flattens to
        // 0 gets 0 instead of a division by zero.
        setLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f));
    }
    m_owner.engine().onActiveChanged(m_owner);
}

bool Transform::isChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as its own child.
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == ancestor) return true;
    }
    return false;
}

int Transform::siblingIndex() const {
    const auto& siblings = m_parent ? m_parent->m_children : m_owner.engine().m_roots;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& siblings = m_parent ? m_parent->m_children : m_owner.engine().m_roots;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    // The index counts places without this transform: moving A to 1 in A, B, C gives B, A, C, and
    // 99 puts it last.
    siblings.erase(it);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::setAsLastSibling() {
    const auto& siblings = m_parent ? m_parent->m_children : m_owner.engine().m_roots;
    setSiblingIndex(static_cast<int>(siblings.size()));
}

// Each segment is matched against direct children, and the first match is final: if the first Arm
// has no Hand, "Arm/Hand" gives null even when a second Arm has one. An empty path gives null.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->m_children) {
            if (c->m_owner.name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        // npos + 1 wraps to 0, so going on would look for the same name one level deeper.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

std::string Transform::path() const {
    std::string p = m_owner.name();
    for (const Transform* t = m_parent; t; t = t->m_parent)
        p = t->m_owner.name() + "/" + p;
    return p;
}

// Writing the value a transform already has (as a layout pass does every frame) leaves the caches alone.
void Transform::setLocalPosition(const glm::vec3& p) {
    if (p == m_localPosition) return;
    m_localPosition = p;
    markDirty();
}

void Transform::setLocalRotation(const glm::quat& r) {
    const glm::quat normalized = glm::normalize(r);
    if (normalized == m_localRotation) return;
    m_localRotation = normalized;
    markDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
    if (s == m_localScale) return;
    m_localScale = s;
    markDirty();
}

void Transform::markDirty() {
    // A dirty transform's subtree is already dirty, because refreshWorld asks for the parent's
    // world pose before it clears a child's flag. Several writes between two refreshes therefore
    // cost one walk and one notice to the watchers.
    if (m_dirty) return;
    m_dirty = true;
    m_changeStamp = ++s_changeCounter;
    for (TransformWatcher* watcher : m_watchers)
        watcher->transformMoved(*this);
    for (Transform* child : m_children)
        child->markDirty();
}

void Transform::refreshWorld() const {
    // Scale applies first, then rotation, then translation. Under an unrotated parent at x 10 with
    // scale 2, local x 1 ends up at world x 12.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPosition) *
                            glm::mat4_cast(m_localRotation) * glm::scale(glm::mat4(1.0f), m_localScale);
    if (m_parent) {
        const WorldPose& parent = m_parent->world();
        m_world.matrix = parent.matrix * local;
        // Normalizing keeps rounding errors from growing down a long chain of parents.
        m_world.rotation = glm::normalize(parent.rotation * m_localRotation);
        m_world.scale = parent.scale * m_localScale;
    } else {
        m_world.matrix = local;
        m_world.rotation = m_localRotation;
        m_world.scale = m_localScale;
    }
    m_world.inverseValid = false;
    m_dirty = false;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    const WorldPose& pose = world();
    if (!pose.inverseValid) {
        m_world.inverse = glm::inverse(pose.matrix);
        m_world.inverseValid = true;
    }
    return m_world.inverse;
}

// Keeps a plain pointer without ownership, so a watcher must be removed before it is destroyed.
// Adding one twice leaves a single entry.
void Transform::addWatcher(TransformWatcher& watcher) {
    if (std::find(m_watchers.begin(), m_watchers.end(), &watcher) == m_watchers.end())
        m_watchers.push_back(&watcher);
}

void Transform::removeWatcher(TransformWatcher& watcher) {
    auto it = std::find(m_watchers.begin(), m_watchers.end(), &watcher);
    if (it != m_watchers.end()) m_watchers.erase(it);
}

void Transform::setPosition(const glm::vec3& world) {
    // With an unrotated parent at x 10 and scale 2, world x 14 becomes local x 2.
    setLocalPosition(m_parent ? m_parent->inverseTransformPoint(world) : world);
}

void Transform::setRotation(const glm::quat& world) {
    setLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * world : world);
}

void Transform::setPositionAndRotation(const glm::vec3& world, const glm::quat& rotation) {
    setPosition(world);
    setRotation(rotation);
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
    // Rotation only, so the length is kept; transformVector applies scale as well, and its w of 0
    // leaves translation out.
    return rotation() * local;
}
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}
glm::vec3 Transform::transformVector(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}
glm::vec3 Transform::inverseTransformVector(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 0.0f));
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    setRotation(lookRotation(dir, worldUp));
}

void Transform::translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is turned but not scaled: (0, 0, 1) moves one world unit whatever the scale.
    setPosition(position() + (worldSpace ? delta : transformDirection(delta)));
}

void Transform::rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat q = eulerDegreesToQuat(eulerDegrees);
    if (worldSpace) {
        // On the left, q turns about the world axes; on the right, as below, about the transform's
        // own.
        setRotation(q * rotation());
    } else {
        setLocalRotation(m_localRotation * q);
    }
}

} // namespace engine
