#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Axes of the game's world: +x right, +y up, +z forward.
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Euler degrees are applied z first, then x, then y (roll, pitch, yaw).
glm::quat eulerDegreesToQuat(const glm::vec3& degrees);
// Read back with every angle in [0, 360); angles within 1e-4 degrees of a hundredth of a degree are snapped
// to it, so whole angles survive a round trip through a quaternion exactly.
glm::vec3 quatToEulerDegrees(const glm::quat& rotation);
// Angle between two rotations in degrees.
float angleBetween(const glm::quat& a, const glm::quat& b);
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

float clamp01(float v);
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
float inverseLerp(float a, float b, float v);
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t);
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
float repeat(float t, float length);
float pingPong(float t, float length);
// Shortest signed difference from `current` to `target` in degrees, in (-180, 180].
float deltaAngle(float current, float target);
float lerpAngle(float a, float b, float t);
float moveTowardsAngle(float current, float target, float maxDelta);
bool approximately(float a, float b);
// Critically damped spring towards `target`; `velocity` carries state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = 1e30f);
// Signed angle in degrees from `from` to `to` around `axis`.
float signedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
float angle(const glm::vec3& from, const glm::vec3& to);

} // namespace engine
