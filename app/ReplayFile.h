#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pizzeria {

// One fed pointer event: applied at the start of engine frame `frame` (1 is the first frame).
struct ReplayEvent {
    // Small, so that a long recording held in memory stays well below its file's size.
    enum class Device : std::uint8_t { Touch, Mouse };
    enum class Phase : std::uint8_t { Down, Move, Up };

    std::int64_t frame = 1;
    Device device = Device::Touch;
    Phase phase = Phase::Down;
    // The finger of a touch, the button of the mouse (0 left, 1 right, 2 middle).
    int finger = 0;
    float x = 0.0f;
    float y = 0.0f;

    engine::RawInputEvent toRawEvent() const;
    // Nothing for what the file cannot hold (keys, pens, cancelled pointers).
    static std::optional<ReplayEvent> fromRawEvent(std::int64_t frame, const engine::RawInputEvent& event);

    friend bool operator==(const ReplayEvent&, const ReplayEvent&) = default;
};

// A recorded run: what pins the simulation (seed, frame rate, start instant, screen) and the events fed.
struct Replay {
    static constexpr const char* Format = "pizzeria-replay";
    static constexpr int Version = 1;

    std::uint32_t seed = 0;
    int fps = 60;
    // ISO 8601 UTC, as the host's --start-time takes it.
    std::string startTime = "2026-01-01T09:00:00Z";
    int screenWidth = 1920;
    int screenHeight = 1080;
    // In frame order.
    std::vector<ReplayEvent> events;

    // The last event's frame, 0 without events.
    std::int64_t lastFrame() const { return events.empty() ? 0 : events.back().frame; }
};

// Reads a replay document; nothing, with the reason in `error`, for anything but a well-formed one. The
// document is read as a stream of tokens into the events, never held as a tree, and a frame beyond the
// longest run the host plays (kMaxRunSeconds at the replay's fps) is refused.
std::optional<Replay> parseReplay(const std::string& text, std::string& error);
// The same, read from the file as it goes, so only the events are held; an error when it cannot be read.
std::optional<Replay> readReplayFile(const std::string& path, std::string& error);
std::string replayToJson(const Replay& replay);

} // namespace pizzeria
