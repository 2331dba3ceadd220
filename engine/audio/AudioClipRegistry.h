#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// The run's sound clips by name, read from "<dataPath>/audio/clips.json" ({"name": lengthSeconds, ...})
// on first use.
class AudioClipRegistry {
public:
    static AudioClipRegistry& of(Engine& engine);

    // Null (with a warning) for an unknown name.
    std::shared_ptr<const AudioClip> find(std::string_view name) const;
    // Adds or replaces a clip; a negative or non-finite length becomes 0.
    std::shared_ptr<const AudioClip> add(const std::string& name, float length);
    std::size_t size() const { return m_clips.size(); }

    // Reads a clip table, adding its clips. Returns false and logs why when the file is missing or does
    // not have that shape; entries with a bad length are skipped with a warning.
    bool loadFile(const std::string& path);
    bool loadText(const std::string& text, const std::string& sourceName);

private:
    Engine* m_engine = nullptr;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
};

} // namespace engine
