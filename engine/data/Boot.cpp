#include "engine/data/Boot.h"

#include "engine/audio/AudioClipRegistry.h"
#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/SceneDocuments.h"
#include "engine/physics/LayerNames.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

bool loadLayers(Engine& engine) {
    const std::string path = Files::join(engine.app().dataPath, "layers.json");
    if (!Files::exists(path)) return true;
    return loadLayerNames(engine.layers(), path, engine.log());
}

} // namespace

bool bootData(Engine& engine) {
    registerEngineComponents(ComponentRegistry::of(engine));
    SceneDocuments::install(engine);
    const bool layersRead = loadLayers(engine);
    // The clip table is read on the registry's first use; taking it here reads it before any document
    // names a clip, and reports a damaged table at start-up.
    AudioClipRegistry::of(engine);
    return layersRead;
}

} // namespace engine
