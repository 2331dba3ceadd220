/*
 * Reads and writes replays as JSON and converts their events to and from the engine's raw input
 * events. Reading is a single pass: the parser calls ReplayReader's handlers, which track where in
 * the document they are, keep the header's members and build events as they close; finish() then
 * checks what was gathered and hands over the replay. Each reader serves one document. Writing
 * builds an ordered tree with the same member names and words that the reader accepts, so the two
 * sides have to change together.
 */
#include "app/ReplayFile.h"

#include "app/RunLength.h"
#include "engine/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace pizzeria {

namespace {

using nlohmann::json;

// Bounds that keep a hand-edited or damaged file from asking for absurd runs.
constexpr int kMaxFps = 1000;
constexpr int kMaxScreenSide = 16384;
// The highest finger number accepted, so numbers run from 0 to 31.
constexpr int kMaxFinger = 31;
// The longest run at the highest frame rate; the replay's own rate bounds it further once it is known.
constexpr std::int64_t kMaxFrame = kMaxRunSecondsWhole * kMaxFps;

// These words, and those of phaseName, are compared literally in readEvent; a change here without
// one there makes new recordings unreadable.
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

// A value of the document as far as a replay reads it: scalars are kept, a list or an object only as such.
struct Value {
    // The parser reports a whole number without a minus sign as unsigned and a negative one as
    // signed, hence two integer kinds. Structure marks a list or an object whose content was not
    // kept.
    enum class Kind { Null, Boolean, Integer, Unsigned, Float, Text, Structure };
    Value() = default;
    explicit Value(Kind k) : kind(k) {}

    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double number = 0.0;
    std::string string;

    // Goes by how the number was written: 60 is an integer, while 60.0 is a Float and is refused
    // where an integer is needed.
    bool isInteger() const { return kind == Kind::Integer || kind == Kind::Unsigned; }
    bool isNumber() const { return isInteger() || kind == Kind::Float; }
    double asDouble() const {
        return kind == Kind::Integer ? double(integer) : kind == Kind::Unsigned ? double(unsignedInteger) : number;
    }
};

// The members of one object, the last of a repeated key winning (as a parsed tree keeps it).
using Members = std::map<std::string, Value>;

// Empty when the member is missing, is no integer or lies outside low to high, both included.
// `high` must not be negative, as it is converted to unsigned for the comparison.
std::optional<std::int64_t> integerIn(const Members& doc, const char* key, std::int64_t low, std::int64_t high) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->second.isInteger()) return std::nullopt;
    const Value& v = it->second;
    if (v.kind == Value::Kind::Unsigned) {
        // Compared before the conversion to signed: 18446744073709551615 would otherwise turn into
        // -1 and could pass as a small value.
        if (v.unsignedInteger > std::uint64_t(high)) return std::nullopt;
        return std::int64_t(v.unsignedInteger) >= low ? std::optional<std::int64_t>(std::int64_t(v.unsignedInteger))
                                                      : std::nullopt;
    }
    if (v.integer < low || v.integer > high) return std::nullopt;
    return v.integer;
}

std::optional<float> coordinate(const Members& doc, const char* key) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->second.isNumber()) return std::nullopt;
    const double value = it->second.asDouble();
    // Converting a double beyond float's range is undefined, so a value such as 1e39 is refused
    // before the cast.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<std::string> text(const Members& doc, const char* key) {
    const auto it = doc.find(key);
    if (it == doc.end() || it->second.kind != Value::Kind::Text) return std::nullopt;
    return it->second.string;
}

// Stops at the first problem and fills `replay` once all checks have passed. `screen` is null when
// the document had no list under that name.
bool readHeader(const Members& doc, const std::vector<Value>* screen, Replay& replay, std::string& error) {
    if (text(doc, "format") != Replay::Format) {
        error = std::string("\"format\" must be \"") + Replay::Format + "\"";
        return false;
    }
    // An empty optional differs from any number, so this one comparison covers a missing, a
    // mistyped and a different version.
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
    if (!screen || screen->size() != 2 || !(*screen)[0].isInteger() || !(*screen)[1].isInteger()) {
        error = "\"screen\" must be [width, height]";
        return false;
    }
    // A huge unsigned side is cut to 1073741824, which fits a signed integer and is still far
    // above 16384, so the range check refuses it.
    const auto side = [](const Value& v) {
        return v.kind == Value::Kind::Unsigned ? std::int64_t(std::min<std::uint64_t>(v.unsignedInteger, 1u << 30))
                                               : v.integer;
    };
    const std::int64_t width = side((*screen)[0]);
    const std::int64_t height = side((*screen)[1]);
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

std::optional<ReplayEvent> readEvent(const Members& doc, std::string& why) {
    ReplayEvent event;
    // The replay's own rate is not known here, since the header may follow the events; the bound
    // for the highest rate applies now and finish() applies the exact one.
    const auto frame = integerIn(doc, "frame", 1, kMaxFrame);
    const auto device = text(doc, "device");
    const auto phase = text(doc, "phase");
    const auto finger = integerIn(doc, "finger", 0, kMaxFinger);
    const auto x = coordinate(doc, "x");
    const auto y = coordinate(doc, "y");
    if (!frame || !device || !phase || !finger || !x || !y) {
        why = "needs frame (1 to " + std::to_string(kMaxFrame) + "), device, phase, finger (0 to 31), x and y";
        return std::nullopt;
    }
    // For a mouse the finger number is the button, so a mouse event with 3 ends in the error
    // branch although 3 is a valid finger.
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

// Reads the document token by token: the header's members and each event's are gathered as small maps,
// every event is turned into a ReplayEvent as soon as its object closes, and nothing else is kept, so a long
// recording takes about a third of its file's size. Errors are judged at the end in the order a reader
// meets them: a malformed document, then the header, then the first bad event.
class ReplayReader : public nlohmann::json_sax<json> {
public:
    // The value handlers pass on scalar()'s answer; false tells the parser to stop.
    bool null() override { return scalar(Value{}); }
    bool boolean(bool) override { return scalar(Value(Value::Kind::Boolean)); }
    bool number_integer(number_integer_t v) override {
        Value value(Value::Kind::Integer);
        value.integer = v;
        return scalar(value);
    }
    bool number_unsigned(number_unsigned_t v) override {
        Value value(Value::Kind::Unsigned);
        value.unsignedInteger = v;
        return scalar(value);
    }
    bool number_float(number_float_t v, const string_t&) override {
        Value value(Value::Kind::Float);
        value.number = v;
        return scalar(value);
    }
    bool string(string_t& v) override {
        Value value(Value::Kind::Text);
        value.string = std::move(v);
        return scalar(value);
    }
    // JSON text has no binary values; the interface requires the handler all the same.
    bool binary(binary_t&) override { return scalar(Value(Value::Kind::Structure)); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        // Keys inside a skipped part are ignored, as they name nothing the reader keeps.
        if (m_skip == 0) m_key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        m_malformed = true;
        return false;
    }

    // Takes the parser's verdict and reports the first problem in a fixed order. The events are
    // moved out, so it can be called once per reader.
    std::optional<Replay> finish(bool parsed, std::string& error) {
        // A handler that stops the parse does not go through parse_error, so the parser's result
        // is checked as well as the flag.
        if (!parsed || m_malformed || !m_topIsObject) {
            error = "not a JSON object";
            return std::nullopt;
        }
        Replay replay;
        if (!readHeader(m_header, m_screenSeen ? &m_screen : nullptr, replay, error)) return std::nullopt;
        if (!m_eventsSeen) {
            error = "\"events\" must be a list";
            return std::nullopt;
        }
        if (!m_eventError.empty()) {
            error = m_eventError;
            return std::nullopt;
        }
        // The run a replay asks for ends a second after its last event; it may not be longer than --seconds allows.
        const std::int64_t longest = kMaxRunSecondsWhole * replay.fps - replay.fps;
        // endEvent() keeps the frames in ascending order, so checking the last event covers the
        // rest. At 60 fps the limit is 60 frames short of the longest run, which leaves room for
        // the closing second.
        if (!m_events.empty() && m_events.back().frame > longest) {
            error = "event " + std::to_string(m_events.size() - 1) + " at frame " +
                    std::to_string(m_events.back().frame) + " lies beyond the longest run, " +
                    std::to_string(kMaxRunSecondsWhole) + " simulated seconds (" + std::to_string(longest) +
                    " frames at " + std::to_string(replay.fps) + " fps)";
            return std::nullopt;
        }
        replay.events = std::move(m_events);
        // Gives back the spare room the list gained while growing.
        replay.events.shrink_to_fit();
        return replay;
    }

private:
    // The kinds of list and object the reader enters; m_places stacks them with the innermost
    // last.
    enum class Place { Top, Events, Event, Screen };

    // Handles the start of a list or an object. In {"extra": {"a": [1]}} the object under "extra"
    // raises m_skip to 1 and the list inside to 2; the two closings bring it back to 0 and reading
    // resumes.
    bool open(bool object) {
        // The test of m_skip comes first because entering() changes state and must not run inside
        // a skipped part.
        if (m_skip > 0 || (!m_places.empty() && !entering(object))) {
            ++m_skip;
            return true;
        }
        if (m_places.empty()) {
            m_topIsObject = object;
            // A document whose top is a list cannot be a replay, so the parse ends at once.
            if (!object) return false;
            m_places.push_back(Place::Top);
        }
        return true;
    }

    // Whether a list or an object opening here is one the replay reads; anything else is skipped whole.
    bool entering(bool object) {
        switch (m_places.back()) {
        case Place::Top:
            if (m_key == "events") {
                // A repeated "events" starts afresh: whatever an earlier one left, its errors and
                // numbering included, is dropped so that the last one wins.
                m_header.erase("events");
                m_eventsSeen = !object;
                m_events.clear();
                m_eventError.clear();
                m_eventIndex = 0;
                if (object) return false;
                m_places.push_back(Place::Events);
                return true;
            }
            if (m_key == "screen") {
                m_screen.clear();
                // An object under "screen" counts as no screen, which readHeader reports.
                m_screenSeen = !object;
                if (object) return false;
                m_places.push_back(Place::Screen);
                return true;
            }
            // Recorded rather than ignored, so that "seed": 1 followed by "seed": [] is refused
            // instead of keeping the 1.
            m_header[m_key] = Value(Value::Kind::Structure);
            return false;
        case Place::Events:
            if (!object) {
                badEvent("is not an object");
                return false;
            }
            // Without this an event lacking a member would take it from the event before.
            m_members.clear();
            m_places.push_back(Place::Event);
            return true;
        case Place::Event:
            m_members[m_key] = Value(Value::Kind::Structure);
            return false;
        case Place::Screen:
            // Holds the element's position: [[1], 2] still counts two entries, and the first fails
            // the integer check.
            m_screen.push_back(Value(Value::Kind::Structure));
            return false;
        }
        return false;
    }

    bool close() {
        // The end of a skipped part only lowers the depth; m_places has no entry for it.
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        if (m_places.empty()) return true;
        const Place closing = m_places.back();
        m_places.pop_back();
        // An object's members may come in any order, so an event is judged when it is complete.
        if (closing == Place::Event) endEvent();
        return true;
    }

    bool scalar(const Value& value) {
        if (m_skip > 0) return true;
        // The whole document is a single value, such as 5, so there is nothing more to read.
        if (m_places.empty()) {
            m_topIsObject = false;
            return false;
        }
        switch (m_places.back()) {
        case Place::Top:
            // A plain value under "events" or "screen" overrides an earlier list of that name, in
            // keeping with the last of a repeated key winning.
            if (m_key == "events") {
                m_eventsSeen = false;
                m_events.clear();
            } else if (m_key == "screen") {
                m_screenSeen = false;
            }
            m_header[m_key] = value;
            break;
        case Place::Events:
            badEvent("is not an object");
            break;
        case Place::Event:
            m_members[m_key] = value;
            break;
        case Place::Screen:
            m_screen.push_back(value);
            break;
        }
        return true;
    }

    void endEvent() {
        const std::size_t index = m_eventIndex++;
        // After a bad event the later ones are not examined, but the parse goes on, because a
        // malformed document further down is reported in preference to it.
        if (!m_eventError.empty()) return;
        std::string why;
        auto event = readEvent(m_members, why);
        if (!event) {
            m_eventError = "event " + std::to_string(index) + " " + why;
            return;
        }
        // Equal frames are allowed, as several events can fall in one frame. The order matters to
        // scheduleReplay, which stops at the first event that is not yet due.
        if (!m_events.empty() && event->frame < m_events.back().frame) {
            m_eventError = "event " + std::to_string(index) +
                           " comes before the one above it; events must be in frame order";
            return;
        }
        m_events.push_back(*event);
    }

    // Uses up a number as a real event would, and keeps the first error: in [{...}, 5] with a good
    // first event the message names event 1, counting from 0.
    void badEvent(const char* why) {
        const std::size_t index = m_eventIndex++;
        if (m_eventError.empty()) m_eventError = "event " + std::to_string(index) + " " + why;
    }

    std::vector<Place> m_places;
    // How many skipped lists and objects are open; 0 while reading something that is kept.
    int m_skip = 0;
    // The latest key outside skipped parts. It has meaning in the top object and in an event,
    // where a key precedes each value; lists do not use it.
    std::string m_key;
    bool m_topIsObject = false;
    bool m_malformed = false;
    Members m_header;
    std::vector<Value> m_screen;
    // Whether the latest "screen" was a list; finish() passes m_screen on only then.
    bool m_screenSeen = false;
    bool m_eventsSeen = false;
    // Members of the event being read, reused from one event to the next.
    Members m_members;
    std::size_t m_eventIndex = 0;
    std::vector<ReplayEvent> m_events;
    // The first bad event's message; empty while there is none.
    std::string m_eventError;
};

} // namespace

engine::RawInputEvent ReplayEvent::toRawEvent() const {
    const auto kind = phase == Phase::Down   ? engine::RawInputKind::PointerDown
                      : phase == Phase::Move ? engine::RawInputKind::PointerMove
                                             : engine::RawInputKind::PointerUp;
    const auto pointer =
        device == Device::Mouse ? engine::PointerDevice::Mouse : engine::PointerDevice::Touch;
    // For a mouse, `finger` goes in as the index and carries the button.
    return engine::RawInputEvent(kind, pointer, finger, glm::vec2(x, y));
}

// Empty for input a replay has no word for: kinds other than down, move and up, and the pen.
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
    // Has to come before the next line, which turns whatever is not a mouse into a touch.
    if (raw.device == engine::PointerDevice::Pen) return std::nullopt;
    event.device = raw.device == engine::PointerDevice::Mouse ? Device::Mouse : Device::Touch;
    event.frame = frame;
    event.finger = raw.index;
    event.x = raw.position.x;
    event.y = raw.position.y;
    return event;
}

std::optional<Replay> parseReplay(const std::string& textIn, std::string& error) {
    ReplayReader reader;
    const bool parsed = json::sax_parse(textIn, &reader);
    return reader.finish(parsed, error);
}

std::optional<Replay> readReplayFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    ReplayReader reader;
    // Parsed from the stream, so the file's text is never held whole in memory.
    const bool parsed = json::sax_parse(in, &reader);
    // A read that fails midway looks like a document cut short, so it is checked before finish()
    // could call the file malformed.
    if (in.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return reader.finish(parsed, error);
}

std::string replayToJson(const Replay& replay) {
    // Ordered, so that the header reads first and a diff of two recordings stays small.
    using ordered = nlohmann::ordered_json;
    // Made a list explicitly: a default value would be written as null when there are no events,
    // and the reader refuses that.
    ordered events = ordered::array();
    for (const ReplayEvent& e : replay.events)
        events.push_back(ordered{{"frame", e.frame},
                                 {"device", deviceName(e.device)},
                                 {"phase", phaseName(e.phase)},
                                 {"finger", e.finger},
                                 {"x", e.x},
                                 {"y", e.y}});
    // A braced list becomes an object when each entry is a pair starting with a string; the two
    // screen sides are numbers, so they stay a list.
    const ordered doc = {{"format", Replay::Format},
                         {"version", Replay::Version},
                         {"seed", replay.seed},
                         {"fps", replay.fps},
                         {"startTime", replay.startTime},
                         {"screen", {replay.screenWidth, replay.screenHeight}},
                         {"events", events}};
    // Indents by one space per level, which puts each member on a line of its own.
    return doc.dump(1) + "\n";
}

} // namespace pizzeria
