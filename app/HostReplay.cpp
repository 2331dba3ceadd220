/*
 * Connects replays to a run: one is loaded into the options before the engine exists, fed to the
 * input feeder frame by frame, or collected from the feeder and written out. The replay is held by
 * shared pointer, so the callbacks given to the engine keep it alive by themselves.
 */
#include "app/HostReplay.h"

#include "engine/core/Engine.h"
#include "engine/input/InputFeeder.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"

#include <memory>

#include <span>

namespace pizzeria {

// The options are touched after the file has been read in full, so an unusable file leaves them as
// they were.
std::optional<std::string> loadReplay(HostOptions& o, std::shared_ptr<const Replay>& replay) {
    std::string error;
    auto read = readReplayFile(o.replayFile, error);
    if (!read) return "--replay: " + o.replayFile + ": " + error;
    replay = std::make_shared<const Replay>(std::move(*read));
    o.seed = replay->seed;
    o.fps = replay->fps;
    o.startTime = replay->startTime;
    // Counted in frames and then divided: a last event at frame 600 with 60 fps gives 660 / 60 =
    // 11 seconds.
    if (!o.secondsGiven) o.seconds = static_cast<double>(replay->lastFrame() + replay->fps) / replay->fps;
    return std::nullopt;
}

void scheduleReplay(engine::Engine& e, std::shared_ptr<const Replay> replay) {
    engine::Screen::of(e).setSize(replay->screenWidth, replay->screenHeight);
    // The feeder is handed each frame's events at the end of the frame before, not the whole recording at
    // once: it looks through all it holds every frame, and a long recording would make every frame slow.
    auto next = std::make_shared<std::size_t>(0);
    const auto feedNextFrame = [&e, replay, next] {
        engine::InputFeeder& feeder = engine::InputFeeder::of(e);
        const std::int64_t due = e.time().frameCount + 1;
        const auto& events = replay->events;
        for (; *next < events.size() && events[*next].frame <= due; ++*next)
            feeder.at(events[*next].frame, events[*next].toRawEvent());
    };
    // Events of the coming frame have to be with the feeder before it runs, and no LateUpdate has
    // happened yet to hand them over.
    feedNextFrame();
    if (*next < replay->events.size()) e.addPhaseHandler(engine::FramePhase::LateUpdate, feedNextFrame);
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
            // Input a replay cannot express, such as a pen's, yields no event and is left out.
            if (auto event = ReplayEvent::fromRawEvent(frame, raw)) replay->events.push_back(*event);
        });
}

ReplayRecorder::~ReplayRecorder() {
    // The callback shares ownership of the replay, so it would go on recording after this object
    // is gone if it stayed set.
    engine::InputFeeder::of(m_engine).setRecorder(nullptr);
}

bool ReplayRecorder::save(const std::string& path) const {
    const std::string json = replayToJson(*m_replay);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(json.data());
    return engine::Files::writeAllBytesAtomic(path, std::span<const std::uint8_t>(bytes, json.size()));
}

} // namespace pizzeria
