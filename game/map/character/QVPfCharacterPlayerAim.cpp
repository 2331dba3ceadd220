// What the reticle is on, and the hover feedback of entering and leaving it.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/store/StoreFixtureServices.h"
#include "game/ui/hud/QVPfUIWhatToDo.h"

#include <map>

namespace game {

namespace {

// Tracks which staff member or object the reticle is on and gives feedback as it comes and goes:
// outlines, hints, pooled labels, hold monitoring and the action menu. Both update methods compare
// the aimed thing with the remembered one and, on a change, run the exit of the old before the
// enter of the new. Staff come first: while a staff target is live, the object update acts as if
// no object were aimed at, so it depends on what the staff update last stored.
ObjectPoolManager* Pool() {
    return Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
}

// Destroys the label if it still exists and empties the reference either way, so a call with no
// label up does nothing.
template <class T> void DestroyLabel(engine::Ref<engine::Component>& ref) {
    if (auto* label = dynamic_cast<T*>(ref.get())) label->DestroySelf();
    ref = {};
}

// The component of a popped label that implements T, as a handle.
template <class T> engine::Ref<engine::Component> HandleOf(T* label) {
    return engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(label));
}

} // namespace

// Answers through the handle, since the raw interface pointer cannot tell that its object was
// destroyed. Code that needs a live target must come through here and not use _currentTargetStaff
// directly.
IQVPfNPCStaffBase* QVPfCharacterPlayer::_TargetStaff() const {
    // A staff member returned to the pool or destroyed reads as gone.
    if (!_currentTargetStaff) return nullptr;
    engine::Component* handle = _currentTargetStaffHandle.get();
    if (!handle || !handle->isActiveAndEnabled()) return nullptr;
    return _currentTargetStaff;
}

IQVPfNPCStaffBase* QVPfCharacterPlayer::CurrentTargetStaff() const {
    return _TargetStaff();
}

// Keeps pointer and handle in step, null clearing both. A non-null staff must be alive, because
// dynamic_cast reads the object.
void QVPfCharacterPlayer::_SetTargetStaff(IQVPfNPCStaffBase* staff) {
    _currentTargetStaff = staff;
    _currentTargetStaffHandle = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(staff));
}

// With something in hand no staff can be aimed at, so picking an object up makes the next update
// leave the current staff target.
IQVPfNPCStaffBase* QVPfCharacterPlayer::_GetAimedStaff() const {
    if (!_aim || _currentHoldingInteractable) return nullptr;
    return _aim->GetInteractableStaff();
}

// Narrows the aim to what the held object accepts. The filter is null with empty hands or when the
// held object states no limit. Limits of A true and B false give a filter holding A; if all are
// false it is an empty list, which is not the same as null.
QVPfInteractableObjectBase* QVPfCharacterPlayer::_GetAimedInteractableObject() const {
    if (!_aim) return nullptr;
    QVPfInteractableObjectBase* held = _currentHoldingInteractable.get();
    if (!held) return _aim->GetInteractableObject(nullptr);
    const std::optional<std::map<QVType, bool>> aimable = held->GetAvailableAimingTypesOnHolding();
    if (!aimable) return _aim->GetInteractableObject(nullptr);
    std::vector<QVType> types;
    for (const auto& [type, allowed] : *aimable)
        if (allowed) types.push_back(type);
    return _aim->GetInteractableObject(&types);
}

void QVPfCharacterPlayer::_UpdateForAimingStaff(float /*dt*/) {
    if (!_aim || !_inputSimulator || !_inputSimulator->GetEnabled()) return;
    IQVPfNPCStaffBase* aimed = _GetAimedStaff();
    IQVPfNPCStaffBase* current = _TargetStaff();
    if (!current && _currentTargetStaff) {
        // The old target went back to the pool or was switched off: left like any other. A destroyed one
        // is only forgotten.
        IQVPfNPCStaffBase* gone = _currentTargetStaffHandle ? _currentTargetStaff : nullptr;
        // gone had to be taken first, as this call wipes both the pointer and the handle.
        _SetTargetStaff(nullptr);
        if (gone) _OnExitStaff(gone);
    }
    if (aimed) {
        if (aimed == current) return;
        if (current) {
            _SetTargetStaff(nullptr);
            _OnExitStaff(current);
        }
        _SetTargetStaff(aimed);
        _OnEnterStaff(aimed);
    } else if (current) {
        _SetTargetStaff(nullptr);
        _OnExitStaff(current);
    }
}

void QVPfCharacterPlayer::_UpdateForAimingInteractable(float /*dt*/) {
    if (!_aim || !_inputSimulator || !_inputSimulator->GetEnabled()) return;
    // A live staff target makes aimed null, so an object still remembered is left in the last
    // branch.
    QVPfInteractableObjectBase* aimed = _TargetStaff() ? nullptr : _GetAimedInteractableObject();
    QVPfInteractableObjectBase* current = _currentTargetInteractable.get();
    // A target returned to the pool or switched off is left like any other; a destroyed one leaves only
    // the player's side of the exit to do.
    if (current && !current->isActiveAndEnabled()) {
        // Cleared ahead of the exit, which refreshes the menu; otherwise the buttons would be
        // built again for the object being left.
        _currentTargetInteractable = {};
        _OnExitInteractable(current);
        current = nullptr;
    } else if (!current && _currentTargetInteractable.token()) {
        // The reference still has a token but yields no object, which tells a destroyed target
        // from one that was not set.
        _currentTargetInteractable = {};
        _OnExitInteractable(nullptr);
        // The exit returns early for null, so hold monitoring and the menu are dealt with here.
        if (_inputSimulator) _inputSimulator->StopMonitoringHold();
        _RefreshInteractableActions();
    }
    if (aimed) {
        if (aimed == current) return;
        if (current) {
            _currentTargetInteractable = {};
            _OnExitInteractable(current);
        }
        // Going from A to B refreshes the menu twice: in the exit of A with no target, then in the
        // enter of B, which needs the new target in place.
        _currentTargetInteractable = engine::Ref<QVPfInteractableObjectBase>(aimed);
        _OnEnterInteractable(aimed);
    } else if (current) {
        _currentTargetInteractable = {};
        _OnExitInteractable(current);
    }
}

// AD staff get an outline if they can interact, and no hint. Others are outlined, with a hint when
// not yet hired or when a hired cashier.
void QVPfCharacterPlayer::_OnEnterStaff(IQVPfNPCStaffBase* staff) {
    if (!staff) return;
    const DescriptorElement::QVStaffType type = staff->StaffType();
    if (DescriptorElement::Staff_IsTypeADStaff(type)) {
        if (staff->CanInteractWithPlayer()) staff->ShowOutline(true);
        return;
    }
    staff->ShowOutline(true);
    if (!staff->IsStaffHired())
        _ShowWhatToDoKey("WhatToDoTapToHireStaff");
    else if (DescriptorElement::Staff_IsTypeCashier(type))
        _ShowWhatToDoKey("WhatToDoTapToSetWorkstation");
}

void QVPfCharacterPlayer::_OnExitStaff(IQVPfNPCStaffBase* staff) {
    if (staff) staff->ShowOutline(false);
}

void QVPfCharacterPlayer::_ShowWhatToDo(const std::string& text) const {
    if (text.empty()) return;
    if (QVPfUIWhatToDo::HasInstance()) QVPfUIWhatToDo::Instance()->ShowWhatToDo(text);
}

void QVPfCharacterPlayer::_ShowWhatToDoKey(const char* key) const {
    if (!QVLocaleHandler::HasInstance()) return;
    _ShowWhatToDo(QVLocaleHandler::Instance().GetLocalizedString(key));
}

void QVPfCharacterPlayer::_OnEnterInteractable(QVPfInteractableObjectBase* obj) {
    auto* line = dynamic_cast<IQVPfUITutorialDirectionToTarget*>(_tutorialDirectionToTarget.get());
    if (line && obj && line->TargetInteractableObject() == obj) line->SetCanShow(false);
    if (!obj) return;
    obj->OnEnterRaycastTarget();
    obj->ShowOutline(true, false);

    const QVType type = obj->InteractableType();
    const bool placeable = QVInteractableType::CanInstallInteractableTypeAtPlace(type);
    if (QVLocaleHandler::HasInstance()) {
        const QVLocaleHandler& locale = QVLocaleHandler::Instance();
        // An id of 0 gets the name of its type, others describe themselves. If the text is empty,
        // a placeable object falls back to its type name and another one shows no hint here.
        std::string hint = obj->ID() == 0 ? locale.NameOf(type) : obj->GetDescriptionWhatToDo();
        if (hint.empty() && placeable) hint = locale.NameOf(type);
        _ShowWhatToDo(hint);
    }
    if (placeable && _inputSimulator) _inputSimulator->StartMonitoringHold();

    if (QVInteractableType::IsInteractableKindContainerBox(type)) {
        auto* box = dynamic_cast<QVPfContainerBox*>(obj);
        QVPfContainerBoxSpace* space = box ? box->ContainerBoxSpace() : nullptr;
        // Both a type and a positive count are needed: a box with a type set but 0 items ends up
        // with no label.
        if (space && space->CurrentInventoryItemType() != QVType::None && space->GetCurrentOccupyCount() > 0)
            _TryToCreateUIContainerBoxContentsFor(space->CurrentInventoryItemType(),
                                                  space->GetCurrentOccupyCount());
        else
            _TryToClearUIContainerBoxContents();
    } else if (QVInteractableType::IsInteractableKindADContainerBox(type)) {
        auto* box = dynamic_cast<QVPfADContainerBox*>(obj);
        if (box && box->ADProductType() != QVType::None && box->ADProductCount() > 0)
            _TryToCreateUIContainerBoxContentsFor(box->ADProductType(), box->ADProductCount());
        else
            _TryToClearUIContainerBoxContents();
    }
    if (QVInteractableType::IsInteractableKindTipBox(type)) {
        _TryToCreateUITipBoxInfo(obj);
        // Sent after the general hint above. A saved tip of 2.5 gives the collect text; 0 gives
        // the other text, and no label was made for it.
        _ShowWhatToDoKey(_SavedTipOf(obj) > 0.0f ? "WhatToDoTapToCollectTip" : "TextTipBox");
    }
    if (QVInteractableType::IsInteractableKindTrayTrash(type)) obj->TryToShowTutorialHandForClick();
    _RefreshInteractableActions();
}

// Undoes the enter. A null obj stands for a destroyed target: the label and tutorial parts still
// run, while the rest needs the object or is left to the caller.
void QVPfCharacterPlayer::_OnExitInteractable(QVPfInteractableObjectBase* obj) {
    if (IQVPfUIInteractableActions* menu = _ActionMenu()) menu->ResetAllContinuousButtonWorking();
    auto* line = dynamic_cast<IQVPfUITutorialDirectionToTarget*>(_tutorialDirectionToTarget.get());
    if (line && _CanShowTutorialDirectionToTarget()) line->SetCanShow(true);
    _TryToClearUIContainerBoxContents();
    _TryToClearUITipBoxContents();
    if (!obj) return;
    obj->OnExitRaycastTarget();
    obj->ShowOutline(false, false);
    if (_inputSimulator) _inputSimulator->StopMonitoringHold();
    _RefreshInteractableActions();
}

// Decides by what the line leads to. A container box or the construct sign is a goal for empty
// hands; another target needs a container box in hand, so with empty hands the answer for it is
// false.
bool QVPfCharacterPlayer::_CanShowTutorialDirectionToTarget() const {
    auto* line = dynamic_cast<IQVPfUITutorialDirectionToTarget*>(_tutorialDirectionToTarget.get());
    QVPfInteractableObjectBase* target = line ? line->TargetInteractableObject() : nullptr;
    if (!target) return false;
    const QVType type = target->InteractableType();
    if (QVInteractableType::IsInteractableKindContainerBox(type) ||
        QVInteractableType::IsTypeSignboardConstructStore(type))
        return !_currentHoldingInteractable;
    return GetHoldingContainerBox() != nullptr;
}

// Gives 0 for an object that is no tip box as well as for missing city data, so callers can read 0
// as nothing to collect. The tip is looked up by the connected counter.
float QVPfCharacterPlayer::_SavedTipOf(QVPfInteractableObjectBase* tipBox) const {
    auto* box = dynamic_cast<IQVPfTipBox*>(tipBox);
    ArchiveCityDataWrapper* city = services::CityData();
    if (!box || !city) return 0.0f;
    return city->TipBox().GetTip(box->ConnectedCounter());
}

// ---- labels ----

void QVPfCharacterPlayer::_TryToCreateUIContainerBoxContentsFor(QVType type, int count) {
    // Clearing comes before the tests, so an old label goes away even when the new contents are
    // refused.
    _TryToClearUIContainerBoxContents();
    ObjectPoolManager* pool = Pool();
    if (type == QVType::None || count <= 0 || !pool) return;
    auto* label = pool->PopupObject<IQVPfUIContainerBoxContents>(
        QVObjectPoolItemType::QVPfUIContainerBoxContents, &transform());
    if (!label) return;
    _uiContainerBoxContents = HandleOf(label);
    label->SetItemContents(type, count);
}

// Unlike the contents label, this one has no test for emptiness: a box with 0 items still gets a
// label, with a count of 0.
void QVPfCharacterPlayer::_TryToCreateUIContainerBoxItemCountFor(QVPfContainerBox* box) {
    _TryToClearUIContainerBoxItemCount();
    ObjectPoolManager* pool = Pool();
    QVPfContainerBoxSpace* space = box ? box->ContainerBoxSpace() : nullptr;
    if (!space || !pool) return;
    auto* label = pool->PopupObject<IQVPfUIContainerBoxItemCount>(
        QVObjectPoolItemType::QVPfUIContainerBoxItemCount, &transform());
    if (!label) return;
    _uiContainerBoxItemCount = HandleOf(label);
    label->SetContentCount(space->CurrentInventoryItemType(), space->GetCurrentOccupyCount());
}

void QVPfCharacterPlayer::_TryToCreateUITipBoxInfo(QVPfInteractableObjectBase* tipBox) {
    _TryToClearUITipBoxContents();
    const float tip = _SavedTipOf(tipBox);
    ObjectPoolManager* pool = Pool();
    if (tip <= 0.0f || !pool) return;
    auto* label =
        pool->PopupObject<IQVPfUITipBoxContents>(QVObjectPoolItemType::QVPfUITipBoxContents, &transform());
    if (!label) return;
    // The handle is what _TryToClearUITipBoxContents uses later; a label popped without storing it
    // could not be removed from here.
    _uiTipBoxContents = HandleOf(label);
    label->ShowDialog(tip);
}

void QVPfCharacterPlayer::_TryToClearUIContainerBoxContents() {
    DestroyLabel<IQVPfUIContainerBoxContents>(_uiContainerBoxContents);
}

void QVPfCharacterPlayer::_TryToClearUIContainerBoxItemCount() {
    DestroyLabel<IQVPfUIContainerBoxItemCount>(_uiContainerBoxItemCount);
}

void QVPfCharacterPlayer::_TryToClearUITipBoxContents() {
    DestroyLabel<IQVPfUITipBoxContents>(_uiTipBoxContents);
}

} // namespace game
