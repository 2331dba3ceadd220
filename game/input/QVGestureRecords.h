#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace game {

// One reading of the pointer action.
struct QVPointerInput {
    bool Contact = false;
    int InputId = 0;
    glm::vec2 Position{0.0f};
    std::optional<glm::vec2> Tilt;
    std::optional<float> Pressure;
    std::optional<glm::vec2> Radius;
    std::optional<float> Twist;
};

// One pointer in contact, followed from press to release.
class QVActiveGesture {
public:
    QVActiveGesture(int inputId, const glm::vec2& startPosition, double startTime);

    // Adds a point; a point where the stroke already ends only moves the end time.
    void SubmitPoint(const glm::vec2& position, double time);

    int InputId = 0;
    double StartTime = 0.0;
    double EndTime = 0.0;
    glm::vec2 StartPosition{0.0f};
    glm::vec2 PreviousPosition{0.0f};
    glm::vec2 EndPosition{0.0f};
    int Samples = 1;
    // 1 for a straight stroke, falling as it bends or turns back.
    float SwipeDirectionSameness = 1.0f;
    float TravelDistance = 0.0f;
    glm::vec2 accumulatedNormalized{0.0f};
};

struct QVSwipeInput {
    QVSwipeInput() = default;
    explicit QVSwipeInput(const QVActiveGesture& gesture);

    int InputId = 0;
    glm::vec2 StartPosition{0.0f};
    glm::vec2 PreviousPosition{0.0f};
    glm::vec2 EndPosition{0.0f};
    glm::vec2 SwipeDirection{0.0f};
    float SwipeVelocity = 0.0f;
    float TravelDistance = 0.0f;
    double SwipeDuration = 0.0;
    float SwipeSameness = 0.0f;
};

struct QVTapInput {
    QVTapInput() = default;
    explicit QVTapInput(const QVActiveGesture& gesture);

    glm::vec2 PressPosition{0.0f};
    glm::vec2 ReleasePosition{0.0f};
    double TapDuration = 0.0;
    float TapDrift = 0.0f;
    double TimeStamp = 0.0;
};

} // namespace game
