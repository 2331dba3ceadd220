/*
 * Declares the pizza under construction and the data it needs for placing toppings. The described
 * fields are the setup; the ingredient stack, the push point, the cooked look and both caches are
 * runtime state that the class manages itself. The caches are filled from the setup list by
 * _VerifyAwake, so later changes to the list do not reach them by themselves.
 */
#pragma once

#include "game/map/interactable/QVPfMenuObjectBase.h"

#include <map>
#include <vector>

namespace game {

class QVPfPizzaCooked;

// A pizza being built: the stack of ingredients, bottom first, where each topping's pieces go, and the
// cooked look of its menu type.
class QVPfPizza : public QVPfMenuObjectBase {
public:
    // One setup entry, tying an ingredient type to the transform that says where it goes. For a
    // type listed twice, the first usable entry for each cache wins.
    struct _QVPizzaIngredientPosInfo {
        static void describe(engine::FieldList<_QVPizzaIngredientPosInfo>& fields) {
            fields.field("IngredientType", &_QVPizzaIngredientPosInfo::IngredientType)
                .field("RootParent", &_QVPizzaIngredientPosInfo::RootParent);
        }
        // An entry left at None is ignored when the caches are built.
        QVInteractableType::QVType IngredientType = QVInteractableType::QVType::None;
        // Its local position is where the ingredient lands; its direct children are where its slices go.
        engine::Ref<engine::Transform> RootParent;
    };

    static void describe(engine::FieldList<QVPfPizza>& fields) {
        using T = QVPfPizza;
        fields.inherit<QVPfMenuObjectBase>()
            .field("_rootIngredient", &T::_rootIngredient)
            .field("_ingredientSliceObjectPosInfo", &T::_ingredientSliceObjectPosInfo)
            .field("_rootCookedPizza", &T::_rootCookedPizza)
            .field("_pivot", &T::_pivot);
    }

    void InitializeObjectPool() override {}
    // Going back to the pool empties the pizza in the same way as a direct Cleanup.
    void CleanupObjectPool() override { Cleanup(); }
    void Cleanup() override;

    bool PushIngredient(IQVPfCookableObject* ingredient, bool withEffect, float heightMultiplier) override;
    QVPfCookableObjectBase* PopupIngredient(engine::Transform* parent) override;
    IngredientList PopupAllIngredient(engine::Transform* parent) override;
    // Counts every slot of the stack, including a reference that has become empty.
    int GetAllIngredientCount() const override { return static_cast<int>(_ingredients.size()); }
    int GetPendingIngredientCount(QVType ingredientType) const override;
    QVType PeekLastIngredient() const override;
    TransformList GetOverridableSliceObjectPositionsFor(QVType ingredientType) override;

    void CookedPizza_SetSliceCount(int sliceCount, bool withEffect);
    // Null until a menu type update has obtained a look from the pool, and again if a later update
    // fails to.
    QVPfPizzaCooked* CookedPizza() const { return _cookedPizza.get(); }
    const glm::vec3& NextLocalPushPoint() const { return _nextLocalPushPoint; }

protected:
    void _VerifyAwake() override;
    void _OnMenuTypeUpdated() override;

private:
    // The parent of all stacked ingredients, so their local positions share one space; the pizza
    // itself stands in when no root is set.
    engine::Transform* _RootIngredient() { return _rootIngredient ? _rootIngredient.get() : &transform(); }

    engine::Ref<engine::Transform> _rootIngredient;
    std::vector<_QVPizzaIngredientPosInfo> _ingredientSliceObjectPosInfo;
    engine::Ref<engine::Transform> _rootCookedPizza;
    engine::Ref<engine::Transform> _pivot;

    // Bottom first: pushes and single pops work at the back.
    std::vector<engine::Ref<QVPfCookableObjectBase>> _ingredients;
    // Where the next ingredient without an override starts, in the space of _RootIngredient(). It
    // returns to zero when the stack is emptied.
    glm::vec3 _nextLocalPushPoint{0.0f};
    engine::Ref<QVPfPizzaCooked> _cookedPizza;
    std::map<QVType, engine::Ref<engine::Transform>> _overrideIngredientRootCache;
    // Raw pointers to the children found when the cache was built; children added to a root
    // afterwards are not in it.
    std::map<QVType, std::vector<engine::Transform*>> _overrideSliceObjectLocalTargetCache;
};

} // namespace game
