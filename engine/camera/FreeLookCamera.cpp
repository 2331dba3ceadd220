/*
 * Orbits a camera around its follow target and adds shake. The Y axis value blends two
 * neighbouring orbits into one height and radius, the X axis turns that offset about the up axis,
 * and the rotation then aims at the look-at target. computePose gives the steady pose, which the
 * base class's lateUpdate writes to the transform; state shakes only the copy it returns, so the
 * shake never builds up in the transform.
 */
#include "engine/camera/FreeLookCamera.h"

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FreeLookCamera::setYAxisValue(float value) {
    // A value that is not finite falls back to the middle orbit, which keeps the blend factors
    // worked out from it within 0..1.
    m_yAxisValue = std::isfinite(value) ? clamp01(value) : 0.5f;
}

CameraNoise* FreeLookCamera::rigNoise(int rig) {
    if (rig < 0 || rig > 2) return nullptr;
    auto& n = m_noise[static_cast<std::size_t>(rig)];
    return n ? &*n : nullptr;
}

const CameraNoise* FreeLookCamera::rigNoise(int rig) const {
    return const_cast<FreeLookCamera*>(this)->rigNoise(rig);
}

void FreeLookCamera::addRigNoise(int rig, CameraNoise noise) {
    if (rig < 0 || rig > 2) return;
    m_noise[static_cast<std::size_t>(rig)] = noise;
}

Orbit FreeLookCamera::currentOrbit() const {
    const Orbit& top = orbits[kTopRig];
    const Orbit& middle = orbits[kMiddleRig];
    const Orbit& bottom = orbits[kBottomRig];
    if (m_yAxisValue >= 0.5f) {
        // Each half of the axis is stretched to 0..1. With the default orbits, 0.75 gives t = 0.5,
        // a height of 3.5 and a radius of 2.375.
        const float t = (m_yAxisValue - 0.5f) * 2.0f;
        return Orbit(lerp(middle.height, top.height, t), lerp(middle.radius, top.radius, t));
    }
    const float t = m_yAxisValue * 2.0f;
    return Orbit(lerp(bottom.height, middle.height, t), lerp(bottom.radius, middle.radius, t));
}

void FreeLookCamera::computePose(glm::vec3& position, glm::quat& rotation) const {
    if (!follow) {
        VirtualCamera::computePose(position, rotation);
        return;
    }
    const Orbit orbit = currentOrbit();
    const glm::vec3 target = follow->transform().position();
    const glm::quat around = glm::angleAxis(glm::radians(xAxisValue), kUp);
    position = target + around * glm::vec3(0.0f, orbit.height, -orbit.radius);
    const glm::vec3 aim = lookAt ? lookAt->transform().position() : target;
    // With the camera practically on the point it aims at there is no direction to face, so the
    // transform's rotation is kept.
    rotation = glm::length(aim - position) > 1e-5f ? lookRotation(aim - position) : transform().rotation();
}

CameraState FreeLookCamera::state() const {
    CameraState s = VirtualCamera::state();
    // The noise of the two rigs around the Y axis value, blended like the orbits.
    const int lower = m_yAxisValue >= 0.5f ? kMiddleRig : kBottomRig;
    const int upper = m_yAxisValue >= 0.5f ? kTopRig : kMiddleRig;
    const float t = m_yAxisValue >= 0.5f ? (m_yAxisValue - 0.5f) * 2.0f : m_yAxisValue * 2.0f;
    // A rig without noise counts as zero gain, so the shake fades out towards it.
    const CameraNoise none{0.0f, 0.0f};
    const CameraNoise* a = rigNoise(lower);
    const CameraNoise* b = rigNoise(upper);
    const CameraNoise na = a ? *a : none, nb = b ? *b : none;
    const float amplitude = lerp(na.amplitudeGain, nb.amplitudeGain, t);
    const float frequency = lerp(na.frequencyGain, nb.frequencyGain, t);
    if (amplitude == 0.0f) return s;
    const double phase = engine().time().time * static_cast<double>(frequency) * 2.0 * 3.14159265358979323846;
    // The second sine runs 1.37 times as fast; at equal rates both would match and the camera
    // would only swing along one diagonal.
    const glm::vec2 shake(static_cast<float>(std::sin(phase)), static_cast<float>(std::sin(phase * 1.37)));
    s.position += (s.rotation * kRight) * shake.x * amplitude + (s.rotation * kUp) * shake.y * amplitude;
    return s;
}

} // namespace engine
