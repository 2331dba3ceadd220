/*
 * Links a row of slots to their shelf and passes shelf-wide changes such as interactability,
 * visibility and cleanup on to each slot present. Array positions serve as slot indices, so the
 * order of _storages is also the filling order.
 */
#include "game/map/interactable/QVPfBoxStorageContainer.h"

namespace game {

// Slots after a gap in the array stay unlinked.
void QVPfBoxStorageContainer::_VerifyAwake() {
    // Tested before the base call so that the linking below is skipped on repeated calls.
    if (_IsVerifyAwaked()) return;
    QVPfInventoryItemBase::_VerifyAwake();
    for (int i = 0; i < static_cast<int>(_storages.size()); ++i) {
        QVPfBoxStorageBase* slot = _storages[i].get();
        if (!slot) break;
        slot->StorageContainerRef = this;
        slot->StorageIndex = i;
    }
}

QVPfBoxStorageBase* QVPfBoxStorageContainer::_GetStorageOf(int index) const {
    if (index < 0 || index >= static_cast<int>(_storages.size())) return nullptr;
    return _storages[index].get();
}

int QVPfBoxStorageContainer::FindEmptyStorageIndex() const {
    for (int i = 0; i < static_cast<int>(_storages.size()); ++i)
        if (const QVPfBoxStorageBase* slot = _storages[i].get(); slot && !slot->IsFull()) return i;
    return -1;
}

void QVPfBoxStorageContainer::SetInteractable(bool interactable) {
    QVPfInventoryItemBase::SetInteractable(interactable);
    if (engine::GameObject* blocker = _rootRaycastBlocker.get()) blocker->setActive(interactable);
    for (const auto& ref : _storages)
        if (QVPfBoxStorageBase* slot = ref.get()) slot->SetInteractable(interactable);
}

void QVPfBoxStorageContainer::ShowAllStorages(bool bShow) {
    // The flag starts true, so the first hide goes through while a first show returns here. A
    // shelf without slots leaves the flag as it was.
    if (bShow == _isStorageShowing || _storages.empty()) return;
    for (const auto& ref : _storages)
        if (QVPfBoxStorageBase* slot = ref.get()) slot->ShowObject(bShow, false);
    _isStorageShowing = bShow;
}

void QVPfBoxStorageContainer::Cleanup() {
    QVPfInventoryItemBase::Cleanup();
    for (const auto& ref : _storages)
        if (QVPfBoxStorageBase* slot = ref.get()) slot->Cleanup();
}

} // namespace game
