/*
 * Extends the cookable base with a spread amount: the state sits in an IngredientSpread, one mesh
 * transform comes from data, and the spread, reset and move calls of the base are overridden.
 */
#pragma once

#include "game/map/interactable/IngredientSpread.h"
#include "game/map/interactable/QVPfCookableObjectBase.h"

namespace game {

// A sauce: a disc that widens as it is spread. Its own moves land at once.
class QVPfIngredientSauce : public QVPfCookableObjectBase {
public:
    static constexpr float kSpreadDuration = 0.5f;

    // Binds the mesh reference on top of the inherited fields; _spread is run-time state and is
    // not bound here.
    static void describe(engine::FieldList<QVPfIngredientSauce>& fields) {
        fields.inherit<QVPfCookableObjectBase>().field("_sauceMesh", &QVPfIngredientSauce::_sauceMesh);
    }

    void update() override;
    void Cleanup() override;
    void DO_SpreadIngredient(float delay, bool withEffect, float spreadValue) override;
    float DO_LocalReset(float delay, float duration, bool move, bool rotate, Curve x = nullptr,
                        Curve y = nullptr, Curve z = nullptr) override;
    float DO_LocalMove(float delay, float duration, bool move, const glm::vec3& localPos, bool rotate,
                       const glm::quat& localRotate, Curve x = nullptr, Curve y = nullptr,
                       Curve z = nullptr) override;

    // Reads the amount straight from _spread, so no second copy has to be kept in step.
    float CurrentSpreadValue() const { return _spread._currentSpreadValue; }

protected:
    void _MyAwake() override;

private:
    void _Show(float value);

    engine::Ref<engine::Transform> _sauceMesh;
    IngredientSpread _spread;
};

} // namespace game
