/*
 * Draws one menu's icon and localised name and reports presses on its button. Setting a menu or
 * resetting the row ends in _RefreshUI, which redraws from _menuType. The owner installs the press
 * handler after taking the row, and Reset drops it again.
 */
#include "game/ui/popup/QVPfUIChooseMenuToCookItem.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteAssets.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"

namespace game {

void QVPfUIChooseMenuToCookItem::awake() {
    if (!_pivot || !_iconMenu || !_textMenuName || !_button) return;
    _button->OnButtonClicked = [this](QVPfUISimpleButton*) {
        if (!OnButtonMenuItemClicked) return;
        // Reset clears OnButtonMenuItemClicked, and a press may lead to that, so a copy is called
        // to keep the running callable alive.
        const auto handler = OnButtonMenuItemClicked;
        handler(this);
    };
    _RefreshUI();
}

void QVPfUIChooseMenuToCookItem::SetMenuType(QVMenuType menu) {
    if (menu == _menuType) return;
    _menuType = menu;
    _RefreshUI();
}

void QVPfUIChooseMenuToCookItem::Reset() {
    OnButtonMenuItemClicked = nullptr;
    _menuType = QVMenuType::None;
    _RefreshUI();
}

void QVPfUIChooseMenuToCookItem::_RefreshUI() {
    QVStaticData* data = QVStaticData::Instance();
    if (!data) return;
    // No menu means a blank row, so a reset row does not carry its last pizza's icon and name into
    // its next use.
    if (_menuType == QVMenuType::None) {
        if (_iconMenu) _iconMenu->sprite = nullptr;
        if (_textMenuName) _textMenuName->setText("");
        return;
    }
    const auto* row = data->MenuInfo ? data->MenuInfo->MenuInfoOf(_menuType) : nullptr;
    if (!row) return;
    if (_iconMenu) _iconMenu->sprite = engine::SpriteAssets::of(engine()).find(row->MenuIconMain());
    if (_textMenuName && QVLocaleHandler::HasInstance())
        _textMenuName->setText(QVLocaleHandler::Instance().NameOf(_menuType));
}

} // namespace game
