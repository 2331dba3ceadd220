/*
 * Declares one tab's data, its setters and the small getters that the layout reads. describe()
 * lists the members that data can set by name; the others start from the defaults below and change
 * only in code. Active and locked are two separate flags, each with its own setter. The geometry
 * getters accept missing parts: the centre falls back to the tab's own transform and the size to
 * zero.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/managers/services/UIEffectServices.h"
#include "game/ui/widgets/QVPfUIBadge.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace game {

// One tab of a tab bar: three looks (not activated, activated, locked), an icon, a name, a badge and an
// upgrade text. Its anchors and pivot sit at its top-left corner, where the bar places it.
class QVPfUITabMenuItem : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUITabMenuItem>& fields) {
        using T = QVPfUITabMenuItem;
        // The strings are the keys that data uses, so renaming a member must leave its string
        // alone or existing data no longer reaches it.
        fields.field("_tabMenuItemType", &T::_tabMenuItemType)
            .field("_pivot", &T::_pivot)
            .field("_center", &T::_center)
            .field("_button", &T::_button)
            .field("_parentNotActivated", &T::_parentNotActivated)
            .field("_parentActivated", &T::_parentActivated)
            .field("_parentLocked", &T::_parentLocked)
            .field("_imageIcon", &T::_imageIcon)
            .field("_textItemName", &T::_textItemName)
            .field("_textColorActive", &T::_textColorActive)
            .field("_textColorNotActive", &T::_textColorNotActive)
            .field("_badge", &T::_badge)
            .field("_rootUpgradeText", &T::_rootUpgradeText)
            .field("_isLocked", &T::_isLocked)
            .field("_showIcon", &T::_showIcon);
    }

    QVTabMenuItemType TabMenuItemType() const { return _tabMenuItemType; }
    int ItemIndex = 0;
    // Empty until an owner assigns it, and calling an empty std::function throws, so it has to be
    // tested first. It passes the tab itself, which lets one handler serve several tabs and tell
    // them apart by ItemIndex.
    std::function<void(QVPfUITabMenuItem*)> OnTabMenuButtonClicked;

    void SetActiveMenuItem(bool bActive);
    bool IsActiveItem() const { return _isActiveItem; }
    void LockItem(bool bLock);
    bool IsLocked() const { return _isLocked; }
    void ShowBadge(bool bShow);
    void SetBadgeCount(int count);
    void ShowUpgrdeText(bool bShow);
    void SetItemIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetItemName(const std::string& strName);
    void ShowItemIcon(bool bShow);
    void ShowItemName(bool bShow);
    void ShowMenuItem(bool bShow);
    glm::vec3 GetCenterPosition() const { return GetCenterPoint()->position(); }
    // The pointer is not null even when _center is unset, so GetCenterPosition() can dereference
    // it without a test.
    engine::Transform* GetCenterPoint() const { return _center ? _center.get() : &transform(); }
    // The button's size stands for the whole tab; without a button a layout gets (0, 0).
    glm::vec2 GetItemSize() const { return _button ? _button->GetButtonSize() : glm::vec2(0.0f); }
    void DoLayoutMenuItem(const glm::vec2& moveTo, const glm::vec2& sizeTo, float duration);
    engine::Image* ItemIcon() const { return _imageIcon.get(); }
    QVPfUISimpleButton* Button() const { return _button.get(); }

    void awake() override;
    void onDestroy() override;

private:
    void _Redraw();
    void _KillLayoutTweens();

    QVTabMenuItemType _tabMenuItemType = QVTabMenuItemType::None;
    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _center;
    engine::Ref<QVPfUISimpleButton> _button;
    engine::Ref<engine::Transform> _parentNotActivated;
    engine::Ref<engine::Transform> _parentActivated;
    engine::Ref<engine::Transform> _parentLocked;
    engine::Ref<engine::Image> _imageIcon;
    engine::Ref<engine::Text> _textItemName;
    glm::vec4 _textColorActive{1.0f};
    glm::vec4 _textColorNotActive{1.0f};
    engine::Ref<QVPfUIBadge> _badge;
    engine::Ref<engine::Transform> _rootUpgradeText;
    // Not listed in describe(), so data cannot fill it; it stays empty until code assigns it.
    engine::Ref<engine::RectTransform> _movePivot;
    // Also missing from describe(), so a tab starts inactive, whereas _isLocked below can be true
    // from data.
    bool _isActiveItem = false;
    bool _isLocked = false;
    bool _showIcon = true;
};

} // namespace game
