/*
 * Builds a pizza as a vertical stack of ingredients and shows the cooked look for its menu type.
 * Each push places the ingredient at the running height in _nextLocalPushPoint, or at a spot set
 * up for its type, and then raises that height; pops lower it again. _VerifyAwake turns the
 * configured list into two lookup caches, so the methods that read them call it first. The cooked
 * look comes from the object pool and is replaced whenever the menu type is updated, independently
 * of the stack.
 */
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"

#include "engine/core/Transform.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCooked.h"

#include <algorithm>

namespace game {

namespace {
// Null when the managers or the curve service are absent; the move is then started without a
// height curve.
const engine::AnimationCurve* PlaceCurve() {
    Managers* services = Managers::HasInstance() ? Managers::Instance() : nullptr;
    AnimationCurveManager* curves = services ? services->AnimCurves() : nullptr;
    return curves
               ? curves->GetAnimationCurveFor(AnimationCurveManager::QVAnimationCurveType::PlacePatternCommon)
               : nullptr;
}
} // namespace

void QVPfPizza::_VerifyAwake() {
    if (_IsVerifyAwaked()) return;
    QVPfMenuObjectBase::_VerifyAwake();
    for (const _QVPizzaIngredientPosInfo& info : _ingredientSliceObjectPosInfo) {
        engine::Transform* root = info.RootParent.get();
        // An entry without a type or a root is skipped, so that type falls back to the running
        // stack position.
        if (info.IngredientType == QVType::None || !root) continue;
        // try_emplace keeps the first entry: if two entries name the same type, the second root is
        // ignored.
        _overrideIngredientRootCache.try_emplace(info.IngredientType, root);
        std::vector<engine::Transform*> slices;
        for (engine::Transform* child : root->children())
            if (child) slices.push_back(child);
        // A root without children still fixes where the ingredient lands, but gets no slice
        // targets, so the lookup returns null rather than an empty list.
        if (!slices.empty()) _overrideSliceObjectLocalTargetCache.try_emplace(info.IngredientType, slices);
    }
}

bool QVPfPizza::PushIngredient(IQVPfCookableObject* ingredientObject, bool withEffect,
                               float heightMultiplier) {
    // Only objects derived from QVPfCookableObjectBase can be stacked; anything else, null
    // included, is refused before the stack changes.
    auto* ingredient = dynamic_cast<QVPfCookableObjectBase*>(ingredientObject);
    if (!ingredient) return false;
    _VerifyAwake();
    ingredient->transform().setParent(_RootIngredient(), true);
    // Added before the height is worked out, so a size of 1 below means that this is the first
    // ingredient.
    _ingredients.emplace_back(ingredient);

    const QVType type = ingredient->InteractableType();
    const auto root = _overrideIngredientRootCache.find(type);
    // The override position is used as a local position under _RootIngredient(), so it matches the
    // marker only if the marker lives in that same space.
    const glm::vec3 base = root != _overrideIngredientRootCache.end() && root->second
                               ? root->second->localPosition()
                               : _nextLocalPushPoint;
    const float half = ingredient->MeshHeight() / 2.0f;
    // The first ingredient is centred on the base, later ones are lifted by half their height.
    // With a height of 0.02, a multiplier of 1 and a base of 0, the first lands at 0 and leaves
    // the point at 0.01; the second lands at 0.02 and leaves it at 0.03.
    const float y = _ingredients.size() == 1 ? base.y : base.y + half;
    // The multiplier scales only the upper half, that is the room left for the next ingredient: a
    // value under 1 lets that one sink in closer. Only y ever moves, so the free stack stays at x
    // and z 0.
    _nextLocalPushPoint.y = y + half * heightMultiplier;

    const float duration = withEffect ? 0.5f : 0.0f;
    const engine::AnimationCurve* yCurve = withEffect ? PlaceCurve() : nullptr;
    ingredient->DO_LocalMoveWithSlice(0.0f, duration, true, glm::vec3(base.x, y, base.z), true,
                                      glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr,
                                      GetOverridableSliceObjectPositionsFor(type), nullptr, yCurve, nullptr);
    ingredient->DO_SpreadIngredient(duration, withEffect, 1.0f);
    return true;
}

QVPfCookableObjectBase* QVPfPizza::PopupIngredient(engine::Transform* parent) {
    if (_ingredients.empty()) return nullptr;
    QVPfCookableObjectBase* ingredient = _ingredients.back().get();
    _ingredients.pop_back();
    // An empty reference is dropped from the stack too, but the push point stays as it is because
    // there is no height to subtract.
    if (!ingredient) return nullptr;
    if (parent) ingredient->transform().setParent(parent, true);
    // In the example of PushIngredient, taking the second ingredient off brings the point from
    // 0.03 back to 0.01. Taking the last one sets it to exactly 0, so nothing is carried over into
    // the next stack.
    _nextLocalPushPoint.y = _ingredients.empty() ? 0.0f : _nextLocalPushPoint.y - ingredient->MeshHeight();
    return ingredient;
}

// Returns the ingredients bottom first and leaves the stack empty. Empty references are left out,
// so the list can be shorter than GetAllIngredientCount said.
QVPfPizza::IngredientList QVPfPizza::PopupAllIngredient(engine::Transform* parent) {
    IngredientList all;
    for (const auto& ref : _ingredients) {
        QVPfCookableObjectBase* ingredient = ref.get();
        if (!ingredient) continue;
        if (parent) ingredient->transform().setParent(parent, true);
        all.push_back(ingredient);
    }
    _ingredients.clear();
    _nextLocalPushPoint = glm::vec3(0.0f);
    return all;
}

int QVPfPizza::GetPendingIngredientCount(QVType ingredientType) const {
    return static_cast<int>(std::count_if(_ingredients.begin(), _ingredients.end(), [&](const auto& ref) {
        return ref && ref->InteractableType() == ingredientType;
    }));
}

QVPfPizza::QVType QVPfPizza::PeekLastIngredient() const {
    if (_ingredients.empty() || !_ingredients.back()) return QVType::None;
    return _ingredients.back()->InteractableType();
}

// The pointer leads into this pizza's own cache, so it must not outlive the pizza. Null means no
// slice targets for the type.
QVPfPizza::TransformList QVPfPizza::GetOverridableSliceObjectPositionsFor(QVType ingredientType) {
    _VerifyAwake();
    const auto found = _overrideSliceObjectLocalTargetCache.find(ingredientType);
    return found == _overrideSliceObjectLocalTargetCache.end() ? nullptr : &found->second;
}

void QVPfPizza::CookedPizza_SetSliceCount(int sliceCount, bool withEffect) {
    if (QVPfPizzaCooked* cooked = _cookedPizza.get()) cooked->SetSliceCount(sliceCount, withEffect);
}

void QVPfPizza::_OnMenuTypeUpdated() {
    if (!Managers::HasInstance()) return;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    // The old look is released before the pool is asked for a new one, so two looks never overlap,
    // and without a pool the pizza simply has none.
    if (QVPfPizzaCooked* previous = _cookedPizza.get()) previous->DestroySelf(0.0f, 0.0f);
    _cookedPizza = nullptr;
    if (!pool) return;
    engine::Transform* parent = _rootCookedPizza ? _rootCookedPizza.get() : &transform();
    auto* cooked = dynamic_cast<QVPfPizzaCooked*>(pool->PopupCookedPizza(MenuType(), parent));
    // When the pool gives nothing of the right type, _cookedPizza stays null and the calls that
    // use it do nothing.
    if (!cooked) return;
    _cookedPizza = cooked;
    // Whatever pose the pooled object brought along is replaced, so it sits exactly on its parent.
    cooked->transform().setLocalPosition(glm::vec3(0.0f));
    cooked->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void QVPfPizza::Cleanup() {
    QVPfMenuObjectBase::Cleanup();
    for (const auto& ref : _ingredients)
        if (QVPfCookableObjectBase* ingredient = ref.get()) ingredient->DestroySelf(0.0f, 0.0f);
    _ingredients.clear();
    _nextLocalPushPoint = glm::vec3(0.0f);
    // The cooked look is only reset and stays attached, while the ingredients above are destroyed.
    if (QVPfPizzaCooked* cooked = _cookedPizza.get()) cooked->Cleanup();
}

} // namespace game
