/*
 * Turns a spread value into a blend-shape weight on the dough's skinned mesh. The _spread member
 * is advanced every frame and reports values back through _Show.
 */
#include "game/map/interactable/QVPfIngredientPizzaDough.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace game {

// The weight runs against the spread: 0 gives the full weight, 0.25 gives three quarters and 1
// gives none. Values above 1 count as 1, and negative ones as unspread.
float QVPfIngredientPizzaDough::WeightOf(float spreadValue) {
    if (spreadValue < 0.0f) return engine::SkinnedMeshRenderer::kMaxWeight;
    return engine::SkinnedMeshRenderer::kMaxWeight * (1.0f - std::min(spreadValue, 1.0f));
}

void QVPfIngredientPizzaDough::_Show(float value) {
    if (auto* mesh = _skinnedMeshRenderer.get())
        mesh->setBlendShapeWeight(kSpreadBlendShape, WeightOf(value));
}

void QVPfIngredientPizzaDough::_MyAwake() {
    QVPfCookableObjectBase::_MyAwake();
    if (!_skinnedMeshRenderer) _skinnedMeshRenderer = getComponent<engine::SkinnedMeshRenderer>();
    if (_skinnedMeshRenderer) _spread.Set(0.0f, [this](float v) { _Show(v); });
}

void QVPfIngredientPizzaDough::update() {
    _spread.Advance(engine().time().deltaTime, [this](float v) { _Show(v); });
}

void QVPfIngredientPizzaDough::DO_SpreadIngredient(float delay, bool withEffect, float spreadValue) {
    _spread.Start(delay, withEffect, spreadValue, kSpreadDuration, [this](float v) { _Show(v); });
}

void QVPfIngredientPizzaDough::Cleanup() {
    QVPfCookableObjectBase::Cleanup();
    // Requested without effect, so a reused dough does not visibly shrink back.
    DO_SpreadIngredient(0.0f, false, 0.0f);
}

} // namespace game
