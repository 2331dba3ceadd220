/*
 * Declares the chooser as a pooled object behind the interface its caller uses. The caller sets
 * the menus and the click handler, then shows or hides the dialog through _ShowUI. The rows live
 * in _rows, which the fill, the hand-point lookup and the cleanup share. Returning to the pool
 * empties the rows and hides the pivot.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/popup/PopupRowPool.h"
#include "game/ui/popup/QVPfUIChooseMenuToCookItem.h"

#include <functional>
#include <vector>

namespace game {

// The pizza chooser at the pizza machine (pool 40127): one row per owned pizza recipe; a press goes back
// to the machine, which starts that pizza.
class QVPfUIChooseMenuToCook : public QVObjectPoolItemBase, public IQVPfUIChooseMenuToCook {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    // Registers the base fields, then the scene references and row sizes by name. _awakeVerified
    // and _rows are left out because they are built up at run time.
    static void describe(engine::FieldList<QVPfUIChooseMenuToCook>& fields) {
        using T = QVPfUIChooseMenuToCook;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_pivotFrame", &T::_pivotFrame)
            .field("_prefabItem", &T::_prefabItem)
            .field("_parentItem", &T::_parentItem)
            .field("_parentPool", &T::_parentPool)
            .field("_itemHeightPadding", &T::_itemHeightPadding)
            .field("_itemHeight", &T::_itemHeight);
    }

    // Receives the row itself. SetOnButtonClickMenuToCook overwrites it with a wrapper that passes
    // on the row's menu, so the two ways of setting it replace each other.
    std::function<void(QVPfUIChooseMenuToCookItem* row)> OnButtonClickMenuToCook;

    void SetAllPossibleMenuTypes(const std::vector<QVMenuType>& menus) override;
    void SetOnButtonClickMenuToCook(std::function<void(QVMenuType menu)> handler) override;
    // Null when no current row shows the menu, so callers must check the result.
    engine::Transform* GetTutorialHandPointFor(QVMenuType menu) const override;
    void ShowDialogBox(bool withEffect) override { _ShowUI(true, withEffect); }
    void HideDialogBox(bool withEffect) override { _ShowUI(false, withEffect); }
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }
    void DestroySelf(float delay, float durationEffect) override {
        // The base is named explicitly because an unqualified call would come back to this
        // override and recurse.
        QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
    }

    // A reference to the live row list; the next fill or cleanup changes it.
    const std::vector<engine::Ref<QVPfUIChooseMenuToCookItem>>& Items() const { return _rows.Items(); }
    std::size_t ParkedCount() const { return _rows.ParkedCount(); }
    engine::RectTransform* Frame() const { return _pivotFrame.get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;

    void awake() override;
    void onDestroy() override;

private:
    void _ShowUI(bool show, bool withEffect);
    void _ClearItems();
    void _OnRowClicked(QVPfUIChooseMenuToCookItem* row);

    engine::Ref<engine::GameObject> _pivot;
    // The frame carries the show and hide tweens, which is why onDestroy and CleanupObjectPool
    // kill them by its transform.
    engine::Ref<engine::RectTransform> _pivotFrame;
    engine::Ref<QVPfUIChooseMenuToCookItem> _prefabItem;
    engine::Ref<engine::Transform> _parentItem;
    engine::Ref<engine::Transform> _parentPool;
    // Both sizes go to Layout after a fill, and the field data may override these defaults.
    float _itemHeightPadding = 72.0f;
    float _itemHeight = 56.0f;
    // Set once awake has found all five references; SetAllPossibleMenuTypes dereferences both
    // parents on the strength of it.
    bool _awakeVerified = false;
    PopupRowPool<QVPfUIChooseMenuToCookItem> _rows;
};

} // namespace game
