/*
 * Declares a checklist row that keeps an ingredient type, its cooking status and a mark. The
 * owning dialog sets the ingredient once the row is taken, then changes the mark as placed
 * ingredients are reported. The public mark setters lead into _SetMark, which filters out repeats
 * before the icons are touched.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/base/ComponentProperty.h"

namespace game {

// One ingredient of the recipe checklist: its icon and name, and a tick, a cross or no mark.
class QVPfUICookingMenuRecipeItem : public ComponentProperty {
public:
    using QVType = QVInteractableType::QVType;
    using QVCookingStatus = QVInteractableType::QVCookingStatus;
    // One value instead of two flags, so a row cannot be ticked and crossed at once.
    enum class _QVCheckMarkType : int { None = 0, Check = 1, X = 2 };

    // Lists the scene references alone; ingredient, status and mark are given by the owner at run
    // time.
    static void describe(engine::FieldList<QVPfUICookingMenuRecipeItem>& fields) {
        using T = QVPfUICookingMenuRecipeItem;
        fields.field("_pivot", &T::_pivot)
            .field("_iconCheck", &T::_iconCheck)
            .field("_iconX", &T::_iconX)
            .field("_iconIngredient", &T::_iconIngredient)
            .field("_textIngredient", &T::_textIngredient);
    }

    QVType IngredientType() const { return _ingredientType; }
    QVCookingStatus CookingStatus() const { return _cookingStatus; }
    _QVCheckMarkType CheckMarkType() const { return _checkMarkType; }
    // Sets both and redraws when the type differs.
    void SetIngredientType(QVType type, QVCookingStatus status);
    // Cheap to call on every update, because a row already carrying this mark is left as it is.
    void SetMarkNone() { _SetMark(_QVCheckMarkType::None); }
    void SetMarkCheck() { _SetMark(_QVCheckMarkType::Check); }
    void SetMarkX() { _SetMark(_QVCheckMarkType::X); }
    bool GetCheck() const { return _checked; }
    // Run by the owning dialog when it clears its rows, so a reused row starts with no ingredient
    // and no mark.
    void Cleanup();
    engine::Text* TextIngredient() const { return _textIngredient.get(); }

    void awake() override;

private:
    // The mark setters share this path; writing _checkMarkType directly would leave the icons out
    // of step.
    void _SetMark(_QVCheckMarkType mark);
    void _RefreshMark();
    void _RefreshIngredient();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Image> _iconCheck;
    engine::Ref<engine::Image> _iconX;
    engine::Ref<engine::Image> _iconIngredient;
    engine::Ref<engine::Text> _textIngredient;
    bool _checked = false;
    // None also serves as the value the first SetIngredientType is compared with, so setting None
    // on a fresh row does nothing.
    QVType _ingredientType = QVType::None;
    QVCookingStatus _cookingStatus = QVCookingStatus::None;
    _QVCheckMarkType _checkMarkType = _QVCheckMarkType::None;
};

} // namespace game
