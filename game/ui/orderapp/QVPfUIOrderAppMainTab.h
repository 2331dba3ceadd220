/*
 * Wraps a tab menu control so that its owner can select, lock and measure tabs, and hear clicks,
 * without holding the control itself. Calls go straight through to _tabMenu, and clicks come back
 * through OnTabMenuButtonClicked once awake has connected them.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/ui/tabmenu/QVPfUITabMenuControl.h"

#include <functional>

namespace game {

// A tab-bar adapter a template may carry in place of the page's handler: it re-raises the bar's clicks.
class QVPfUIOrderAppMainTab : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIOrderAppMainTab>& fields) {
        fields.field("_tabMenu", &QVPfUIOrderAppMainTab::_tabMenu);
    }

    std::function<void(QVPfUITabMenuItem*)> OnTabMenuButtonClicked;

    void SetActiveTabMenuItem(QVTabMenuItemType type, bool withChangeEffect) {
        if (_tabMenu) _tabMenu->SetActiveMenuItem(type, withChangeEffect);
    }
    // Without a tab menu this returns the zero vector, which a caller cannot tell from a tab that
    // really lies at the origin.
    glm::vec3 GetTabMenuItemPosition(QVTabMenuItemType type) {
        return _tabMenu ? _tabMenu->GetTabMenuItemPosition(type) : glm::vec3(0.0f);
    }
    glm::vec2 GetTabMenuItemSize(QVTabMenuItemType type) {
        return _tabMenu ? _tabMenu->GetTabMenuItemSize(type) : glm::vec2(0.0f);
    }
    void LockTabMenuItem(QVTabMenuItemType type, bool bLock) {
        if (_tabMenu) _tabMenu->LockTabMenuItem(type, bLock);
    }
    void RefreshBadge() {}
    void RefreshLockStatus() {}

    void awake() override {
        if (!_tabMenu) return;
        // Takes over the control's click callback, replacing a handler assigned there earlier.
        _tabMenu->OnTabMenuClicked = boundArgs<QVPfUITabMenuItem*>(std::function<void(QVPfUITabMenuItem*)>(
            [this](QVPfUITabMenuItem* item) { _OnTabMenuClicked(item); }));
    }

private:
    void _OnTabMenuClicked(QVPfUITabMenuItem* item) {
        // Null items are dropped here, so listeners can use the item without checking it.
        if (item && OnTabMenuButtonClicked) OnTabMenuButtonClicked(item);
    }

    engine::Ref<QVPfUITabMenuControl> _tabMenu;
};

} // namespace game
