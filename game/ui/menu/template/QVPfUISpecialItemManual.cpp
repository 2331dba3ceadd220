/*
 * Fills a special item's manual with its icon, name and description, and plays the pop-in when it
 * is shown. SetManualType and ShowManual are independent, so the content should be set before
 * showing. The exit button just notifies the owner, which closes the manual through DestroyManual.
 */
#include "game/ui/menu/template/QVPfUISpecialItemManual.h"

#include "engine/tween/TweenManager.h"
#include "game/managers/Managers.h"
#include "game/managers/SpriteManager.h"
#include "game/ui/menu/MenuSupport.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

void QVPfUISpecialItemManual::awake() {
    if (!_pivot || !_btnExit) return;
    _btnExit->OnButtonClicked = [this](QVPfUISimpleButton* b) { _OnButtonExit(b); };
}

void QVPfUISpecialItemManual::_KillTweens() {
    // Tweens are found by the pivot's transform, the same object ShowManual animates.
    if (_pivot) KillTweensOfObject(_pivot->transform());
}

void QVPfUISpecialItemManual::SetManualType(DescriptorElement::QVSpecialItemType itemType) {
    if (_iconSpecialItem) {
        Managers* holder = Managers::Instance();
        _iconSpecialItem->sprite =
            holder && holder->Sprites() ? holder->Sprites()->IconOfSpecialItem(itemType, true) : nullptr;
    }
    if (_textSpecialItemName) _textSpecialItemName->setText(DescriptorElement::NameOfSpecialItem(itemType));
    if (_textSpecialItemDescription)
        _textSpecialItemDescription->setText(DescriptorElement::DescriptionOfSpecialItem(itemType));
}

void QVPfUISpecialItemManual::ShowManual() {
    if (!_pivot) return;
    // A tween still running from an earlier call would fight the new one over the scale, so it is
    // stopped before the scale goes back to zero.
    _KillTweens();
    _pivot->transform().setLocalScale(glm::vec3(0.0f));
    engine::TweenManager::of(engine())
        .tweenLocalScale(_pivot->transform(), glm::vec3(1.0f), 1.0f)
        .setEase(engine::Ease::OutBack);
}

void QVPfUISpecialItemManual::DestroyManual() {
    menu::ReturnToPool(this);
}

} // namespace game
