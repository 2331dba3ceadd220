/*
 * Wires one filter entry's button, fills in its label and keeps its tick image in step with the
 * checked flag. A click only reports the entry; the tick changes when the owner calls SetChecked.
 */
#include "game/ui/orderapp/QVPfUIOrderAppFilterItem.h"

#include "engine/core/GameObject.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/orderapp/OrderAppSupport.h"

namespace game {

void QVPfUIOrderAppFilterItem::awake() {
    if (!_button || !_imageCheck) return;
    _button->OnButtonClicked =
        boundArgs<QVPfUISimpleButton*>(QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) {
            if (OnFilterButtonClicked) OnFilterButtonClicked(this);
        }));
    // SetChecked skips unchanged values, so the image's starting state has to be matched to the
    // flag here.
    _RefreshCheck();
}

void QVPfUIOrderAppFilterItem::start() {
    if (!_textFilterName) return;
    // None stands for no narrowing, so it takes a text of its own instead of a kind's name.
    if (_menuKind == QVMenuKind::None)
        _textFilterName->setText(orderapp::Localized("TextFilterAll"));
    else if (QVLocaleHandler::HasInstance())
        _textFilterName->setText(QVLocaleHandler::Instance().NameOf(_menuKind));
}

void QVPfUIOrderAppFilterItem::SetChecked(bool isChecked) {
    if (_isChecked == isChecked) return;
    _isChecked = isChecked;
    _RefreshCheck();
}

void QVPfUIOrderAppFilterItem::_RefreshCheck() {
    if (_imageCheck) _imageCheck->gameObject().setActive(_isChecked);
}

} // namespace game
