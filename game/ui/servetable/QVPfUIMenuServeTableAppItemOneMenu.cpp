/*
 * Draws one menu line from three stored values: menu type, count and check flag. The setters store
 * their values and then redraw from the members, so a later RefreshUI shows the same state again.
 * The icon and texts need managers, locale and static data, while the marks depend on the flag
 * alone.
 */
#include "game/ui/servetable/QVPfUIMenuServeTableAppItemOneMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAssets.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"

#include <string>

namespace game {

void QVPfUIMenuServeTableAppItemOneMenu::SetMenuInfo(QVMenuType menu, int count) {
    _menuType = menu;
    _menuCount = count;
    RefreshUI();
}

void QVPfUIMenuServeTableAppItemOneMenu::SetCheck(bool check) {
    _checkMark = check;
    _RefreshMark();
}

void QVPfUIMenuServeTableAppItemOneMenu::RefreshUI() {
    _RefreshMenu();
    _RefreshMark();
}

void QVPfUIMenuServeTableAppItemOneMenu::Cleanup() {
    // These are the values a new line starts with; drawing them keeps a pooled line from showing
    // its previous menu.
    _menuType = QVMenuType::PizzaCheese;
    _menuCount = 1;
    _checkMark = false;
    RefreshUI();
}

void QVPfUIMenuServeTableAppItemOneMenu::_RefreshMenu() {
    if (!Managers::HasInstance() || !QVLocaleHandler::HasInstance()) return;
    QVStaticData* data = QVStaticData::Instance();
    ArchiveManager* archive = Managers::Instance()->Archive();
    // A missing city also stops the redraw, leaving the icon and texts as they were.
    if (!data || !data->MenuInfo || !archive || !archive->CurrentCityData()) return;
    const auto* row = data->MenuInfo->MenuInfoOf(_menuType);
    if (!row) return;
    if (_iconMenu) _iconMenu->sprite = engine::SpriteAssets::of(engine()).find(row->MenuIconSecond());
    if (_textMenuName) _textMenuName->setText(QVLocaleHandler::Instance().NameOf(_menuType));
    // A count of 3 reads "x3".
    if (_textMenuCount) _textMenuCount->setText("x" + std::to_string(_menuCount));
}

void QVPfUIMenuServeTableAppItemOneMenu::_RefreshMark() {
    if (_imageMarkCheck) _imageMarkCheck->gameObject().setActive(_checkMark);
    if (_imageMarkX) _imageMarkX->gameObject().setActive(!_checkMark);
}

} // namespace game
