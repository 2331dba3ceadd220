/*
 * Runs a tab bar: it checks and registers the configured tabs, tracks the active one, and places
 * them all along a row or column. Public operations first go through _VerifyAwake(), so they may
 * be called before awake() has run. Tabs are found by type through the cache or by index through
 * the list, and ItemIndex links the two. A click either selects the tab and notifies the owner or,
 * on a locked tab, shows a bubble.
 */
#include "game/ui/tabmenu/QVPfUITabMenuControl.h"

#include "engine/ui/LayoutRebuilder.h"
#include "game/effect/ui/QVPfUIEffectChatDialog.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/SpriteManager.h"
#include "game/managers/locale/QVLocaleHandler.h"

namespace game {

namespace {

// Types not listed here get a null icon in start(), even when the sprite manager is available.
bool HasIcon(QVTabMenuItemType type) {
    switch (type) {
    case QVTabMenuItemType::Store:
    case QVTabMenuItemType::Manage:
    case QVTabMenuItemType::Staff:
    case QVTabMenuItemType::Service:
    case QVTabMenuItemType::Bank:
        return true;
    default:
        return false;
    }
}

} // namespace

// Checks the list and wires each tab in one pass, returning true only once the whole set-up is
// done; after that it costs a single flag test. An empty list, a pair without type or item, a
// repeated type or a missing RectTransform makes it return false.
bool QVPfUITabMenuControl::_VerifyAwake() {
    if (_awakeVerified) return true;
    if (_menuItems.empty()) return false;
    for (std::size_t i = 0; i < _menuItems.size(); ++i) {
        const _QVTabMenuItemPair& pair = _menuItems[i];
        if (pair.TabMenuItemType == QVTabMenuItemType::None || !pair.MenuItem) return false;
        pair.MenuItem->ShowItemName(_showMenuItemName);
        pair.MenuItem->ShowItemIcon(_showMenuItemIcon);
        // Pairs registered by an earlier try stop this one too: such a list never completes.
        if (_menuItemsCache.count(pair.TabMenuItemType)) return false;
        // The list position becomes the tab's index, which is how a click or a lookup by type gets
        // back to index-based selection.
        pair.MenuItem->ItemIndex = static_cast<int>(i);
        pair.MenuItem->OnTabMenuButtonClicked =
            boundArgs<QVPfUITabMenuItem*>(std::function<void(QVPfUITabMenuItem*)>(
                [this](QVPfUITabMenuItem* item) { _OnTabClicked(item); }));
        _menuItemsCache.emplace(pair.TabMenuItemType, pair);
    }
    _menuControlTransform = getComponent<engine::RectTransform>();
    if (!_menuControlTransform) return false;
    // RefreshLayout() divides up the bar's size, so the bar's own layout is brought up to date
    // first.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(*_menuControlTransform);
    _awakeVerified = true;
    return true;
}

void QVPfUITabMenuControl::start() {
    Managers* managers = Managers::Instance();
    for (const _QVTabMenuItemPair& pair : _menuItems) {
        if (!pair.MenuItem) continue;
        // Stays null when the type has no icon or the sprite manager is absent, and the null is
        // still handed to the tab, replacing any sprite it had.
        std::shared_ptr<const engine::Sprite> icon;
        if (HasIcon(pair.TabMenuItemType) && managers && managers->Sprites())
            icon = managers->Sprites()->IconOfOrderApp(pair.TabMenuItemType);
        pair.MenuItem->SetItemIcon(icon);
        // Without a locale handler the tab keeps the name text it already has.
        if (QVLocaleHandler::HasInstance())
            pair.MenuItem->SetItemName(QVLocaleHandler::Instance().StringOf(pair.TabMenuItemType));
    }
    // The first layout is placed at once, without animation.
    RefreshLayout(false);
}

QVPfUITabMenuItem* QVPfUITabMenuControl::_Registered(QVTabMenuItemType itemType) {
    const auto found = _menuItemsCache.find(itemType);
    return found == _menuItemsCache.end() ? nullptr : found->second.MenuItem.get();
}

// The cache gains at most one entry per list element, so an index below its size is also valid in
// _menuItems.
QVPfUITabMenuItem* QVPfUITabMenuControl::_RegisteredAt(int index) {
    if (index < 0 || index >= static_cast<int>(_menuItemsCache.size())) return nullptr;
    return _menuItems[static_cast<std::size_t>(index)].MenuItem.get();
}

void QVPfUITabMenuControl::SetActiveMenuItem(int index, bool withChangeEffect) {
    _VerifyAwake();
    // Choosing the active tab again is ignored, so it causes neither a redraw nor a new layout.
    // Negative indexes are rejected too, which means a selection can be moved but not cleared
    // here.
    if (index < 0 || index >= static_cast<int>(_menuItemsCache.size()) || index == _activeItemIndex) return;
    // On the first selection the active index is -1, the lookup gives null and there is no tab to
    // switch off.
    if (QVPfUITabMenuItem* previous = _RegisteredAt(_activeItemIndex)) previous->SetActiveMenuItem(false);
    _activeItemIndex = index;
    if (QVPfUITabMenuItem* item = _RegisteredAt(index)) item->SetActiveMenuItem(true);
    // Must follow the index change, because the layout enlarges the tab at _activeItemIndex.
    RefreshLayout(withChangeEffect);
}

void QVPfUITabMenuControl::SetActiveMenuItem(QVTabMenuItemType itemType, bool withChangeEffect) {
    _VerifyAwake();
    // An unknown type leaves the current selection alone.
    if (QVPfUITabMenuItem* item = _Registered(itemType)) SetActiveMenuItem(item->ItemIndex, withChangeEffect);
}

int QVPfUITabMenuControl::GetActiveMenuItemIndex() {
    _VerifyAwake();
    return _activeItemIndex;
}

int QVPfUITabMenuControl::TabMenuItemToIndex(QVTabMenuItemType t) {
    _VerifyAwake();
    QVPfUITabMenuItem* item = _Registered(t);
    return item ? item->ItemIndex : -1;
}

QVPfUITabMenuItem* QVPfUITabMenuControl::GetTabMenuItem(QVTabMenuItemType itemType) {
    _VerifyAwake();
    return _Registered(itemType);
}

QVPfUITabMenuItem* QVPfUITabMenuControl::GetTabMenuItem(int index) {
    _VerifyAwake();
    return _RegisteredAt(index);
}

glm::vec3 QVPfUITabMenuControl::GetTabMenuItemPosition(QVTabMenuItemType itemType) {
    QVPfUITabMenuItem* item = GetTabMenuItem(itemType);
    return item ? item->GetCenterPosition() : glm::vec3(0.0f);
}

glm::vec2 QVPfUITabMenuControl::GetTabMenuItemSize(QVTabMenuItemType itemType) {
    QVPfUITabMenuItem* item = GetTabMenuItem(itemType);
    return item ? item->GetItemSize() : glm::vec2(0.0f);
}

// Locking changes only the tab's look and its response to clicks; an active tab stays active, and
// SetActiveMenuItem() can still select a locked one.
void QVPfUITabMenuControl::LockTabMenuItem(int index, bool bLock) {
    if (QVPfUITabMenuItem* item = GetTabMenuItem(index)) item->LockItem(bLock);
}

void QVPfUITabMenuControl::LockTabMenuItem(QVTabMenuItemType itemType, bool bLock) {
    if (QVPfUITabMenuItem* item = GetTabMenuItem(itemType)) item->LockItem(bLock);
}

void QVPfUITabMenuControl::ShowTabMenuItemBadge(int index, bool bShow) {
    if (QVPfUITabMenuItem* item = GetTabMenuItem(index)) item->ShowBadge(bShow);
}

void QVPfUITabMenuControl::ShowTabMenuItemBadge(QVTabMenuItemType itemType, bool bShow) {
    if (QVPfUITabMenuItem* item = GetTabMenuItem(itemType)) item->ShowBadge(bShow);
}

void QVPfUITabMenuControl::ShowTabMenuItemUpgradeText(int index, bool bShow) {
    if (QVPfUITabMenuItem* item = GetTabMenuItem(index)) item->ShowUpgrdeText(bShow);
}

void QVPfUITabMenuControl::ShowTabMenuItemUpgradeText(QVTabMenuItemType itemType, bool bShow) {
    if (QVPfUITabMenuItem* item = GetTabMenuItem(itemType)) item->ShowUpgrdeText(bShow);
}

// Computes one normal tab size, scales it for the active tab and then hands every tab its place
// and size. It reads the bar's current size, so it has to run again when that size changes.
void QVPfUITabMenuControl::RefreshLayout(bool withEffect) {
    _VerifyAwake();
    const int n = static_cast<int>(_menuItemsCache.size());
    // With fewer than two registered tabs nothing is moved or resized.
    if (n < 2 || !_menuControlTransform) return;
    const glm::vec2 barSize = _menuControlTransform->size();
    const float mx = _activeItemSizeMultiplier.x;
    const float my = _activeItemSizeMultiplier.y;
    const float innerWidth = barSize.x - _leftSpace - _rightSpace;
    const float innerHeight = barSize.y - _topSpace - _bottomSpace;
    const bool horizontal = _layoutStyle == QVLayoutStyle::Horizontal;
    // Gaps lie only between tabs, so five tabs have four.
    const float gaps = _gap * static_cast<float>(n - 1);
    const float available = horizontal ? barSize.x - gaps - _leftSpace - _rightSpace
                                       : barSize.y - gaps - _topSpace - _bottomSpace;
    const bool hasActive = _activeItemIndex >= 0 && _activeItemIndex < n;
    // The active tab counts as its multiplier instead of as one share. With five tabs, a
    // multiplier of 1.2 and 520 units available, there are 5.2 shares: normal tabs get 100, the
    // active one 120, and 4 * 100 + 120 fills the 520 exactly. With no active tab it is simply
    // five shares of 104.
    const float shares =
        hasActive ? static_cast<float>(n - 1) + (horizontal ? mx : my) : static_cast<float>(n);
    // A fixed length ignores the available space, so the tabs may leave part of the bar empty or
    // run past its end.
    const float along = _fixedSize ? _fixedLength : available / shares;

    const glm::vec2 normal = horizontal ? glm::vec2(along, innerHeight) : glm::vec2(innerWidth, along);
    // Both axes are scaled, so the multiplier's other component changes the tab's size across the
    // bar.
    const glm::vec2 active = normal * glm::vec2(mx, my);
    const float duration = withEffect ? _itemTransitionDuration : 0.0f;

    glm::vec2 cursor{_leftSpace, _topSpace};
    for (int i = 0; i < n; ++i) {
        QVPfUITabMenuItem* item = _menuItems[static_cast<std::size_t>(i)].MenuItem.get();
        const bool isActive = hasActive && i == _activeItemIndex;
        const glm::vec2 size = isActive ? active : normal;
        glm::vec2 place = cursor;
        // The active tab rises above the row by the part it is larger.
        if (horizontal && isActive) place.y += normal.x * (mx - 1.0f);
        if (item) item->DoLayoutMenuItem(place, size, duration);
        // Advancing by each tab's own size makes room for the enlarged one. With a left space of
        // 0, a gap of 10, normal width 100 and tab 1 active at 120, tabs 0, 1 and 2 start at x =
        // 0, 110 and 240.
        if (horizontal)
            cursor.x += size.x + _gap;
        else
            cursor.y -= size.y + _gap;
    }
}

void QVPfUITabMenuControl::_OnTabClicked(QVPfUITabMenuItem* item) {
    if (!item) return;
    // A locked tab is neither selected nor reported to the owner.
    if (item->IsLocked()) {
        _ShowComingSoon(*item);
        return;
    }
    SetActiveMenuItem(item->ItemIndex, true);
    // Raised after the selection, so the owner already sees the new active index. It is also
    // raised for a click on the tab that was active before.
    if (OnTabMenuClicked) OnTabMenuClicked(item);
}

void QVPfUITabMenuControl::_ShowComingSoon(QVPfUITabMenuItem& item) {
    // Removes the bubble still on show, so repeated clicks on locked tabs do not pile bubbles up.
    if (_dlgChatCommingSoon) {
        _dlgChatCommingSoon->DestroySelf(0.0f, 0.0f);
        _dlgChatCommingSoon = nullptr;
    }
    Managers* managers = Managers::Instance();
    if (!managers || !managers->ObjectPool()) return;
    auto* bubbleItem = managers->ObjectPool()->PopupObject<QVObjectPoolItemBase>(
        QVObjectPoolItemType::QVPfUIEffectChatDialog, nullptr);
    auto* bubble = dynamic_cast<QVPfUIEffectChatDialog*>(bubbleItem);
    if (!bubble) {
        // A pooled object of another type cannot be used as a bubble and is disposed of straight
        // away.
        if (bubbleItem) bubbleItem->DestroySelf(0.0f, 0.0f);
        return;
    }
    _dlgChatCommingSoon = bubbleItem;
    // Falls back to the text key itself when there is no locale handler.
    const std::string message =
        QVLocaleHandler::HasInstance()
            ? QVLocaleHandler::Instance().GetLocalizedString(QVLocaleHandler::TextCOMINGSOON)
            : std::string(QVLocaleHandler::TextCOMINGSOON);
    bubble->SetMessage(message);
    bubble->SetPositionInUI(item.GetCenterPosition() + glm::vec3(0.0f, ComingSoonRaise, 0.0f));
    const engine::Ref<QVObjectPoolItemBase> shown(bubbleItem);
    bubble->StartEffect(0.0f, bound([this, shown] {
                            // Clears the reference only if it still points to the bubble that
                            // ended; a newer bubble must stay tracked so that the next click can
                            // remove it.
                            if (_dlgChatCommingSoon == shown) _dlgChatCommingSoon = nullptr;
                        }));
}

} // namespace game
