#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

// Numbers are fixed: the polled touch state reports them.
enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One contact of a finger from its press to its release.
struct Touch {
    // Unique within a run, increasing with each new contact.
    std::int64_t touchId = 0;
    int fingerIndex = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 startPosition{0.0f};
    // Movement since the previous frame.
    glm::vec2 delta{0.0f};
    double startTime = 0.0;
    float pressure = 1.0f;
    glm::vec2 radius{0.0f};

    bool isInProgress() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// A finger slot of the touch screen. A finger keeps its identity across contacts, so a listener can
// compare the finger of a later event with one it tracks.
class Finger {
public:
    explicit Finger(int index = 0) : m_index(index) {}

    int index() const { return m_index; }
    // Whether the finger is on the screen now.
    bool isActive() const { return m_active; }
    glm::vec2 screenPosition() const { return m_touch.position; }
    // The current contact, or the last one once the finger is lifted.
    const Touch& currentTouch() const { return m_touch; }

private:
    friend class TouchInput;
    int m_index;
    bool m_active = false;
    Touch m_touch;
};

} // namespace engine
