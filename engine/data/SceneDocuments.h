#pragma once

#include "engine/core/Ref.h"
#include "engine/data/DocumentError.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// Scenes as documents: install() makes the engine's scene manager find a scene no one registered in
// <dataPath>/scenes/<name>.json, built whole and woken in document order when the load applies.
class SceneDocuments {
public:
    static SceneDocuments& of(Engine& engine);
    static void install(Engine& engine);

    static bool exists(Engine& engine, const std::string& name);
    // Builds the scene's document now (the scene manager's builder); false on an error, which is logged.
    bool build(const std::string& name);

    // The scene loaded last, and the roots its document made that are still alive.
    const std::string& activeSceneName() const { return m_activeName; }
    std::vector<GameObject*> activeSceneRoots() const;
    const std::optional<DocumentError>& lastError() const { return m_lastError; }

private:
    Engine* m_engine = nullptr;
    std::string m_activeName;
    std::vector<Ref<GameObject>> m_roots;
    std::optional<DocumentError> m_lastError;
};

} // namespace engine
