/*
 * Runs the panel from opening to giving itself up. ShowDialog stores the machine and the exit
 * handler and slides in; HideDialog starts the slide out and calls the exit handler without
 * waiting for it, while _OnHidden switches the root off once the slide ends. Button presses are
 * passed on while _isShowing is true. Cleanup drops the handlers and the machine.
 */
#include "game/ui/machinepanel/QVPfUIFillTrayByRV.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteAssets.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"

namespace game {

// Copies the panel's fields into the slide on each call, so code here should reach _slide through
// this method and not directly.
MachinePanelSlide& QVPfUIFillTrayByRV::_Slide() {
    _slide.pivotShow = _pivotShow;
    _slide.pivotMove = _pivotMove;
    _slide.hideOffset = _posMainUIHide;
    return _slide;
}

void QVPfUIFillTrayByRV::awake() {
    // One unset reference leaves the button unconnected and the resting place unrecorded;
    // ShowDialog tries the recording again.
    if (!_pivotShow || !_pivotMove || !_iconIngredient || !_textIngredientName || !_btnFillTrayByRV) return;
    _btnFillTrayByRV->OnButtonClicked = [this](QVPfUISimpleButton* button) {
        _OnButtonClickFillTrayByRV(button);
    };
    _VerifyAwake();
}

void QVPfUIFillTrayByRV::onDestroy() {
    _Slide().KillTween(engine());
}

void QVPfUIFillTrayByRV::_VerifyAwake() {
    _Slide().VerifyAwake(_isShowing);
}

void QVPfUIFillTrayByRV::SetIngredientTypeToFill(QVType type) {
    if (type == _ingredientTypeToFill) return;
    _ingredientTypeToFill = type;
    _UpdateUIForIngredientTypeToFill();
}

void QVPfUIFillTrayByRV::_UpdateUIForIngredientTypeToFill() {
    QVStaticData* data = QVStaticData::Instance();
    if (!data || !data->InventoryItemInfo()) return;
    const auto* row = data->InventoryItemInfo()->InventoryInfoItemOf(_ingredientTypeToFill);
    if (!row) return;
    if (_iconIngredient)
        _iconIngredient->sprite = engine::SpriteAssets::of(engine()).find(
            row->InventoryIconOf(QVInteractableType::QVCookingStatus::None));
    if (_textIngredientName)
        _textIngredientName->setText(
            QVLocaleHandler::HasInstance() ? QVLocaleHandler::Instance().NameOf(_ingredientTypeToFill) : "");
}

void QVPfUIFillTrayByRV::_OnButtonClickFillTrayByRV(QVPfUISimpleButton* button) {
    if (!_isShowing || !OnButtonFillTrayByRV) return;
    // The copy keeps the callable alive if the handler replaces or clears OnButtonFillTrayByRV
    // while it runs, as Cleanup does.
    auto handler = OnButtonFillTrayByRV;
    handler(this, _connectedMachine.get(), button);
}

void QVPfUIFillTrayByRV::ShowDialog(engine::Component* machine, ExitHandler onExit) {
    if (_isShowing || !machine) return;
    // Has to come before the slide below moves the part, or the hidden place could be recorded as
    // the resting one.
    _VerifyAwake();
    if (!_pivotShow || !_pivotMove) return;
    _connectedMachine = engine::Ref<engine::Component>(machine);
    _onExit = std::move(onExit);
    MachinePanelSlide& slide = _Slide();
    // A slide out left over from the panel's previous use must never hide or return it now.
    slide.KillTween(engine());
    _pivotShow->gameObject().setActive(true);
    slide.SlideIn(engine());
    _isShowing = true;
}

void QVPfUIFillTrayByRV::HideDialog() {
    if (!_isShowing) return;
    _VerifyAwake();
    if (!_pivotShow || !_pivotMove || !_pivotShow->gameObject().activeSelf()) return;
    MachinePanelSlide& slide = _Slide();
    // Closing during the slide in first puts the part at rest, so the slide out covers the whole
    // offset.
    slide.KillTween(engine());
    // Cleared before the exit handler runs, so a handler that calls HideDialog again returns at
    // once and is not called a second time.
    _isShowing = false;
    slide.SlideOut(engine(), this, [this] { _OnHidden(); });
    if (_onExit) {
        // Copied because Cleanup, if the handler leads to it, empties _onExit during the call.
        auto onExit = _onExit;
        onExit(this, _connectedMachine.get());
    }
}

void QVPfUIFillTrayByRV::_OnHidden() {
    if (_pivotShow) _pivotShow->gameObject().setActive(false);
    DestroySelf(0.0f, 0.0f);
}

// The ingredient type is left as it was, so setting the same type afterwards does no refresh.
void QVPfUIFillTrayByRV::Cleanup() {
    OnButtonFillTrayByRV = nullptr;
    _isShowing = false;
    _connectedMachine = engine::Ref<engine::Component>();
    _onExit = nullptr;
}

} // namespace game
