/*
 * Creates one overlay material on demand, hangs it on the renderers and from then on changes only
 * its colour, so they all flash together. The effects go through `_PrepareOverlay` first and do
 * nothing when no overlay can be made. Their tweens run under this component's instance id, which
 * lets each new effect end the previous one before it sets its own colour.
 */
#include "game/effect/object/QVHitEffectByMaterial.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/managers/Managers.h"
#include "game/managers/MaterialManager.h"

#include <algorithm>

namespace game {

namespace {

const char* const kColor = "_Color";

// Null when the service holder, the material manager or its overlay is absent. Nothing is
// remembered about that, so the next effect request tries again.
std::shared_ptr<engine::Material> ServiceOverlay() {
    if (!Managers::HasInstance()) return nullptr;
    MaterialManager* materials = Managers::Instance()->Materials();
    return materials ? materials->OverlayMaterial : nullptr;
}

} // namespace

void QVHitEffectByMaterial::awake() {
    // Recorded in the order of `_renderer`, because `ClearOverlayMaterial` pairs the two lists by
    // index.
    _originalMaterial.clear();
    for (engine::Ref<engine::Renderer>& renderer : _renderer) {
        if (!renderer) break;
        _originalMaterial.push_back(renderer->sharedMaterials());
    }
}

void QVHitEffectByMaterial::onDestroy() {
    if (!_overlayMaterial) return;
    _ClearEffect();
    engine::TweenManager::of(engine()).killTarget(instanceId());
    _overlayMaterial.reset();
}

void QVHitEffectByMaterial::ShowHitEffect(const glm::vec4& col, int loopCount, float blickPeriod,
                                          float alphaFrom, float alphaTo) {
    if (!_PrepareOverlay()) return;
    _ClearEffect();
    const float from = std::clamp(alphaFrom, 0.0f, 1.0f);
    const float to = std::clamp(alphaTo, 0.0f, 1.0f);
    const int colorId = engine::Material::propertyToId(kColor);
    _overlayMaterial->setColor(colorId, glm::vec4(col.x, col.y, col.z, from));
    engine::tweenMaterialColor(engine(), _overlayMaterial, colorId, glm::vec4(col.x, col.y, col.z, to),
                               blickPeriod, this)
        .setLoops(loopCount * 2, engine::LoopType::Yoyo)
        .setTargetId(instanceId());
}

void QVHitEffectByMaterial::ShowEffectPermanantly() {
    if (!_PrepareOverlay()) return;
    // A blink still running would otherwise replace the fixed colour on its next step.
    engine::TweenManager::of(engine()).killTarget(instanceId());
    _overlayMaterial->setColor(kColor, glm::vec4(1.0f, 0.0f, 0.0f, 0.3f));
}

void QVHitEffectByMaterial::HideEffectInRange() {
    if (!_PrepareOverlay()) return;
    engine::TweenManager::of(engine()).killTarget(instanceId());
    // Alpha 0 hides the overlay but leaves it attached, so the next effect need not build it
    // again.
    _overlayMaterial->setColor(kColor, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
}

void QVHitEffectByMaterial::ClearOverlayMaterial() {
    if (!_overlayMaterial) return;
    _ClearEffect();
    _overlayMaterial.reset();
    if (_originalMaterial.empty()) return;
    for (std::size_t i = 0; i < _renderer.size() && i < _originalMaterial.size(); ++i)
        if (_renderer[i]) _renderer[i]->setSharedMaterials(_originalMaterial[i]);
}

bool QVHitEffectByMaterial::_PrepareOverlay() {
    // This early exit keeps the overlay from being appended a second time.
    if (_overlayMaterial) return true;
    std::shared_ptr<engine::Material> source = ServiceOverlay();
    if (!source) return false;
    // A private copy, so colour changes here do not reach the service's material or other objects
    // using it.
    _overlayMaterial = std::make_shared<engine::Material>(*source);
    for (engine::Ref<engine::Renderer>& renderer : _renderer) {
        if (!renderer) continue;
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
        materials.push_back(_overlayMaterial);
        renderer->setSharedMaterials(std::move(materials));
    }
    return true;
}

void QVHitEffectByMaterial::_ClearEffect() {
    if (!_overlayMaterial) return;
    engine::TweenManager::of(engine()).killTarget(instanceId());
    glm::vec4 color = _overlayMaterial->getColor(kColor);
    color.w = 0.0f;
    _overlayMaterial->setColor(kColor, color);
}

} // namespace game
