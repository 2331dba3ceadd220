/*
 * Declares the pooled component for one menu line, which keeps its menu type, count and check flag
 * beside references to the widgets that show them. Values set before start() survive it, because
 * start() only redraws. Returning the line to the pool goes through Cleanup(), which restores the
 * defaults.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

// One menu line of a serve-table row (pool 42013): the menu's icon and name, its count, and whether that
// many are ready.
class QVPfUIMenuServeTableAppItemOneMenu : public QVObjectPoolItemBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfUIMenuServeTableAppItemOneMenu>& fields) {
        using T = QVPfUIMenuServeTableAppItemOneMenu;
        // Only the widget references are listed; the type, count and flag are run-time state set
        // through the setters.
        fields.inherit<QVObjectPoolItemBase>()
            .field("_iconMenu", &T::_iconMenu)
            .field("_textMenuName", &T::_textMenuName)
            .field("_textMenuCount", &T::_textMenuCount)
            .field("_imageMarkCheck", &T::_imageMarkCheck)
            .field("_imageMarkX", &T::_imageMarkX);
    }

    QVMenuType MenuType() const { return _menuType; }
    int MenuCount() const { return _menuCount; }
    bool GetCheck() const { return _checkMark; }
    void SetMenuInfo(QVMenuType menu, int count);
    void SetCheck(bool check);
    void RefreshUI();
    void Cleanup();

    // Nothing to prepare on the way in, since the reset happens in CleanupObjectPool().
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void start() override { RefreshUI(); }

private:
    void _RefreshMenu();
    void _RefreshMark();

    engine::Ref<engine::Image> _iconMenu;
    engine::Ref<engine::Text> _textMenuName;
    engine::Ref<engine::Text> _textMenuCount;
    engine::Ref<engine::Image> _imageMarkCheck;
    engine::Ref<engine::Image> _imageMarkX;
    // An unset line also reports PizzaCheese with count 1, so the getters cannot tell it from a
    // real one.
    QVMenuType _menuType = QVMenuType::PizzaCheese;
    int _menuCount = 1;
    bool _checkMark = false;
};

} // namespace game
