#pragma once

#include "engine/anim/SkinnedMeshRenderer.h"
#include "game/map/interactable/IngredientSpread.h"
#include "game/map/interactable/QVPfCookableObjectBase.h"

namespace game {

// The dough: its first blend shape flattens it as it is spread (0 unspread, 1 fully spread).
class QVPfIngredientPizzaDough : public QVPfCookableObjectBase, public IQVPfIngredientPizzaDough {
public:
    static constexpr int kSpreadBlendShape = 0;
    static constexpr float kSpreadDuration = 0.25f;

    static void describe(engine::FieldList<QVPfIngredientPizzaDough>& fields) {
        fields.inherit<QVPfCookableObjectBase>().field("_skinnedMeshRenderer",
                                                       &QVPfIngredientPizzaDough::_skinnedMeshRenderer);
    }

    void update() override;
    void Cleanup() override;
    void DO_SpreadIngredient(float delay, bool withEffect, float spreadValue) override;

    float CurrentSpreadValue() const { return _spread._currentSpreadValue; }
    // The blend-shape weight that shows a spread value.
    static float WeightOf(float spreadValue);

protected:
    void _MyAwake() override;

private:
    void _Show(float value);

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    IngredientSpread _spread;
};

} // namespace game
