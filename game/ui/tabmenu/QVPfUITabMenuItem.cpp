/*
 * Draws one tab and reports its clicks to the bar. The look follows from two flags, active and
 * locked, and _Redraw() turns them into visible parts and text colour, with locked taking
 * priority. The bar supplies place and size through DoLayoutMenuItem(), which applies them at once
 * or as tweens.
 */
#include "game/ui/tabmenu/QVPfUITabMenuItem.h"

#include "engine/ui/UiTweens.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::Transform>& root, bool show) {
    if (root) root->gameObject().setActive(show);
}

} // namespace

void QVPfUITabMenuItem::awake() {
    if (_tabMenuItemType == QVTabMenuItemType::None || !_pivot || !_button) return;
    _button->OnButtonClicked =
        boundArgs<QVPfUISimpleButton*>(QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) {
            // The callback is looked up on each click, so the bar may set it before or after this
            // runs.
            if (OnTabMenuButtonClicked) OnTabMenuButtonClicked(this);
        }));
    _movePivot = getComponent<engine::RectTransform>();
    // Comes after the click wiring, so a tab lacking one of these parts still reports clicks but
    // skips the initial drawing.
    if (!_parentNotActivated || !_parentActivated || !_parentLocked || !_movePivot || !_imageIcon ||
        !_textItemName)
        return;
    // The bar places tabs by their top-left corners.
    _movePivot->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    _movePivot->setPivot({0.0f, 1.0f});
    _Redraw();
    ShowBadge(false);
    ShowUpgrdeText(false);
}

void QVPfUITabMenuItem::onDestroy() {
    // Stops the tweens so that none goes on working on the rect of a destroyed tab.
    _KillLayoutTweens();
}

void QVPfUITabMenuItem::SetActiveMenuItem(bool bActive) {
    // An unchanged flag needs no redraw; the first drawing is done by awake().
    if (bActive == _isActiveItem) return;
    _isActiveItem = bActive;
    _Redraw();
}

void QVPfUITabMenuItem::LockItem(bool bLock) {
    if (bLock == _isLocked) return;
    // The active flag is left alone, so unlocking brings back the active or inactive look the tab
    // should have by then.
    _isLocked = bLock;
    _Redraw();
}

void QVPfUITabMenuItem::_Redraw() {
    // A locked tab looks the same whether active or not: no icon, only the locked part, and the
    // inactive text colour.
    if (_isLocked) {
        if (_imageIcon) _imageIcon->setEnabled(false);
        Show(_parentLocked, true);
        Show(_parentActivated, false);
        Show(_parentNotActivated, false);
        if (_textItemName) _textItemName->color = _textColorNotActive;
        return;
    }
    // Locking switched the icon off, so it is switched on again here, unless the bar asked for
    // tabs without icons.
    if (_imageIcon && _showIcon) _imageIcon->setEnabled(true);
    Show(_parentLocked, false);
    Show(_parentActivated, _isActiveItem);
    Show(_parentNotActivated, !_isActiveItem);
    if (_textItemName) _textItemName->color = _isActiveItem ? _textColorActive : _textColorNotActive;
}

void QVPfUITabMenuItem::ShowBadge(bool bShow) {
    if (_badge) _badge->ShowBadge(bShow);
}

void QVPfUITabMenuItem::SetBadgeCount(int count) {
    if (_badge) _badge->SetBadgeCount(count);
}

void QVPfUITabMenuItem::ShowUpgrdeText(bool bShow) {
    if (_rootUpgradeText && _rootUpgradeText->gameObject().activeSelf() != bShow)
        _rootUpgradeText->gameObject().setActive(bShow);
}

void QVPfUITabMenuItem::SetItemIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (_imageIcon) _imageIcon->sprite = std::move(sprite);
}

void QVPfUITabMenuItem::SetItemName(const std::string& strName) {
    if (_textItemName) _textItemName->setText(strName);
}

void QVPfUITabMenuItem::ShowItemIcon(bool bShow) {
    // Remembered because _Redraw() needs it when the tab is unlocked.
    _showIcon = bShow;
    if (_imageIcon) _imageIcon->setEnabled(bShow);
}

void QVPfUITabMenuItem::ShowItemName(bool bShow) {
    if (_textItemName) _textItemName->setEnabled(bShow);
}

void QVPfUITabMenuItem::ShowMenuItem(bool bShow) {
    if (gameObject().activeSelf() != bShow) gameObject().setActive(bShow);
}

void QVPfUITabMenuItem::DoLayoutMenuItem(const glm::vec2& moveTo, const glm::vec2& sizeTo, float duration) {
    // The bar may lay tabs out before their awake() has fetched the rect.
    if (!_movePivot) _movePivot = getComponent<engine::RectTransform>();
    if (!_movePivot) return;
    // Earlier tweens must end first, even for an immediate placement, or they would keep pulling
    // the tab towards its old target.
    _KillLayoutTweens();
    if (duration <= 0.0f) {
        _movePivot->setAnchoredPosition(moveTo);
        _movePivot->setSizeDelta(sizeTo);
        return;
    }
    engine::tweenAnchoredPosition(*_movePivot, moveTo, duration);
    engine::tweenSizeDelta(*_movePivot, sizeTo, duration);
}

void QVPfUITabMenuItem::_KillLayoutTweens() {
    if (_movePivot) KillTweensOfObject(_movePivot->transform());
}

} // namespace game
