/*
 * Builds a table of clips by name that lives in the engine's store and fills itself from a JSON
 * file when first asked for. Data goes from loadFile through loadText to add, so loading a second
 * table replaces clips of the same name and keeps the rest. Clips are handed out as shared
 * pointers, so one already held stays valid after its name is replaced.
 */
#include "engine/audio/AudioClipRegistry.h"

#include "engine/core/Engine.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

AudioClipRegistry& AudioClipRegistry::of(Engine& engine) {
    AudioClipRegistry& registry = engine.store<AudioClipRegistry>();
    if (!registry.m_engine) {
        // Set before loading, so the load can log, and so the file is tried once per registry even
        // when it is absent or malformed.
        registry.m_engine = &engine;
        const std::string path = engine.app().dataPath + "/audio/clips.json";
        if (Files::exists(path)) registry.loadFile(path);
    }
    return registry;
}

std::shared_ptr<const AudioClip> AudioClipRegistry::find(std::string_view name) const {
    auto it = m_clips.find(name);
    if (it != m_clips.end()) return it->second;
    if (m_engine) m_engine->log().warning("no audio clip named '{}'", name);
    return nullptr;
}

std::shared_ptr<const AudioClip> AudioClipRegistry::add(const std::string& name, float length) {
    if (!std::isfinite(length) || length < 0.0f) length = 0.0f;
    auto clip = std::make_shared<const AudioClip>(name, length);
    m_clips[name] = clip;
    return clip;
}

bool AudioClipRegistry::loadFile(const std::string& path) {
    const auto text = Files::readAllText(path);
    if (!text) {
        if (m_engine) m_engine->log().error("audio clips: cannot read '{}'", path);
        return false;
    }
    return loadText(*text, path);
}

bool AudioClipRegistry::loadText(const std::string& text, const std::string& sourceName) {
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (m_engine) m_engine->log().error("audio clips: '{}' is not a JSON object of clip lengths", sourceName);
        return false;
    }
    for (const auto& [name, value] : doc.items()) {
        // The type test has to come first, since get<double>() throws on a string or null.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0) {
            if (m_engine) m_engine->log().warning("audio clips: '{}' in '{}' has no valid length", name, sourceName);
            continue;
        }
        add(name, value.get<float>());
    }
    return true;
}

} // namespace engine
