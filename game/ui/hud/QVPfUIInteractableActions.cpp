/*
 * Puts the actions offered to the player on a small set of buttons and reports each click back
 * through one handler. SetInteractableButtons chooses between the normal menu and the furniture
 * menu, and keeps at most one action for each kind of button. A button carries its action as a
 * number in CustomDataInt, while its parameter sits in a data member that _DataOf finds again at
 * click time. The tutorial hand points at one of the normal buttons and is taken away at each
 * refill, since the button under it may change or hide.
 */
#include "game/ui/hud/QVPfUIInteractableActions.h"

#include "engine/core/GameObject.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/ui/hud/HudSupport.h"
#include "game/ui/widgets/QVPfUISimpleContinuousButton.h"

#include <glm/gtc/quaternion.hpp>
#include <map>
#include <utility>

namespace game {

namespace {

using Kind = QVInteractableType::QVInteractionButtonKind;
using Action = QVInteractableType::QVInteractionType;

// Compares the object's own active flag first, so setActive is called only on a real change. A
// null rect is ignored.
void ShowRect(engine::RectTransform* rect, bool bShow) {
    if (rect && rect->gameObject().activeSelf() != bShow) rect->gameObject().setActive(bShow);
}

} // namespace

// The handler, the three data members and the tutorial hand are not listed here: they are filled
// while the game runs.
void QVPfUIInteractableActions::describe(engine::FieldList<QVPfUIInteractableActions>& fields) {
    using T = QVPfUIInteractableActions;
    fields.field("_pivot", &T::_pivot)
        .field("_parentTutorialHand", &T::_parentTutorialHand)
        .field("_rootNormalMenu", &T::_rootNormalMenu)
        .field("_rootInstallFurnitureMenu", &T::_rootInstallFurnitureMenu)
        .field("_btnPick", &T::_btnPick)
        .field("_btnOpenClose", &T::_btnOpenClose)
        .field("_iconBoxOpen", &T::_iconBoxOpen)
        .field("_iconBoxClose", &T::_iconBoxClose)
        .field("_btnDrop", &T::_btnDrop)
        .field("_btnFurnitureRotateClockwise", &T::_btnFurnitureRotateClockwise)
        .field("_btnFurnitureRotateCounterClockwise", &T::_btnFurnitureRotateCounterClockwise)
        .field("_btnFurnitureInstall", &T::_btnFurnitureInstall)
        .field("_btnFurnitureCancel", &T::_btnFurnitureCancel);
}

// The two box icons are not part of this test, so the menu still works when they are unset.
bool QVPfUIInteractableActions::_HasAllReferences() const {
    return _pivot && _parentTutorialHand && _rootNormalMenu && _rootInstallFurnitureMenu && _btnPick &&
           _btnOpenClose && _btnDrop && _btnFurnitureRotateClockwise && _btnFurnitureRotateCounterClockwise &&
           _btnFurnitureInstall && _btnFurnitureCancel;
}

// With one reference missing nothing is bound at all, and SetInteractableButtons stops at the same
// test, so the menu is either fully wired or left alone.
void QVPfUIInteractableActions::awake() {
    if (!_HasAllReferences()) return;
    // The furniture buttons always send the same action and no data.
    _btnFurnitureRotateClockwise->CustomDataInt = static_cast<int>(Action::PlaceFurniture_RotateNormal);
    _btnFurnitureRotateCounterClockwise->CustomDataInt =
        static_cast<int>(Action::PlaceFurniture_RotateInverse);
    _btnFurnitureInstall->CustomDataInt = static_cast<int>(Action::PlaceFurniture_Place);
    // Cancel has no action of its own: the handler receives BoxClose with empty data.
    _btnFurnitureCancel->CustomDataInt = static_cast<int>(Action::BoxClose);
    for (QVPfUISimpleContinuousButton* button :
         {_btnPick.get(), _btnOpenClose.get(), _btnDrop.get(), _btnFurnitureRotateClockwise.get(),
          _btnFurnitureRotateCounterClockwise.get(), _btnFurnitureInstall.get(), _btnFurnitureCancel.get()})
        _BindButton(*button);
    // Sets the starting state: normal menu shown, Pick disabled, Open/Close and Drop hidden.
    SetInteractableButtons(std::nullopt, false);
}

// All seven buttons share one click method, which tells them apart by the pointer it is given.
void QVPfUIInteractableActions::_BindButton(QVPfUISimpleContinuousButton& button) {
    button.OnButtonClicked = hud::Bound<QVPfUISimpleContinuousButton*>(
        *this, [this](QVPfUISimpleContinuousButton* clicked) { _OnButtonClicked(clicked); });
}

void QVPfUIInteractableActions::_OnButtonClicked(QVPfUISimpleContinuousButton* button) {
    if (!button) return;
    // Copies: the handler may refill the menu.
    const ActionHandler handler = OnInvokeInteractionType;
    const std::any data = _DataOf(button);
    // Both arguments are ready before the handler starts, so a refill inside it cannot change the
    // action being reported.
    if (handler) handler(static_cast<Action>(button->CustomDataInt), data);
}

// Finds the parameter by comparing addresses and returns a copy.
std::any QVPfUIInteractableActions::_DataOf(const QVPfUISimpleContinuousButton* button) const {
    if (button == _btnPick.get()) return _dataPick;
    if (button == _btnOpenClose.get()) return _dataOpenClose;
    if (button == _btnDrop.get()) return _dataDrop;
    return {};
}

void QVPfUIInteractableActions::SetInteractableButtons(const QVInteractableActionList& actions,
                                                       bool showCancelButtonOnPlaceFurniture) {
    TryToClearTutorialForActionMenu();
    if (!_HasAllReferences()) return;
    std::map<Kind, _QVActionButtonInfo> kept;
    if (actions) {
        for (const auto& [action, data] : *actions) {
            // One such entry anywhere in the list switches to the furniture menu. Entries
            // collected before it are dropped, and the normal buttons keep their former action and
            // data behind the hidden group.
            if (action == Action::PlaceFurniture_Place) {
                _btnFurnitureCancel->ShowObject(showCancelButtonOnPlaceFurniture, false);
                _ShowGroups(false);
                return;
            }
            const Kind kind = QVInteractableType::InteractionButtonKindOf(action);
            // The first action of a kind wins. If two entries both map to OpenClose, the first
            // sets the action, data and icon, and the second is ignored.
            if (kind == Kind::None || kept.count(kind) != 0) continue;
            _QVActionButtonInfo info;
            info.ActionType = action;
            info.CustomData = data;
            info.OpenBox = kind == Kind::OpenClose && action == Action::BoxOpen;
            kept.emplace(kind, std::move(info));
        }
    }
    _ShowGroups(true);

    const auto pick = kept.find(Kind::HandPick);
    if (pick != kept.end()) _FillButton(*_btnPick, pick->second);
    // Without a pick entry only the enabled state changes; the button is not refilled.
    _btnPick->SetEnabled(pick != kept.end());

    const auto openClose = kept.find(Kind::OpenClose);
    if (openClose != kept.end()) {
        _FillButton(*_btnOpenClose, openClose->second);
        // Reading the entry after the fill works because _FillButton received a copy of it.
        _btnOpenClose->SetIcon(openClose->second.OpenBox ? _iconBoxOpen : _iconBoxClose);
    }
    _btnOpenClose->ShowObject(openClose != kept.end(), false);

    const auto drop = kept.find(Kind::Drop);
    if (drop != kept.end()) _FillButton(*_btnDrop, drop->second);
    _btnDrop->ShowObject(drop != kept.end(), false);
}

// Takes the info by value so that the data can be moved out without touching the caller's entry.
// The number and the data must be set together, because a click combines them.
void QVPfUIInteractableActions::_FillButton(QVPfUISimpleContinuousButton& button, _QVActionButtonInfo info) {
    button.CustomDataInt = static_cast<int>(info.ActionType);
    if (&button == _btnPick.get())
        _dataPick = std::move(info.CustomData);
    else if (&button == _btnOpenClose.get())
        _dataOpenClose = std::move(info.CustomData);
    else if (&button == _btnDrop.get())
        _dataDrop = std::move(info.CustomData);
}

// Shows exactly one of the two groups and hides the other.
void QVPfUIInteractableActions::_ShowGroups(bool normal) {
    ShowRect(_rootNormalMenu.get(), normal);
    ShowRect(_rootInstallFurnitureMenu.get(), !normal);
}

// Switches the pivot only; which group is active and what the buttons carry stay as they were.
void QVPfUIInteractableActions::ShowInteractableButtons(bool bShow) {
    ShowRect(_pivot.get(), bShow);
}

void QVPfUIInteractableActions::ResetAllContinuousButtonWorking() {
    if (_btnPick) _btnPick->ResetContinuousButtonWorking();
}

// Gives null for None, and also when the matching reference is unset, so callers must test the
// result.
QVPfUISimpleContinuousButton* QVPfUIInteractableActions::_ButtonOfKind(Kind kind) const {
    switch (kind) {
    case Kind::HandPick:
        return _btnPick.get();
    case Kind::OpenClose:
        return _btnOpenClose.get();
    case Kind::Drop:
        return _btnDrop.get();
    case Kind::None:
        break;
    }
    return nullptr;
}

// Returns true only when a new hand is on screen. The old one is cleared first, so a false result
// leaves no hand at all.
bool QVPfUIInteractableActions::ShowTutorialForActionMenu(QVInteractionType actionMenu) {
    TryToClearTutorialForActionMenu();
    if (!_btnPick || !_btnOpenClose || !_btnDrop) return false;
    QVPfUISimpleContinuousButton* button =
        _ButtonOfKind(QVInteractableType::InteractionButtonKindOf(actionMenu));
    // Only a button the player can press gets the hand.
    if (!button || !button->IsVisible() || !button->GetEnabled()) return false;
    ObjectPoolManager* pool = hud::Pool();
    auto* item = pool ? pool->PopupObject<QVObjectPoolItemBase>(
                            QVObjectPoolItemType::QVPfUIHandClick,
                            _parentTutorialHand ? &_parentTutorialHand->transform() : nullptr)
                      : nullptr;
    auto* hand = dynamic_cast<IQVPfUIHandClick*>(item);
    // Covers a missing pool, an empty pop and an item of another type; only the last has something
    // to give back.
    if (!hand) {
        if (item) item->DestroySelf(0.0f, 0.0f);
        return false;
    }
    // glm takes w first, so this is the identity rotation.
    item->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _hand = engine::Ref<engine::Component>(item);
    _currentHandActionMenu = actionMenu;
    hand->StartHandClick(button->GetCenterPoint());
    return true;
}

// Can be called with no hand present: the cast then gives null and the two members are simply
// reset.
void QVPfUIInteractableActions::TryToClearTutorialForActionMenu() {
    if (auto* hand = dynamic_cast<IQVPfUIHandClick*>(_hand.get())) hand->DestroySelf();
    _hand = engine::Ref<engine::Component>();
    _currentHandActionMenu = Action::None;
}

// Hides or shows the hand without forgetting it, so the current action stays recorded.
void QVPfUIInteractableActions::ShowTutorialHandClick(bool bShow) {
    if (auto* hand = dynamic_cast<IQVPfUIHandClick*>(_hand.get())) hand->Show(bShow);
}

} // namespace game
