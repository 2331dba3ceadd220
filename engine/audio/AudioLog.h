#pragma once

#include <glm/glm.hpp>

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

// Everything that sounded in this run, in order, so tests and the host can show it.
class AudioLog {
public:
    static AudioLog& of(Engine& engine);

    void record(AudioPlayRecord play) { m_plays.push_back(std::move(play)); }
    const std::vector<AudioPlayRecord>& plays() const { return m_plays; }
    void clear() { m_plays.clear(); }

private:
    std::vector<AudioPlayRecord> m_plays;
};

} // namespace engine
