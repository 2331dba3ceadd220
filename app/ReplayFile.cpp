#include "app/ReplayFile.h"

#include "engine/time/DateTime.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace pizzeria {

namespace {

using nlohmann::json;

// Bounds that keep a hand-edited or damaged file from asking for absurd runs.
constexpr int kMaxFps = 1000;
constexpr int kMaxScreenSide = 16384;
constexpr int kMaxFinger = 31;
constexpr std::int64_t kMaxFrame = std::int64_t{1} << 40;

const char* deviceName(ReplayEvent::Device device) {
    return device == ReplayEvent::Device::Mouse ? "mouse" : "touch";
}

const char* phaseName(ReplayEvent::Phase phase) {
    switch (phase) {
    case ReplayEvent::Phase::Down:
        return "down";
    case ReplayEvent::Phase::Move:
        return "move";
    case ReplayEvent::Phase::Up:
        return "up";
    }
    return "down";
}

std::optional<std::int64_t> integerIn(const json& doc, const char* key, std::int64_t low, std::int64_t high) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
    // Unsigned values above the signed range read as negative here and fail the bound.
    const auto value = it->get<std::int64_t>();
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(high)) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<float> coordinate(const json& doc, const char* key) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_number()) return std::nullopt;
    const double value = it->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<std::string> text(const json& doc, const char* key) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool readHeader(const json& doc, Replay& replay, std::string& error) {
    if (text(doc, "format") != Replay::Format) {
        error = std::string("\"format\" must be \"") + Replay::Format + "\"";
        return false;
    }
    if (integerIn(doc, "version", Replay::Version, Replay::Version) != Replay::Version) {
        error = "\"version\" must be 1";
        return false;
    }
    const auto seed = integerIn(doc, "seed", 0, std::numeric_limits<std::uint32_t>::max());
    const auto fps = integerIn(doc, "fps", 1, kMaxFps);
    const auto start = text(doc, "startTime");
    if (!seed || !fps || !start) {
        error = "\"seed\" (0 to 4294967295), \"fps\" (1 to 1000) and \"startTime\" are required";
        return false;
    }
    if (!engine::DateTime::parseIso8601Utc(*start)) {
        error = "\"startTime\" is not an ISO 8601 UTC instant";
        return false;
    }
    const auto screen = doc.find("screen");
    if (screen == doc.end() || !screen->is_array() || screen->size() != 2 ||
        !(*screen)[0].is_number_integer() || !(*screen)[1].is_number_integer()) {
        error = "\"screen\" must be [width, height]";
        return false;
    }
    const auto width = (*screen)[0].get<std::int64_t>();
    const auto height = (*screen)[1].get<std::int64_t>();
    if (width < 1 || height < 1 || width > kMaxScreenSide || height > kMaxScreenSide) {
        error = "\"screen\" sides must be 1 to 16384 pixels";
        return false;
    }
    replay.seed = static_cast<std::uint32_t>(*seed);
    replay.fps = static_cast<int>(*fps);
    replay.startTime = *start;
    replay.screenWidth = static_cast<int>(width);
    replay.screenHeight = static_cast<int>(height);
    return true;
}

std::optional<ReplayEvent> readEvent(const json& doc, std::string& why) {
    if (!doc.is_object()) {
        why = "is not an object";
        return std::nullopt;
    }
    ReplayEvent event;
    const auto frame = integerIn(doc, "frame", 1, kMaxFrame);
    const auto device = text(doc, "device");
    const auto phase = text(doc, "phase");
    const auto finger = integerIn(doc, "finger", 0, kMaxFinger);
    const auto x = coordinate(doc, "x");
    const auto y = coordinate(doc, "y");
    if (!frame || !device || !phase || !finger || !x || !y) {
        why = "needs frame (1 and up), device, phase, finger (0 to 31), x and y";
        return std::nullopt;
    }
    if (*device == "touch")
        event.device = ReplayEvent::Device::Touch;
    else if (*device == "mouse" && *finger <= 2)
        event.device = ReplayEvent::Device::Mouse;
    else {
        why = "device must be touch, or mouse with button 0 to 2";
        return std::nullopt;
    }
    if (*phase == "down")
        event.phase = ReplayEvent::Phase::Down;
    else if (*phase == "move")
        event.phase = ReplayEvent::Phase::Move;
    else if (*phase == "up")
        event.phase = ReplayEvent::Phase::Up;
    else {
        why = "phase must be down, move or up";
        return std::nullopt;
    }
    event.frame = *frame;
    event.finger = static_cast<int>(*finger);
    event.x = *x;
    event.y = *y;
    return event;
}

bool readEvents(const json& doc, Replay& replay, std::string& error) {
    const auto events = doc.find("events");
    if (events == doc.end() || !events->is_array()) {
        error = "\"events\" must be a list";
        return false;
    }
    for (std::size_t i = 0; i < events->size(); ++i) {
        std::string why;
        auto event = readEvent((*events)[i], why);
        if (!event) {
            error = "event " + std::to_string(i) + " " + why;
            return false;
        }
        if (event->frame < replay.lastFrame()) {
            error = "event " + std::to_string(i) +
                    " comes before the one above it; events must be in frame order";
            return false;
        }
        replay.events.push_back(*event);
    }
    return true;
}

} // namespace

engine::RawInputEvent ReplayEvent::toRawEvent() const {
    const auto kind = phase == Phase::Down   ? engine::RawInputKind::PointerDown
                      : phase == Phase::Move ? engine::RawInputKind::PointerMove
                                             : engine::RawInputKind::PointerUp;
    const auto pointer =
        device == Device::Mouse ? engine::PointerDevice::Mouse : engine::PointerDevice::Touch;
    return engine::RawInputEvent(kind, pointer, finger, glm::vec2(x, y));
}

std::optional<ReplayEvent> ReplayEvent::fromRawEvent(std::int64_t frame, const engine::RawInputEvent& raw) {
    ReplayEvent event;
    switch (raw.kind) {
    case engine::RawInputKind::PointerDown:
        event.phase = Phase::Down;
        break;
    case engine::RawInputKind::PointerMove:
        event.phase = Phase::Move;
        break;
    case engine::RawInputKind::PointerUp:
        event.phase = Phase::Up;
        break;
    default:
        return std::nullopt;
    }
    if (raw.device == engine::PointerDevice::Pen) return std::nullopt;
    event.device = raw.device == engine::PointerDevice::Mouse ? Device::Mouse : Device::Touch;
    event.frame = frame;
    event.finger = raw.index;
    event.x = raw.position.x;
    event.y = raw.position.y;
    return event;
}

std::optional<Replay> parseReplay(const std::string& textIn, std::string& error) {
    const json doc = json::parse(textIn, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Replay replay;
    if (!readHeader(doc, replay, error) || !readEvents(doc, replay, error)) return std::nullopt;
    return replay;
}

std::string replayToJson(const Replay& replay) {
    // Ordered, so that the header reads first and a diff of two recordings stays small.
    using ordered = nlohmann::ordered_json;
    ordered events = ordered::array();
    for (const ReplayEvent& e : replay.events)
        events.push_back(ordered{{"frame", e.frame},
                                 {"device", deviceName(e.device)},
                                 {"phase", phaseName(e.phase)},
                                 {"finger", e.finger},
                                 {"x", e.x},
                                 {"y", e.y}});
    const ordered doc = {{"format", Replay::Format},
                         {"version", Replay::Version},
                         {"seed", replay.seed},
                         {"fps", replay.fps},
                         {"startTime", replay.startTime},
                         {"screen", {replay.screenWidth, replay.screenHeight}},
                         {"events", events}};
    return doc.dump(1) + "\n";
}

} // namespace pizzeria
