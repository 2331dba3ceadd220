/*
 * Declares a filter entry that pairs a menu kind, set through its described fields, with a button,
 * label and tick. It reports clicks by passing itself, and the receiver reads MenuKind from it.
 * The entry does not decide whether it is checked, which lets the owning menu keep a single
 * choice.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// One entry of the catalogue filter: a menu kind (None for all kinds) with a tick.
class QVPfUIOrderAppFilterItem : public engine::Component {
public:
    using QVMenuKind = QVInteractableType::QVMenuKind;

    static void describe(engine::FieldList<QVPfUIOrderAppFilterItem>& fields) {
        using T = QVPfUIOrderAppFilterItem;
        fields.field("_menuKind", &T::_menuKind)
            .field("_button", &T::_button)
            .field("_imageCheck", &T::_imageCheck)
            .field("_textFilterName", &T::_textFilterName);
    }

    // Read at the time of the click, so it can be set or replaced after awake; when empty, clicks
    // do nothing.
    std::function<void(QVPfUIOrderAppFilterItem*)> OnFilterButtonClicked;

    QVMenuKind MenuKind() const { return _menuKind; }
    bool IsChecked() const { return _isChecked; }
    void SetChecked(bool isChecked);
    QVPfUISimpleButton* Button() const { return _button.get(); }

    void awake() override;
    void start() override;

private:
    void _RefreshCheck();

    QVMenuKind _menuKind = QVMenuKind::None;
    engine::Ref<QVPfUISimpleButton> _button;
    engine::Ref<engine::Image> _imageCheck;
    engine::Ref<engine::Text> _textFilterName;
    // Left out of describe, as it is run-time state: an entry starts unticked until SetChecked
    // says otherwise.
    bool _isChecked = false;
};

} // namespace game
