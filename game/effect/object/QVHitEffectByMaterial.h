#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/render/Renderer.h"

#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace game {

// Flashes a coloured overlay over its renderers by appending one private copy of the material service's
// overlay material to each of them.
class QVHitEffectByMaterial : public engine::Component {
public:
    static void describe(engine::FieldList<QVHitEffectByMaterial>& fields) {
        fields.field("_renderer", &QVHitEffectByMaterial::_renderer);
    }

    void awake() override;
    void onDestroy() override;

    // `loopCount` blinks from `alphaFrom` to `alphaTo` and back, `blickPeriod` each way.
    void ShowHitEffect(const glm::vec4& col, int loopCount, float blickPeriod, float alphaFrom,
                       float alphaTo);
    void ShowEffectPermanantly();
    void HideEffectInRange();
    // Removes the overlay and gives every renderer its recorded materials back.
    void ClearOverlayMaterial();

    engine::Material* Overlay() const { return _overlayMaterial.get(); }

private:
    bool _PrepareOverlay();
    void _ClearEffect();

    std::vector<engine::Ref<engine::Renderer>> _renderer;
    std::shared_ptr<engine::Material> _overlayMaterial;
    std::vector<std::vector<std::shared_ptr<engine::Material>>> _originalMaterial;
};

} // namespace game
