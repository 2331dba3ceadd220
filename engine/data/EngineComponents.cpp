#include "engine/data/EngineComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

// One line per component class, grouped by area: registry.add<Camera>("Camera");
void registerEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
    // rendering
    registry.add<MeshFilter>("MeshFilter");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TextMesh>("TextMesh");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<LineRenderer>("LineRenderer");
    registry.add<Light>("Light");
    registry.add<Outline>("Outline");
}

} // namespace engine
