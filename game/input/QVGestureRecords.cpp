/*
 * Builds up the measurements of a stroke and turns them into the records that listeners receive. A
 * gesture starts with its three positions at the press point; SubmitPoint then adds path length
 * and unit step directions. The input records copy those totals and derive direction and velocity,
 * so they do not follow later points.
 */
#include "game/input/QVGestureRecords.h"

#include <glm/geometric.hpp>
#include <limits>

namespace game {

namespace {

constexpr float kMinDistance = 1e-5f;

// Returns zero for points that nearly coincide, which avoids dividing by a tiny length when a
// stroke returns to its start.
glm::vec2 DirectionOrZero(const glm::vec2& from, const glm::vec2& to) {
    const float length = glm::distance(from, to);
    return length > kMinDistance ? (to - from) / length : glm::vec2(0.0f);
}

} // namespace

QVActiveGesture::QVActiveGesture(int inputId, const glm::vec2& startPosition, double startTime)
    : InputId(inputId), StartTime(startTime), EndTime(startTime), StartPosition(startPosition),
      PreviousPosition(startPosition), EndPosition(startPosition) {
}

void QVActiveGesture::SubmitPoint(const glm::vec2& position, double time) {
    EndTime = time;
    const glm::vec2 step = position - EndPosition;
    const float length = glm::length(step);
    if (length <= std::numeric_limits<float>::epsilon()) return;
    // Samples starts at 1 for the press, so its old value equals the number of steps including
    // this one and is never zero as a divisor.
    const int before = Samples;
    Samples = before + 1;
    accumulatedNormalized += step / length;
    PreviousPosition = EndPosition;
    EndPosition = position;
    // Overall direction dotted with the mean step direction: 10 right then 10 up gives (0.71,
    // 0.71) with (0.5, 0.5), about 0.71.
    SwipeDirectionSameness = glm::dot(DirectionOrZero(StartPosition, position),
                                      accumulatedNormalized / static_cast<float>(before));
    TravelDistance += length;
}

QVSwipeInput::QVSwipeInput(const QVActiveGesture& gesture)
    : InputId(gesture.InputId), StartPosition(gesture.StartPosition),
      PreviousPosition(gesture.PreviousPosition), EndPosition(gesture.EndPosition),
      SwipeDirection(DirectionOrZero(gesture.StartPosition, gesture.EndPosition)),
      TravelDistance(gesture.TravelDistance), SwipeDuration(gesture.EndTime - gesture.StartTime),
      SwipeSameness(gesture.SwipeDirectionSameness) {
    // Average speed along the path, not between its ends: 30 units in 0.2 gives 150. A zero
    // duration gives 0.
    SwipeVelocity = SwipeDuration > 0.0 ? static_cast<float>(TravelDistance / SwipeDuration) : 0.0f;
}

QVTapInput::QVTapInput(const QVActiveGesture& gesture)
    : PressPosition(gesture.StartPosition), ReleasePosition(gesture.EndPosition),
      TapDuration(gesture.EndTime - gesture.StartTime), TapDrift(gesture.TravelDistance),
      TimeStamp(gesture.EndTime) {
}

} // namespace game
