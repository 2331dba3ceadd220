#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Engine;

// Scenes by name, loaded in single mode at the end of the frame that asked: every root not marked to
// survive goes, then the new scene's objects are built and activated.
class SceneManager {
public:
    // Builds a scene's objects; false when it could not (the error is logged by the builder).
    using Builder = std::function<bool(Engine&)>;
    // Finds a builder for a name no one registered (the document loader resolves data/scenes/<name>.json).
    using Resolver = std::function<Builder(const std::string&)>;

    explicit SceneManager(Engine& engine) : m_engine(engine) {}

    void registerScene(const std::string& name, Builder builder) { m_builders[name] = std::move(builder); }
    void setResolver(Resolver resolver) { m_resolver = std::move(resolver); }
    bool hasScene(const std::string& name) const;

    // Asks for a load at the end of this frame; of several asked in one frame the last wins.
    void loadScene(const std::string& name);
    // Opens a scene at once, outside the frame loop (the host's first scene).
    bool openNow(const std::string& name);

    const std::string& activeSceneName() const { return m_active; }
    bool loadPending() const { return m_pending.has_value(); }
    bool applying() const { return m_applying; }
    int loadCount() const { return m_loadCount; }

    // The engine calls this after the frame's destructions.
    void applyPending();

private:
    Builder builderFor(const std::string& name) const;
    bool build(const std::string& name);

    Engine& m_engine;
    std::map<std::string, Builder> m_builders;
    Resolver m_resolver;
    std::optional<std::string> m_pending;
    std::string m_active;
    bool m_applying = false;
    int m_loadCount = 0;
};

} // namespace engine
