/*
 * Shows one list entry by switching between two roots, one for selected and one for not selected,
 * and passes clicks on to a callback. A click does not select the item: whoever set
 * OnCharacterItemClicked has to call SetSelected on the items that should change. The sample class
 * adds no state or behaviour and lists the same fields.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"
#include "game/ui/menu/MenuSupport.h"
#include "game/ui/widgets/QVPfUIBadge.h"

#include <functional>

namespace game {

// One character of a main-menu character list, selected or not.
class QVPfUIMainMenuCharacterItem : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIMainMenuCharacterItem>& fields) {
        using T = QVPfUIMainMenuCharacterItem;
        fields.field("_imgIconSniper", &T::_imgIconSniper)
            .field("_textCharacterName", &T::_textCharacterName)
            .field("_rootSelected", &T::_rootSelected)
            .field("_rootNotSelected", &T::_rootNotSelected)
            .field("_badge", &T::_badge)
            .field("_characterType", &T::_characterType);
    }

    // Receives the clicked item, so one callback can serve a whole list and tell the entries apart
    // by CharacterType().
    std::function<void(QVPfUIMainMenuCharacterItem*)> OnCharacterItemClicked;

    void awake() override {
        // The item starts unselected only when these four references are set; otherwise awake
        // leaves both roots as they are.
        if (_imgIconSniper && _rootSelected && _rootNotSelected && _badge) SetSelected(false);
    }

    DescriptorElement::QVCharacterType CharacterType() const { return _characterType; }
    // The roots are checked one by one, so with one of them unset the other still switches.
    void SetSelected(bool selected) {
        if (_rootSelected) _rootSelected->gameObject().setActive(selected);
        if (_rootNotSelected) _rootNotSelected->gameObject().setActive(!selected);
    }
    void RefreshBadge() {}
    void RefreshBadge(bool /*bShow*/) {}
    // PlayButtonClick comes first and is called even when no callback is set.
    void _OnButtonClickCharacterItem() {
        menu::PlayButtonClick();
        if (OnCharacterItemClicked) OnCharacterItemClicked(this);
    }

private:
    engine::Ref<engine::Image> _imgIconSniper;
    engine::Ref<engine::Text> _textCharacterName;
    engine::Ref<engine::RectTransform> _rootSelected;
    engine::Ref<engine::RectTransform> _rootNotSelected;
    engine::Ref<QVPfUIBadge> _badge;
    // There is no setter, so it stays None unless the field list fills it in.
    DescriptorElement::QVCharacterType _characterType = DescriptorElement::QVCharacterType::None;
};

// The character item of the sample panels, alike in every way.
class QVPfUIMainMenuCharacterItemSample : public QVPfUIMainMenuCharacterItem {
public:
    static void describe(engine::FieldList<QVPfUIMainMenuCharacterItemSample>& fields) {
        // Brings in the base fields under the same names, _characterType included.
        fields.inherit<QVPfUIMainMenuCharacterItem>();
    }
};

} // namespace game
