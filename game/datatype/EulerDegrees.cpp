#include "game/datatype/EulerDegrees.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double kPi = glm::pi<double>();
// Snapping this close to a whole degree is far below what a float angle above 1 degree can resolve.
constexpr double kWholeDegreeSnap = 1e-5;

double toSavedRange(double radians) {
    double degrees = std::fmod(radians * 180.0 / kPi, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    const double whole = std::round(degrees);
    if (std::fabs(degrees - whole) < kWholeDegreeSnap) degrees = whole;
    // Adding zero turns a negative zero into the zero a fresh rotation writes.
    return (degrees >= 360.0 ? degrees - 360.0 : degrees) + 0.0;
}

glm::dquat about(double degrees, const glm::dvec3& axis) {
    return glm::angleAxis(degrees * kPi / 180.0, axis);
}

} // namespace

glm::quat EulerDegrees::ToQuaternion(const glm::vec3& degrees) {
    const glm::dquat q =
        about(degrees.y, {0, 1, 0}) * about(degrees.x, {1, 0, 0}) * about(degrees.z, {0, 0, 1});
    return glm::quat(q);
}

glm::vec3 EulerDegrees::FromQuaternion(const glm::quat& rotation) {
    glm::dquat q(rotation);
    const double length = glm::length(q);
    if (!(length > 1e-12)) return glm::vec3(0.0f);
    q /= length;
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double m00 = 1 - 2 * (y * y + z * z);
    const double m02 = 2 * (x * z + w * y);
    const double m10 = 2 * (x * y + w * z);
    const double m11 = 1 - 2 * (x * x + z * z);
    const double m12 = 2 * (y * z - w * x);
    const double m20 = 2 * (x * z - w * y);
    const double m22 = 1 - 2 * (x * x + y * y);

    const double angleX = std::asin(std::clamp(-m12, -1.0, 1.0));
    double angleY, angleZ;
    if (std::fabs(m12) < 1.0 - 1e-12) {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: the y and z turns share one axis, so all of it goes to y.
        angleY = std::atan2(-m20, m00);
        angleZ = 0.0;
    }
    return glm::vec3(static_cast<float>(toSavedRange(angleX)), static_cast<float>(toSavedRange(angleY)),
                     static_cast<float>(toSavedRange(angleZ)));
}

} // namespace game
