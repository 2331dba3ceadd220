/*
 * Fills a pooled dialog with rows for the offered menus and hands the menu of a pressed row to a
 * registered handler. A fill clears the old rows first, then takes rows from the shared row pool
 * and lays them out in the frame. A press runs from the row to _OnRowClicked and on through a
 * wrapper that turns the row into its menu value. Filling needs a successful awake; before that,
 * SetAllPossibleMenuTypes does no more than clear.
 */
#include "game/ui/popup/QVPfUIChooseMenuToCook.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void QVPfUIChooseMenuToCook::awake() {
    if (!_pivot || !_pivotFrame || !_prefabItem) return;
    // The prefab is the template handed to Take, not a row, so it is hidden even when the next
    // check fails.
    _prefabItem->gameObject().setActive(false);
    if (!_parentPool || !_parentItem) return;
    _awakeVerified = true;
    _rows.Park(*_parentPool);
}

void QVPfUIChooseMenuToCook::onDestroy() {
    if (_pivotFrame) engine::TweenManager::of(engine()).killTweensOf(_pivotFrame->transform());
}

void QVPfUIChooseMenuToCook::CleanupObjectPool() {
    // The frame's tweens end before the pivot is switched off, so no show or hide animation runs
    // on in the pooled dialog.
    if (_pivotFrame) engine::TweenManager::of(engine()).killTweensOf(_pivotFrame->transform());
    _ClearItems();
    if (_pivot) _pivot->setActive(false);
}

void QVPfUIChooseMenuToCook::_ShowUI(bool show, bool withEffect) {
    PopupRowPool<QVPfUIChooseMenuToCookItem>::ShowUI(engine(), _pivot.get(), _pivotFrame.get(), show,
                                                     withEffect);
}

void QVPfUIChooseMenuToCook::_ClearItems() {
    _rows.Clear(_parentPool.get(), [](QVPfUIChooseMenuToCookItem& row) { row.Reset(); });
}

void QVPfUIChooseMenuToCook::SetAllPossibleMenuTypes(const std::vector<QVMenuType>& menus) {
    _ClearItems();
    if (menus.empty() || !_awakeVerified) return;
    for (QVMenuType menu : menus) {
        // None gets no row, while a menu listed twice gets two.
        if (menu == QVMenuType::None) continue;
        QVPfUIChooseMenuToCookItem* row = _rows.Take(engine(), _prefabItem.get(), *_parentPool, *_parentItem);
        if (!row) return;
        row->SetMenuType(menu);
        row->OnButtonMenuItemClicked = [this](QVPfUIChooseMenuToCookItem* pressed) {
            _OnRowClicked(pressed);
        };
    }
    _rows.Layout(_pivotFrame.get(), _itemHeightPadding, _itemHeight);
}

void QVPfUIChooseMenuToCook::SetOnButtonClickMenuToCook(std::function<void(QVMenuType menu)> handler) {
    // An empty handler is stored as null, not wrapped: the wrapper would count as set, and calling
    // the empty function inside it would throw.
    if (!handler) {
        OnButtonClickMenuToCook = nullptr;
        return;
    }
    // The machine ignores a row without a menu, so it never hears of one.
    OnButtonClickMenuToCook = [handler = std::move(handler)](QVPfUIChooseMenuToCookItem* row) {
        if (row && row->MenuType() != QVMenuType::None) handler(row->MenuType());
    };
}

void QVPfUIChooseMenuToCook::_OnRowClicked(QVPfUIChooseMenuToCookItem* row) {
    if (!OnButtonClickMenuToCook) return;
    // The copy keeps the callable alive if the handler replaces OnButtonClickMenuToCook while it
    // runs.
    const auto handler = OnButtonClickMenuToCook;
    handler(row);
}

engine::Transform* QVPfUIChooseMenuToCook::GetTutorialHandPointFor(QVMenuType menu) const {
    for (const auto& row : _rows.Items())
        if (row && row->MenuType() == menu) return row->TutorialHandPoint();
    return nullptr;
}

} // namespace game
