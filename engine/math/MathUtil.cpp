/*
 * Rotation, interpolation, angle and smoothing helpers shared by engine code. Rotations are glm
 * quaternions and angles are in degrees, converted to radians just around the trigonometric calls.
 * The functions keep no state; the one value carried between calls is the velocity the caller
 * passes to smoothDamp. The angle helpers wrap through repeat and deltaAngle, so a change to their
 * ranges reaches all of them.
 */
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

float normaliseDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    const double snapped = std::round(d * 100.0) / 100.0;
    if (std::abs(snapped - d) < 1e-4) d = snapped;
    // Snapping can reach the upper bound: 359.99999 rounds to 360 and must become 0.
    if (d >= 360.0) d -= 360.0;
    return static_cast<float>(d);
}

} // namespace

glm::quat eulerDegreesToQuat(const glm::vec3& degrees) {
    const glm::dquat qx = glm::angleAxis(degrees.x * kDegToRad, glm::dvec3(1, 0, 0));
    const glm::dquat qy = glm::angleAxis(degrees.y * kDegToRad, glm::dvec3(0, 1, 0));
    const glm::dquat qz = glm::angleAxis(degrees.z * kDegToRad, glm::dvec3(0, 0, 1));
    return glm::quat(qy * qx * qz);
}

glm::vec3 quatToEulerDegrees(const glm::quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // glm matrices are column-major: m[col][row].
    const double r12 = m[2][1], r02 = m[2][0], r22 = m[2][2], r10 = m[0][1], r11 = m[1][1];
    const double r20 = m[0][2], r00 = m[0][0];
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    const double sx = std::clamp(-r12, -1.0, 1.0);
    double x = std::asin(sx), y, z;
    // asin yields pitch from -90 to 90 only, so Euler angles (100, 0, 0) read back as (80, 180,
    // 180), which is the same rotation.
    if (std::abs(sx) < 0.9999999) {
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis and cannot be told
        // apart, so roll is set to 0 and yaw takes the whole turn.
        y = std::atan2(-r20, r00);
        z = 0.0;
    }
    return {normaliseDegrees(x * kRadToDeg), normaliseDegrees(y * kRadToDeg),
            normaliseDegrees(z * kRadToDeg)};
}

float angleBetween(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence the absolute value; the minimum keeps acos in its
    // domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return static_cast<float>(2.0 * std::acos(d) * kRadToDeg);
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    // An up vector parallel to forward gives no right axis. World up replaces it, or world right
    // when forward itself is nearly vertical.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kRight, f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float total = angleBetween(from, to);
    if (total <= 0.0f || total <= maxDegrees) return to;
    // With 90 degrees to go and a limit of 30, this takes a third of the way. A negative limit
    // counts as 0 and keeps the rotation.
    return glm::slerp(from, to, std::max(0.0f, maxDegrees) / total);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float inverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : clamp01((v - a) / (b - a));
}
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * clamp01(t);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 delta = target - current;
    const float dist = glm::length(delta);
    // The zero test matters for a negative maxDistance, which would otherwise reach the division
    // below with a zero length.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + delta / dist * maxDistance;
}

float repeat(float t, float length) {
    // floor makes negative input wrap upwards: repeat(-30, 360) is 330. The clamp absorbs rounding
    // at both ends; length must be above zero.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float pingPong(float t, float length) {
    const float r = repeat(t, length * 2.0f);
    // pingPong(5, 3) wraps to 5 within 6, then gives 3 - |5 - 3| = 1.
    return length - std::abs(r - length);
}

float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float d = deltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // The result is not wrapped: from 358 towards 10 by at most 5 gives 363.
    return moveTowards(current, current + d, maxDelta);
}

bool approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, with a small fixed floor so that values near
    // zero can still match.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1920929e-7f * 8.0f);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float original = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to the goal limits the speed; the target is then moved to match the
    // shortened distance.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step passed the real goal, which is why the unclamped target was kept; the
    // output then lands on it.
    if ((original - current > 0.0f) == (output > original)) {
        output = original;
        velocity = (output - original) / deltaTime;
    }
    return output;
}

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    // Each axis is damped and limited on its own, so a diagonal move can exceed maxSpeed overall.
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

float angle(const glm::vec3& from, const glm::vec3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    const float d = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return static_cast<float>(std::acos(d) * kRadToDeg);
}

float signedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float a = angle(from, to);
    const float s = glm::dot(axis, glm::cross(from, to));
    // From forward to right around up gives +90, the reverse -90. The size is the full angle
    // between the vectors, not its projection around the axis.
    return s < 0.0f ? -a : a;
}

} // namespace engine
