#include "app/HostReplay.h"

#include "engine/core/Engine.h"
#include "engine/input/InputFeeder.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"

#include <span>

namespace pizzeria {

std::optional<std::string> loadReplay(HostOptions& o, std::optional<Replay>& replay) {
    const auto text = engine::Files::readAllText(o.replayFile);
    if (!text) return "--replay: cannot read " + o.replayFile;
    std::string error;
    replay = parseReplay(*text, error);
    if (!replay) return "--replay: " + o.replayFile + ": " + error;
    o.seed = replay->seed;
    o.fps = replay->fps;
    o.startTime = replay->startTime;
    if (!o.secondsGiven) o.seconds = static_cast<double>(replay->lastFrame() + replay->fps) / replay->fps;
    return std::nullopt;
}

void scheduleReplay(engine::Engine& e, const Replay& replay) {
    engine::Screen::of(e).setSize(replay.screenWidth, replay.screenHeight);
    engine::InputFeeder& feeder = engine::InputFeeder::of(e);
    for (const ReplayEvent& event : replay.events)
        feeder.at(event.frame, event.toRawEvent());
}

ReplayRecorder::ReplayRecorder(engine::Engine& e, std::uint32_t seed, const std::string& startTime)
    : m_engine(e), m_replay(std::make_shared<Replay>()) {
    m_replay->seed = seed;
    m_replay->fps = e.settings().fps;
    m_replay->startTime = startTime;
    m_replay->screenWidth = engine::Screen::of(e).width();
    m_replay->screenHeight = engine::Screen::of(e).height();
    engine::InputFeeder::of(e).setRecorder(
        [replay = m_replay](std::int64_t frame, const engine::RawInputEvent& raw) {
            if (auto event = ReplayEvent::fromRawEvent(frame, raw)) replay->events.push_back(*event);
        });
}

ReplayRecorder::~ReplayRecorder() {
    engine::InputFeeder::of(m_engine).setRecorder(nullptr);
}

bool ReplayRecorder::save(const std::string& path) const {
    const std::string json = replayToJson(*m_replay);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(json.data());
    return engine::Files::writeAllBytesAtomic(path, std::span<const std::uint8_t>(bytes, json.size()));
}

} // namespace pizzeria
