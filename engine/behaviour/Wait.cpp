/*
 * Measures elapsed time from a start stamp, which each resume moves forward by the length of the
 * pause.
 */
#include "engine/behaviour/Wait.h"

namespace engine::bt {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

void Wait::declareParameters(Parameters& params) {
    params.add("seconds", seconds);
}

void Wait::onStart() {
    m_startTime = time();
}

TaskStatus Wait::onTick() {
    if (!seconds || !seconds->hasValue()) return TaskStatus::Failure;
    const double elapsed = time() - m_startTime;
    return elapsed + kTimeEpsilon >= seconds->value() ? TaskStatus::Success : TaskStatus::Running;
}

// Started at 10, paused at 12 and resumed at 20, the stamp moves to 18, so 2 seconds remain
// counted.
void Wait::onPause(bool paused) {
    if (paused)
        m_pausedAt = time();
    else
        m_startTime += time() - m_pausedAt;
}

void Wait::onReset() {
    seconds = SharedFloat::from(1.0f);
    m_startTime = 0.0;
}

} // namespace engine::bt
