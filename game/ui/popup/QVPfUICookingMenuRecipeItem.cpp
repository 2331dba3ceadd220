/*
 * Draws one ingredient with its icon and name, plus a tick or a cross. The ingredient and the mark
 * are separate states with their own redraw, so changing a mark does not look up the icon or name
 * again. Setters skip the redraw when the value is unchanged, and Cleanup returns both states to
 * None.
 */
#include "game/ui/popup/QVPfUICookingMenuRecipeItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAssets.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"

namespace game {

void QVPfUICookingMenuRecipeItem::awake() {
    if (!_pivot || !_iconCheck || !_iconX || !_iconIngredient || !_textIngredient) return;
    // _SetMark ignores a mark equal to the current one, so the initial None would not reach the
    // icons through it. This call switches them to match at the start.
    _RefreshMark();
}

void QVPfUICookingMenuRecipeItem::SetIngredientType(QVType type, QVCookingStatus status) {
    if (type == _ingredientType) return;
    _ingredientType = type;
    _cookingStatus = status;
    _RefreshIngredient();
}

void QVPfUICookingMenuRecipeItem::_SetMark(_QVCheckMarkType mark) {
    if (mark == _checkMarkType) return;
    _checkMarkType = mark;
    _RefreshMark();
}

void QVPfUICookingMenuRecipeItem::_RefreshMark() {
    // Both icons follow the one stored mark, so the tick and the cross cannot show together, and
    // None hides both.
    if (_iconCheck) _iconCheck->gameObject().setActive(_checkMarkType == _QVCheckMarkType::Check);
    if (_iconX) _iconX->gameObject().setActive(_checkMarkType == _QVCheckMarkType::X);
}

void QVPfUICookingMenuRecipeItem::_RefreshIngredient() {
    QVStaticData* data = QVStaticData::Instance();
    if (!data || !data->InventoryItemInfo()) return;
    const auto* row = data->InventoryItemInfo()->InventoryInfoItemOf(_ingredientType);
    if (!row) return;
    if (_iconIngredient)
        _iconIngredient->sprite =
            engine::SpriteAssets::of(engine()).find(row->InventoryIconOf(_cookingStatus));
    if (_textIngredient && QVLocaleHandler::HasInstance())
        _textIngredient->setText(QVLocaleHandler::Instance().NameOf(_ingredientType));
}

void QVPfUICookingMenuRecipeItem::Cleanup() {
    _checked = false;
    SetIngredientType(QVType::None, QVCookingStatus::None);
    // Goes through the setter so that a visible tick or cross is switched off along with the
    // stored mark.
    SetMarkNone();
}

} // namespace game
