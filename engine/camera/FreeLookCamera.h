#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/data/ExtraFieldConverters.h"

#include <array>
#include <optional>

namespace engine {

// One orbit of a free-look camera: how high above the target and how far from it.
struct Orbit {
    float height = 0.0f;
    float radius = 0.0f;

    static void describe(FieldList<Orbit>& fields) {
        fields.field("height", &Orbit::height).field("radius", &Orbit::radius);
    }

    Orbit() = default;
    Orbit(float height, float radius) : height(height), radius(radius) {}
    friend bool operator==(const Orbit&, const Orbit&) = default;
};

// Shake on one rig, as gains of the rig's noise profile: the camera moves up to `amplitudeGain` units
// sideways and up, `frequencyGain` times per second.
struct CameraNoise {
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
};

// A camera orbiting its follow target on three orbits (top, middle, bottom). The X axis turns it around the
// target in degrees (0 looks along +z); the Y axis (0..1) slides it from the bottom orbit (0) through the
// middle (0.5) to the top (1). It looks at its look-at target, or at the follow target without one.
class FreeLookCamera : public VirtualCamera {
public:
    static constexpr int kTopRig = 0;
    static constexpr int kMiddleRig = 1;
    static constexpr int kBottomRig = 2;

    static void describe(FieldList<FreeLookCamera>& fields) {
        fields.inherit<VirtualCamera>()
            .field("orbits", &FreeLookCamera::orbits)
            .field("xAxisValue", &FreeLookCamera::xAxisValue)
            .property("yAxisValue", &FreeLookCamera::yAxisValue, &FreeLookCamera::setYAxisValue);
    }

    std::array<Orbit, 3> orbits{Orbit(4.5f, 1.75f), Orbit(2.5f, 3.0f), Orbit(0.4f, 1.3f)};
    float xAxisValue = 0.0f;

    float yAxisValue() const { return m_yAxisValue; }
    void setYAxisValue(float value);

    // The noise of a rig, or null when that rig has none.
    CameraNoise* rigNoise(int rig);
    const CameraNoise* rigNoise(int rig) const;
    void addRigNoise(int rig, CameraNoise noise = {});

    // The orbit at the current Y axis value.
    Orbit currentOrbit() const;
    CameraState state() const override;

protected:
    void computePose(glm::vec3& position, glm::quat& rotation) const override;

private:
    float m_yAxisValue = 0.5f;
    std::array<std::optional<CameraNoise>, 3> m_noise;
};

} // namespace engine
