#pragma once

#include "game/map/common/QVRotatingDoor.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"

namespace game {

// A box or board with a lid that holds one menu object: the pizza boxes, and the pizza board at the pizza
// machine. The ingredient operations reach the food inside.
class QVPfFoodWrapper : public QVPfMenuObjectBase {
public:
    static void describe(engine::FieldList<QVPfFoodWrapper>& fields) {
        using T = QVPfFoodWrapper;
        fields.inherit<QVPfMenuObjectBase>().field("_basePoint", &T::_basePoint).field("_door", &T::_door);
    }

    void Cleanup() override;

    void SetFoodType(QVMenuType foodType);
    // 0 and nothing changed when food is already inside; else the time the food takes to settle.
    float PushFood(QVPfMenuObjectBase* food, bool withEffect);
    // Re-parents the food only when a parent is given.
    QVPfMenuObjectBase* PopupFood(engine::Transform* parent);
    QVPfMenuObjectBase* PeekFood() const { return _currentFood.get(); }
    void ClearFood();

    // The lid's own durations, 0 without a lid.
    float DurationOpen() const;
    float DurationClose() const;
    // Animated exactly when `duration` > 0, with the lid's own durations.
    void OpenLid(float duration) override;
    void CloseLid(float duration) override;

    bool PushIngredient(IQVPfCookableObject* ingredient, bool withEffect, float heightMultiplier) override;
    QVPfCookableObjectBase* PopupIngredient(engine::Transform* parent) override;
    IngredientList PopupAllIngredient(engine::Transform* parent) override;
    int GetAllIngredientCount() const override;
    int GetPendingIngredientCount(QVType ingredientType) const override;
    QVType PeekLastIngredient() const override;
    TransformList GetOverridableSliceObjectPositionsFor(QVType ingredientType) override;

protected:
    void _MyAwake() override;
    void _OnMenuTypeUpdated() override {}
    // Refreshes the look after the food type changed.
    virtual void _UpateUIFoodType() {}

    engine::Ref<engine::Transform> _basePoint;
    engine::Ref<QVRotatingDoor> _door;
    engine::Ref<QVPfMenuObjectBase> _currentFood;
};

} // namespace game
