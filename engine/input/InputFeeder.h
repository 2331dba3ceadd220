#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Engine;

// Scripted input for tests and the host: events applied at the start of a given frame (the engine's
// frame count, 1 in the first frame) or of the first frame whose unscaled time reaches a given time.
// Events due in the same frame apply in the order they were scripted.
class InputFeeder {
public:
    static InputFeeder& of(Engine& engine);

    static RawInputEvent touch(RawInputKind kind, int finger, glm::vec2 position);
    static RawInputEvent mouse(RawInputKind kind, int button, glm::vec2 position);
    static RawInputEvent pen(RawInputKind kind, glm::vec2 position);
    static RawInputEvent key(RawInputKind kind, KeyCode key);

    void at(std::int64_t frame, const RawInputEvent& event);
    void atTime(double unscaledSeconds, const RawInputEvent& event);

    // A finger down at `frame` and up where it went down `frames` later.
    void tap(std::int64_t frame, glm::vec2 position, int finger = 0, int frames = 1);
    // A finger down at `frame`, released `seconds` later (unscaled time).
    void hold(std::int64_t frame, double startTime, glm::vec2 position, double seconds, int finger = 0);
    void press(std::int64_t frame, glm::vec2 position, int finger = 0);
    void moveTo(std::int64_t frame, glm::vec2 position, int finger = 0);
    void release(std::int64_t frame, glm::vec2 position, int finger = 0);
    // Down on the first point at `frame`, then one point every `framesPerStep` frames, up on the last
    // point one step after it was reached.
    void drag(std::int64_t frame, const std::vector<glm::vec2>& path, int finger = 0, int framesPerStep = 1);
    // Down at `frame`, up in the next frame.
    void keyPress(std::int64_t frame, KeyCode key);

    // Told of every event as it is applied, with the frame it is applied in (the host records runs so).
    using Recorder = std::function<void(std::int64_t frame, const RawInputEvent& event)>;
    void setRecorder(Recorder recorder) { m_recorder = std::move(recorder); }

    bool idle() const { return m_scripted.empty(); }
    void clear() { m_scripted.clear(); }

    // Used by the input system: moves the due events, in order, to `out`.
    void emitDue(std::int64_t frame, double unscaledTime, std::vector<RawInputEvent>& out);

private:
    struct Scripted {
        bool byTime;
        std::int64_t frame;
        double time;
        std::uint64_t sequence;
        RawInputEvent event;
    };
    std::vector<Scripted> m_scripted;
    std::uint64_t m_sequence = 0;
    Recorder m_recorder;
};

} // namespace engine
