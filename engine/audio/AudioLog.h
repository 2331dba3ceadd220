#pragma once

#include <glm/glm.hpp>

#include "engine/util/RecentRecords.h"
#include <cstdint>
#include <string>

#include <vector>

namespace engine {

class Engine;

// One sound started: which clip, when (unscaled and game seconds since the run began, and the frame),
// where, and by which object.
struct AudioPlayRecord {
    std::string clip;
    double unscaledTime = 0.0;
    double time = 0.0;
    std::int64_t frame = 0;
    glm::vec3 position{0.0f};
    float volume = 1.0f;
    bool oneShot = false;
    std::string source; // the playing object's path
};

// The latest sounds of this run, in order, so tests and the host can show them.
class AudioLog {
public:
    static AudioLog& of(Engine& engine);

    void record(AudioPlayRecord play, std::size_t limit) { m_plays.add(std::move(play), limit); }
    const RecentRecords<AudioPlayRecord>& plays() const { return m_plays; }
    void clear() { m_plays.clear(); }

private:
    RecentRecords<AudioPlayRecord> m_plays;
};

} // namespace engine
