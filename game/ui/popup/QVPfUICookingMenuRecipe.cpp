/*
 * Lists a recipe's ingredients as rows and marks them against what has been placed.
 * SetAllIngredients rebuilds the rows and the title; UpdateCompleteIngredient then changes marks
 * on those rows without rebuilding them. The fill therefore comes first, as an update without rows
 * does nothing. Both rely on awake having verified the references and parked the row pool.
 */
#include "game/ui/popup/QVPfUICookingMenuRecipe.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/managers/locale/QVLocaleHandler.h"

#include <set>

namespace game {

void QVPfUICookingMenuRecipe::awake() {
    if (!_pivot || !_pivotFrame || !_prefabItem) return;
    _prefabItem->gameObject().setActive(false);
    // The title text belongs to this check, so a dialog without one never gets verified and builds
    // no rows.
    if (!_parentPool || !_parentItem || !_textMenuName) return;
    _awakeVerified = true;
    _rows.Park(*_parentPool);
}

void QVPfUICookingMenuRecipe::onDestroy() {
    if (_pivotFrame) engine::TweenManager::of(engine()).killTweensOf(_pivotFrame->transform());
}

void QVPfUICookingMenuRecipe::CleanupObjectPool() {
    // Stops a show or hide animation before the dialog is emptied and hidden, so it does not go on
    // moving a pooled frame.
    if (_pivotFrame) engine::TweenManager::of(engine()).killTweensOf(_pivotFrame->transform());
    _ClearItems();
    if (_pivot) _pivot->setActive(false);
}

void QVPfUICookingMenuRecipe::_ShowUI(bool show, bool withEffect) {
    PopupRowPool<QVPfUICookingMenuRecipeItem>::ShowUI(engine(), _pivot.get(), _pivotFrame.get(), show,
                                                      withEffect);
}

void QVPfUICookingMenuRecipe::_ClearItems() {
    _rows.Clear(_parentPool.get(), [](QVPfUICookingMenuRecipeItem& row) { row.Cleanup(); });
}

void QVPfUICookingMenuRecipe::SetAllIngredients(QVMenuType menu,
                                                const std::vector<QVDataTypeIngredientType>& ingredients) {
    // Clearing comes before the checks, so an empty ingredient list still removes the previous
    // recipe's rows.
    _ClearItems();
    if (ingredients.empty() || !_awakeVerified) return;
    for (const QVDataTypeIngredientType& ingredient : ingredients) {
        QVPfUICookingMenuRecipeItem* row =
            _rows.Take(engine(), _prefabItem.get(), *_parentPool, *_parentItem);
        if (!row) return;
        row->SetIngredientType(ingredient.IngredientType, ingredient.CookingStatus);
    }
    if (_textMenuName && QVLocaleHandler::HasInstance())
        _textMenuName->setText(QVLocaleHandler::Instance().NameOf(menu));
    _rows.Layout(_pivotFrame.get(), _itemHeightPadding, _itemHeight);
}

void QVPfUICookingMenuRecipe::UpdateCompleteIngredient(const std::vector<QVDataTypeIngredientType>* placed) {
    const auto& rows = _rows.Items();
    if (rows.empty()) return;
    // Null and an empty list mean the same: nothing has been placed, so earlier ticks and crosses
    // are taken back.
    if (!placed || placed->empty()) {
        for (const auto& row : rows)
            if (row) row->SetMarkNone();
        return;
    }
    // Rows match on the ingredient type alone; every placed entry counts towards the crossing, even one
    // of a type the recipe does not use.
    std::set<QVInteractableType::QVType> placedTypes;
    for (const QVDataTypeIngredientType& ingredient : *placed)
        if (ingredient.IngredientType != QVInteractableType::QVType::None)
            placedTypes.insert(ingredient.IngredientType);
    // Size counts entries, not distinct types. With rows A, B and C, placing A and B leaves C
    // unmarked since 2 < 3; placing A, A and B makes 3 >= 3, so A and B are ticked and C is
    // crossed.
    const bool complete = placed->size() >= rows.size();
    for (const auto& row : rows) {
        if (!row) continue;
        if (placedTypes.count(row->IngredientType()))
            row->SetMarkCheck();
        else if (complete)
            row->SetMarkX();
        else
            row->SetMarkNone();
    }
}

} // namespace game
