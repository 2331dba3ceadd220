#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

// Renderers with the shared materials they had when first seen, in the order they were met.
using OriginalMaterialCache =
    std::vector<std::pair<engine::Ref<engine::Renderer>, std::vector<std::shared_ptr<engine::Material>>>>;

// An object that records the original materials of the renderers below a transform.
class IOriginalMaterial {
public:
    virtual ~IOriginalMaterial() = default;
    // Adds every renderer in the subtree of `parent` (itself included) with its current shared materials;
    // a renderer already listed keeps its entry.
    virtual void FindOriginalSharedMaterials(engine::Transform* parent, OriginalMaterialCache& mats) = 0;
};

} // namespace game
