/*
 * Puts a page-level interface over one tab bar: calls go down to the bar, and its clicks come back
 * up through OnTabMenuButtonClicked. The bar reference may be null; queries then return neutral
 * values and commands do nothing. awake() makes the click connection.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/ui/tabmenu/QVPfUITabMenuControl.h"

#include <functional>

namespace game {

// Wraps one tab bar for a game page and re-raises its clicks.
class QVPfUIMyGameTabMenuHandler : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIMyGameTabMenuHandler>& fields) {
        fields.field("_tabMenu", &QVPfUIMyGameTabMenuHandler::_tabMenu);
    }

    std::function<void(QVPfUITabMenuItem*)> OnTabMenuButtonClicked;

    void SetActiveTabMenuItem(QVTabMenuItemType type, bool withChangeEffect) {
        if (_tabMenu) _tabMenu->SetActiveMenuItem(type, withChangeEffect);
    }
    // -1 means either no bar or no active tab.
    int GetActiveTabMenuItemIndex() { return _tabMenu ? _tabMenu->GetActiveMenuItemIndex() : -1; }
    QVPfUITabMenuItem* GetTabMenuItemOf(QVTabMenuItemType type) {
        return _tabMenu ? _tabMenu->GetTabMenuItem(type) : nullptr;
    }
    QVPfUITabMenuItem* GetTabMenuItemAt(int index) {
        return _tabMenu ? _tabMenu->GetTabMenuItem(index) : nullptr;
    }
    // A zero vector stands for a missing bar or an unknown type, so check GetTabMenuItemOf() first
    // where that matters.
    glm::vec3 GetTabMenuItemPosition(QVTabMenuItemType type) {
        return _tabMenu ? _tabMenu->GetTabMenuItemPosition(type) : glm::vec3(0.0f);
    }
    glm::vec2 GetTabMenuItemSize(QVTabMenuItemType type) {
        return _tabMenu ? _tabMenu->GetTabMenuItemSize(type) : glm::vec2(0.0f);
    }
    void LockTabMenuItem(QVTabMenuItemType type, bool bLock) {
        if (_tabMenu) _tabMenu->LockTabMenuItem(type, bLock);
    }
    // Empty hooks for subclasses to override; nothing in this class calls them.
    virtual void RefreshBadge() {}
    virtual void RefreshLockStatus() {}

    void awake() override {
        if (!_tabMenu) return;
        // The bar holds a single callback, so this replaces any set earlier.
        // OnTabMenuButtonClicked is read at click time, which lets a page assign it after awake().
        _tabMenu->OnTabMenuClicked = boundArgs<QVPfUITabMenuItem*>(
            std::function<void(QVPfUITabMenuItem*)>([this](QVPfUITabMenuItem* item) {
                if (item && OnTabMenuButtonClicked) OnTabMenuButtonClicked(item);
            }));
    }

private:
    engine::Ref<QVPfUITabMenuControl> _tabMenu;
};

} // namespace game
