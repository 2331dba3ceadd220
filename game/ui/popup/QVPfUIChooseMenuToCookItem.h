#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// One pizza of the menu chooser: its icon and name, and the button that starts it.
class QVPfUIChooseMenuToCookItem : public ComponentProperty {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfUIChooseMenuToCookItem>& fields) {
        using T = QVPfUIChooseMenuToCookItem;
        fields.field("_pivot", &T::_pivot)
            .field("_iconMenu", &T::_iconMenu)
            .field("_textMenuName", &T::_textMenuName)
            .field("_button", &T::_button)
            .field("_tutorialHandPoint", &T::_tutorialHandPoint)
            .field("_menuType", &T::_menuType);
    }

    std::function<void(QVPfUIChooseMenuToCookItem* row)> OnButtonMenuItemClicked;

    QVMenuType MenuType() const { return _menuType; }
    // Redraws only when the menu changes.
    void SetMenuType(QVMenuType menu);
    // The hand point, or the row itself without one.
    engine::Transform* TutorialHandPoint() {
        return _tutorialHandPoint ? _tutorialHandPoint.get() : &transform();
    }
    QVPfUISimpleButton* Button() const { return _button.get(); }
    engine::Text* TextMenuName() const { return _textMenuName.get(); }
    engine::Image* IconMenu() const { return _iconMenu.get(); }
    // Back to no menu, without a handler.
    void Reset();

    void awake() override;

private:
    void _RefreshUI();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Image> _iconMenu;
    engine::Ref<engine::Text> _textMenuName;
    engine::Ref<QVPfUISimpleButton> _button;
    engine::Ref<engine::Transform> _tutorialHandPoint;
    QVMenuType _menuType = QVMenuType::None;
};

} // namespace game
