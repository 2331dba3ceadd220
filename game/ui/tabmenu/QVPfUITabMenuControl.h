/*
 * Declares the tab bar component: its configured tab list and layout settings, and the run-time
 * state built from them. The list gives the tabs their order and indexes, while the cache finds
 * them by type. Selecting, locking and decorating work by either key, and type-based selection
 * ends in the index-based one. Layout follows from the settings, the bar's size and the active
 * index.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/managers/services/UIEffectServices.h"
#include "game/ui/tabmenu/QVPfUITabMenuItem.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

namespace game {

// A row or column of tabs: the active one enlarged, changes animated, each tab named and decorated from
// its type, a locked tab answered with a "coming soon" bubble.
class QVPfUITabMenuControl : public engine::Component {
public:
    using QVTabMenuItemType = game::QVTabMenuItemType;
    enum class QVLayoutStyle : int { Horizontal = 0, Vertical = 1 };
    static constexpr float ComingSoonRaise = 64.0f;

    // One configured tab. Set-up rejects the pair if its type is still None or its item is
    // missing, and a type may appear only once in the list.
    struct _QVTabMenuItemPair {
        static void describe(engine::FieldList<_QVTabMenuItemPair>& fields) {
            fields.field("TabMenuItemType", &_QVTabMenuItemPair::TabMenuItemType)
                .field("MenuItem", &_QVTabMenuItemPair::MenuItem);
        }
        QVTabMenuItemType TabMenuItemType = QVTabMenuItemType::None;
        engine::Ref<QVPfUITabMenuItem> MenuItem;
    };

    static void describe(engine::FieldList<QVPfUITabMenuControl>& fields) {
        using T = QVPfUITabMenuControl;
        fields.field("_menuItems", &T::_menuItems)
            .field("_layoutStyle", &T::_layoutStyle)
            .field("_fixedSize", &T::_fixedSize)
            .field("_fixedLength", &T::_fixedLength)
            .field("_showMenuItemName", &T::_showMenuItemName)
            .field("_showMenuItemIcon", &T::_showMenuItemIcon)
            .field("_gap", &T::_gap)
            .field("_leftSpace", &T::_leftSpace)
            .field("_rightSpace", &T::_rightSpace)
            .field("_topSpace", &T::_topSpace)
            .field("_bottomSpace", &T::_bottomSpace)
            .field("_activeItemSizeMultiplier", &T::_activeItemSizeMultiplier)
            .field("_itemTransitionDuration", &T::_itemTransitionDuration);
    }

    // Called with the clicked tab once it has been selected; locked tabs do not reach it. It is a
    // single slot, so assigning it replaces the previous listener.
    std::function<void(QVPfUITabMenuItem*)> OnTabMenuClicked;

    void SetActiveMenuItem(int index, bool withChangeEffect);
    void SetActiveMenuItem(QVTabMenuItemType itemType, bool withChangeEffect);
    // Not const, because it may first have to complete the set-up; the same holds for the other
    // lookups.
    int GetActiveMenuItemIndex();
    int TabMenuItemToIndex(QVTabMenuItemType t);
    QVPfUITabMenuItem* GetTabMenuItem(QVTabMenuItemType itemType);
    QVPfUITabMenuItem* GetTabMenuItem(int index);
    glm::vec3 GetTabMenuItemPosition(QVTabMenuItemType itemType);
    glm::vec2 GetTabMenuItemSize(QVTabMenuItemType itemType);
    void LockTabMenuItem(int index, bool bLock);
    void LockTabMenuItem(QVTabMenuItemType itemType, bool bLock);
    void ShowTabMenuItemBadge(int index, bool bShow);
    void ShowTabMenuItemBadge(QVTabMenuItemType itemType, bool bShow);
    void ShowTabMenuItemUpgradeText(int index, bool bShow);
    void ShowTabMenuItemUpgradeText(QVTabMenuItemType itemType, bool bShow);
    void RefreshLayout(bool withEffect);
    bool IsSetUp() const { return _awakeVerified; }

    void awake() override { _VerifyAwake(); }
    void start() override;

private:
    // Completes the set-up; retried by every operation until it succeeds.
    bool _VerifyAwake();
    QVPfUITabMenuItem* _Registered(QVTabMenuItemType itemType);
    QVPfUITabMenuItem* _RegisteredAt(int index);
    void _OnTabClicked(QVPfUITabMenuItem* item);
    void _ShowComingSoon(QVPfUITabMenuItem& item);

    // The order here is the order on screen and the source of each ItemIndex.
    std::vector<_QVTabMenuItemPair> _menuItems;
    QVLayoutStyle _layoutStyle = QVLayoutStyle::Horizontal;
    bool _fixedSize = false;
    // Length of a normal tab along the bar, used only with _fixedSize. The active tab is still
    // multiplied: 128 * 1.2 = 153.6 in a row.
    float _fixedLength = 128.0f;
    bool _showMenuItemName = true;
    bool _showMenuItemIcon = true;
    float _gap = 0.0f;
    float _leftSpace = 0.0f;
    float _rightSpace = 0.0f;
    float _topSpace = 0.0f;
    float _bottomSpace = 0.0f;
    // Width and height factors of the active tab; by default it becomes a fifth wider and keeps
    // its height.
    glm::vec2 _activeItemSizeMultiplier{1.2f, 1.0f};
    // Used only for layouts requested with an effect; others pass zero and are applied at once.
    float _itemTransitionDuration = 0.2f;
    std::map<QVTabMenuItemType, _QVTabMenuItemPair> _menuItemsCache;
    engine::Ref<engine::RectTransform> _menuControlTransform;
    // -1 until the first selection; all tabs then have the same size.
    int _activeItemIndex = -1;
    // The "coming soon" bubble on show, or null; cleared when its effect ends.
    engine::Ref<QVObjectPoolItemBase> _dlgChatCommingSoon;
    bool _awakeVerified = false;
};

} // namespace game
