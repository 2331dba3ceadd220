/*
 * Switches scenes by removing the old roots and running a builder found by name. loadScene only
 * stores the name; applyPending later consumes it, removes the roots that do not survive and calls
 * build, while openNow goes to build directly and removes nothing. Both paths use builderFor,
 * where a registered builder wins over the resolver.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

#include <utility>

namespace engine {

bool SceneManager::hasScene(const std::string& name) const {
    return static_cast<bool>(builderFor(name));
}

SceneManager::Builder SceneManager::builderFor(const std::string& name) const {
    if (auto it = m_builders.find(name); it != m_builders.end()) return it->second;
    if (m_resolver) return m_resolver(name);
    return {};
}

void SceneManager::loadScene(const std::string& name) {
    if (m_pending)
        m_engine.log().warning("scene '{}' replaces the load of '{}' asked for this frame", name, *m_pending);
    m_pending = name;
}

bool SceneManager::openNow(const std::string& name) {
    return build(name);
}

bool SceneManager::build(const std::string& name) {
    Builder builder = builderFor(name);
    if (!builder) {
        m_engine.log().error("no scene named '{}'", name);
        return false;
    }
    // What the scene's objects see while they wake is the new name; a scene that could not be built
    // leaves the name it replaced.
    std::string previous = std::exchange(m_active, name);
    ++m_loadCount;
    if (builder(m_engine)) return true;
    m_active = std::move(previous);
    return false;
}

void SceneManager::applyPending() {
    if (!m_pending) return;
    const std::string name = *m_pending;
    // Cleared before objects are removed or built, so a loadScene call made meanwhile stays queued
    // for the next applyPending.
    m_pending.reset();
    if (!builderFor(name)) {
        m_engine.log().error("no scene named '{}'; the current scene stays", name);
        return;
    }
    m_applying = true;
    // Removing one root may change the root list or destroy others, so the loop walks handles that
    // read as null for objects already gone.
    std::vector<Ref<GameObject>> roots;
    for (Transform* r : m_engine.roots())
        roots.emplace_back(&r->gameObject());
    for (auto& r : roots) {
        GameObject* obj = r.get();
        if (obj && !obj->m_survivesSceneLoad && !obj->m_removing) m_engine.removeObject(*obj);
    }
    build(name);
    m_applying = false;
}

} // namespace engine
