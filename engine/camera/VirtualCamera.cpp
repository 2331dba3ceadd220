/*
 * Keeps the enabled cameras in a registry and works out the pose each one asks for. Enabling a
 * camera and setting its priority both draw a stamp from one rising counter, which highestPriority
 * uses to settle ties. computePose is the single source of the pose: state returns it with the
 * lens, and lateUpdate writes it to the transform.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"

#include <algorithm>

namespace engine {

VirtualCamera* VirtualCameraRegistry::highestPriority() {
    // Dead references go first, as the loop below uses each pointer without a null test.
    std::erase_if(cameras, [](const Ref<VirtualCamera>& c) { return c.isNull(); });
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : cameras) {
        VirtualCamera* c = ref.get();
        if (!c->isActiveAndEnabled()) continue;
        if (!best || c->priority() > best->priority() ||
            (c->priority() == best->priority() && c->priorityStamp() > best->priorityStamp())) {
            best = c;
        }
    }
    return best;
}

void VirtualCamera::setPriority(int priority) {
    m_priority = priority;
    // Setting the same value again still draws a stamp, so it moves this camera ahead of its
    // equals.
    m_stamp = engine().store<VirtualCameraRegistry>().nextStamp++;
}

void VirtualCamera::onEnable() {
    auto& registry = engine().store<VirtualCameraRegistry>();
    m_stamp = registry.nextStamp++;
    registry.cameras.push_back(Ref<VirtualCamera>(this));
}

void VirtualCamera::onDisable() {
    auto& cameras = engine().store<VirtualCameraRegistry>().cameras;
    std::erase_if(cameras, [this](const Ref<VirtualCamera>& c) { return c.get() == this || c.isNull(); });
}

void VirtualCamera::computePose(glm::vec3& position, glm::quat& rotation) const {
    position = follow ? follow->transform().position() + followOffset : transform().position();
    rotation = transform().rotation();
    if (lookAt) {
        const glm::vec3 toTarget = lookAt->transform().position() - position;
        if (glm::length(toTarget) > 1e-5f) rotation = lookRotation(toTarget);
    }
}

CameraState VirtualCamera::state() const {
    CameraState s;
    computePose(s.position, s.rotation);
    s.lens = lens;
    return s;
}

void VirtualCamera::lateUpdate() {
    // Without a target the pose is the transform's own, so there is nothing to write back.
    if (!follow && !lookAt) return;
    glm::vec3 position;
    glm::quat rotation;
    computePose(position, rotation);
    transform().setPositionAndRotation(position, rotation);
}

} // namespace engine
