/*
 * Swaps the material on the UI images below a transform, to show them disabled or normal again.
 * Both public calls pick a material and leave the walk over the images to one shared helper.
 */
#include "game/managers/Managers.h"
#include "game/managers/MaterialManager.h"

#include "engine/ui/Image.h"
#include "game/framework/base/PerRun.h"

namespace game {

namespace {

// The material a fresh image draws with, read once per run.
struct DefaultImageMaterialSlot {
    // The temporary image dies at once, but the shared pointer copied from it keeps the material
    // alive.
    std::shared_ptr<engine::Material> material = engine::Image{}.material;
};

const std::shared_ptr<engine::Material>& DefaultImageMaterial() {
    return PerRun<DefaultImageMaterialSlot>().material;
}

} // namespace

void Managers::SetAllImagesToGrayScale(engine::Transform* parent, bool includeParent) {
    MaterialManager* materials = Materials();
    _SetAllImagesMaterial(parent, includeParent, materials ? materials->ImageGrayScale : nullptr);
}

void Managers::SetAllImagesToDefault(engine::Transform* parent, bool includeParent) {
    _SetAllImagesMaterial(parent, includeParent, DefaultImageMaterial());
}

void Managers::_SetAllImagesMaterial(engine::Transform* parent, bool includeParent,
                                     const std::shared_ptr<engine::Material>& material) {
    if (!parent) return;
    engine::GameObject& root = parent->gameObject();
    for (engine::Image* image : root.getComponentsInChildren<engine::Image>(true)) {
        // The search also returns images on the root itself, so they are filtered here.
        if (!includeParent && &image->gameObject() == &root) continue;
        image->material = material;
    }
}

} // namespace game
