/*
 * Declares the checklist as a pooled dialog that its caller drives through an interface. The
 * caller gives it a recipe, reports the placed ingredients as they change, and shows or hides it.
 * Rows and their marks are held in _rows, while the placed list is read during the call and not
 * kept.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/popup/PopupRowPool.h"
#include "game/ui/popup/QVPfUICookingMenuRecipeItem.h"

#include <vector>

namespace game {

// The recipe checklist at the pizza machine (pool 40126): the chosen pizza's name and one row per recipe
// ingredient, ticked as the player lays them; once as many ingredients as rows lie on the pizza, the
// missing ones are crossed.
class QVPfUICookingMenuRecipe : public QVObjectPoolItemBase, public IQVPfUICookingMenuRecipe {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    // Registers the inherited fields, then the references and row sizes; the verified flag and the
    // rows stay out as run-time state.
    static void describe(engine::FieldList<QVPfUICookingMenuRecipe>& fields) {
        using T = QVPfUICookingMenuRecipe;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_pivotFrame", &T::_pivotFrame)
            .field("_prefabItem", &T::_prefabItem)
            .field("_parentItem", &T::_parentItem)
            .field("_parentPool", &T::_parentPool)
            .field("_textMenuName", &T::_textMenuName)
            .field("_itemHeightPadding", &T::_itemHeightPadding)
            .field("_itemHeight", &T::_itemHeight);
    }

    // Replaces all rows, so the new ones start without marks until the next
    // UpdateCompleteIngredient.
    void SetAllIngredients(QVMenuType menu,
                           const std::vector<QVDataTypeIngredientType>& ingredients) override;
    // Takes the full list of placed ingredients, not just the newest, since the marks are worked
    // out afresh on each call. Null is allowed and clears the marks.
    void UpdateCompleteIngredient(const std::vector<QVDataTypeIngredientType>* placed) override;
    void ShowDialogBox(bool withEffect) override { _ShowUI(true, withEffect); }
    void HideDialogBox(bool withEffect) override { _ShowUI(false, withEffect); }
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }
    void DestroySelf(float delay, float durationEffect) override {
        // Calls the base by name; without the qualifier this override would call itself.
        QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
    }

    // Exposes the live list, which SetAllIngredients and CleanupObjectPool alter.
    const std::vector<engine::Ref<QVPfUICookingMenuRecipeItem>>& Items() const { return _rows.Items(); }
    engine::RectTransform* Frame() const { return _pivotFrame.get(); }
    engine::Text* TextMenuName() const { return _textMenuName.get(); }

    void InitializeObjectPool() override {}
    // Leaves the dialog without rows and with its pivot off, so it has to be filled and shown
    // again after reuse.
    void CleanupObjectPool() override;

    void awake() override;
    void onDestroy() override;

private:
    void _ShowUI(bool show, bool withEffect);
    void _ClearItems();

    engine::Ref<engine::GameObject> _pivot;
    // Target of the show and hide tweens, and the rectangle passed to Layout once the rows are in
    // place.
    engine::Ref<engine::RectTransform> _pivotFrame;
    engine::Ref<QVPfUICookingMenuRecipeItem> _prefabItem;
    engine::Ref<engine::Transform> _parentItem;
    engine::Ref<engine::Transform> _parentPool;
    engine::Ref<engine::Text> _textMenuName;
    // Defaults for the row layout that the field data may replace.
    float _itemHeightPadding = 72.0f;
    float _itemHeight = 56.0f;
    // Guards the fill, which dereferences _parentPool and _parentItem without testing them again.
    bool _awakeVerified = false;
    PopupRowPool<QVPfUICookingMenuRecipeItem> _rows;
};

} // namespace game
