/*
 * Builds raw events and keeps them in one scripted list until their frame or time comes. The
 * gesture helpers break down into single events that end up in at or atTime, which append to that
 * list. In the Input phase the input system calls emitDue, which splits the list, tells the
 * recorder and appends the due events to the system's queue. From there they are dispatched like
 * queued device events.
 */
#include "engine/input/InputFeeder.h"

#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kTimeTolerance = 1e-6;
}

InputFeeder& InputFeeder::of(Engine& engine) {
    return InputSystem::of(engine).feeder();
}

RawInputEvent InputFeeder::touch(RawInputKind kind, int finger, glm::vec2 position) {
    return RawInputEvent(kind, PointerDevice::Touch, finger, position);
}

RawInputEvent InputFeeder::mouse(RawInputKind kind, int button, glm::vec2 position) {
    return RawInputEvent(kind, PointerDevice::Mouse, button, position);
}

RawInputEvent InputFeeder::pen(RawInputKind kind, glm::vec2 position) {
    return RawInputEvent(kind, PointerDevice::Pen, 0, position);
}

RawInputEvent InputFeeder::key(RawInputKind kind, KeyCode key) {
    // isPointer decides by kind, so the Touch device given here does not make a key event count as
    // a finger.
    RawInputEvent e(kind, PointerDevice::Touch, 0, glm::vec2(0.0f));
    e.key = key;
    return e;
}

void InputFeeder::at(std::int64_t frame, const RawInputEvent& event) {
    m_scripted.push_back(Scripted{false, frame, 0.0, m_sequence++, event});
}

void InputFeeder::atTime(double unscaledSeconds, const RawInputEvent& event) {
    m_scripted.push_back(Scripted{true, 0, unscaledSeconds, m_sequence++, event});
}

void InputFeeder::tap(std::int64_t frame, glm::vec2 position, int finger, int frames) {
    press(frame, position, finger);
    // With frames at 0 or below both events fall in one frame; the press still applies first
    // because it was scripted first.
    release(frame + std::max(frames, 0), position, finger);
}

// The press goes by frame and the release by time, so startTime must be the unscaled time of the
// press frame for the hold to last as long as asked: start 2.0 and 0.5 seconds release in the
// first frame that reaches 2.5.
void InputFeeder::hold(std::int64_t frame, double startTime, glm::vec2 position, double seconds, int finger) {
    press(frame, position, finger);
    atTime(startTime + seconds, touch(RawInputKind::PointerUp, finger, position));
}

void InputFeeder::press(std::int64_t frame, glm::vec2 position, int finger) {
    at(frame, touch(RawInputKind::PointerDown, finger, position));
}

void InputFeeder::moveTo(std::int64_t frame, glm::vec2 position, int finger) {
    at(frame, touch(RawInputKind::PointerMove, finger, position));
}

void InputFeeder::release(std::int64_t frame, glm::vec2 position, int finger) {
    at(frame, touch(RawInputKind::PointerUp, finger, position));
}

void InputFeeder::drag(std::int64_t frame, const std::vector<glm::vec2>& path, int finger,
                       int framesPerStep) {
    if (path.empty()) return;
    // Three points from frame 10 with a step of 2 give down at 10, moves at 12 and 14, up at 16. A
    // single point gives down at 10 and up at 12.
    const int step = std::max(framesPerStep, 1);
    press(frame, path.front(), finger);
    std::int64_t f = frame;
    for (std::size_t i = 1; i < path.size(); ++i) {
        f += step;
        moveTo(f, path[i], finger);
    }
    release(f + step, path.back(), finger);
}

void InputFeeder::keyPress(std::int64_t frame, KeyCode keyCode) {
    at(frame, key(RawInputKind::KeyDown, keyCode));
    at(frame + 1, key(RawInputKind::KeyUp, keyCode));
}

void InputFeeder::emitDue(std::int64_t frame, double unscaledTime, std::vector<RawInputEvent>& out) {
    // Due events keep their scripted order: a scenario reads top to bottom.
    std::vector<Scripted> due;
    std::vector<Scripted> later;
    for (Scripted& s : m_scripted) {
        // An event scripted for a frame already past is still due and goes out at the next call.
        // The tolerance keeps rounding in summed frame times from delaying a timed event by a
        // frame.
        const bool isDue = s.byTime ? s.time <= unscaledTime + kTimeTolerance : s.frame <= frame;
        (isDue ? due : later).push_back(std::move(s));
    }
    // The list is replaced before the recorder runs, so an event scripted from inside it waits for
    // a later call.
    m_scripted = std::move(later);
    for (Scripted& s : due) {
        if (m_recorder) m_recorder(frame, s.event);
        out.push_back(s.event);
    }
}

} // namespace engine
