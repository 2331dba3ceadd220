/*
 * Groups several racks into one fixture and searches them in list order, so earlier racks are
 * filled and emptied first. On waking it gives the racks a link back to itself and their position,
 * which they use to reach the shared wait line. Accepted menus are the union over the racks,
 * gathered once on demand. Showing, interactability and cleanup are passed down to the racks.
 */
#include "game/map/interactable/QVPfStorageContainer.h"

#include <algorithm>

namespace game {

// Racks after an empty entry stay unlinked.
void QVPfStorageContainer::_MyAwake() {
    QVPfInventoryItemBase::_MyAwake();
    for (int i = 0; i < static_cast<int>(_storages.size()); ++i) {
        QVPfStorageBase* storage = _storages[i].get();
        // With the entries rack, empty, rack, only the first is linked, with index 0; the third
        // keeps its default index of -1.
        if (!storage) break;
        storage->StorageContainerRef = this;
        storage->StorageIndex = i;
    }
}

void QVPfStorageContainer::_VerifyAwake() {
    if (_IsVerifyAwaked()) return;
    QVPfInventoryItemBase::_VerifyAwake();
    // GetAcceptableMenus makes a rack build its own set first, so it does not matter which object
    // wakes earlier. Empty entries are skipped here instead of ending the loop.
    for (const auto& ref : _storages)
        if (QVPfStorageBase* storage = ref.get())
            for (const auto& [menu, accepted] : storage->GetAcceptableMenus())
                _acceptableMenuCache[menu] = accepted;
}

QVPfStorageBase* QVPfStorageContainer::_GetStorageOf(int index) const {
    if (index < 0 || index >= static_cast<int>(_storages.size())) return nullptr;
    return _storages[index].get();
}

// Looks only at free space. The rack returned may not accept the menu at hand, so check that
// separately.
QVPfStorageBase* QVPfStorageContainer::FindStorageToFill() const {
    for (const auto& ref : _storages)
        if (QVPfStorageBase* storage = ref.get(); storage && !storage->IsStorageFull()) return storage;
    return nullptr;
}

// HasMenuInSpace resets both outputs for the rack it searches, so after a complete miss they are
// null and -1.
QVPfStorageBase* QVPfStorageContainer::FindStorageToPopupMenu(QVMenuType menuType,
                                                              QVPfCookableObjectBase*& menuObject,
                                                              int& pushPointIndex) const {
    menuObject = nullptr;
    pushPointIndex = -1;
    for (const auto& ref : _storages)
        if (QVPfStorageBase* storage = ref.get();
            storage && storage->HasMenuInSpace(menuType, menuObject, pushPointIndex))
            return storage;
    return nullptr;
}

bool QVPfStorageContainer::FindStorageOfObject(const QVPfCookableObjectBase* obj, QVPfStorageBase*& storage,
                                               int& pushPointIndex) const {
    storage = nullptr;
    pushPointIndex = -1;
    if (!obj) return false;
    for (const auto& ref : _storages) {
        QVPfStorageBase* candidate = ref.get();
        if (!candidate) continue;
        const int index = candidate->FindIndexForObjectInStorage(obj);
        // A negative index means the object is not on this rack; the outputs are written only on a
        // match.
        if (index < 0) continue;
        storage = candidate;
        pushPointIndex = index;
        return true;
    }
    return false;
}

bool QVPfStorageContainer::HasStorage(const QVPfStorageBase* storage) const {
    return storage && std::any_of(_storages.begin(), _storages.end(),
                                  [storage](const auto& ref) { return ref.get() == storage; });
}

// True means at least one rack takes the menu, not that all do.
bool QVPfStorageContainer::IsAcceptableMenu(QVMenuType menuType) {
    _VerifyAwake();
    return _acceptableMenuCache.contains(menuType);
}

void QVPfStorageContainer::ShowAllStorages(bool bShow) {
    // Compares with the last state set through this method; a rack shown or hidden directly does
    // not update the flag.
    if (bShow == _isStorageShowing) return;
    for (const auto& ref : _storages)
        if (QVPfStorageBase* storage = ref.get()) storage->ShowObject(bShow, false);
    _isStorageShowing = bShow;
}

void QVPfStorageContainer::SetInteractable(bool interactable) {
    QVPfInventoryItemBase::SetInteractable(interactable);
    if (engine::GameObject* blocker = _rootRaycastBlocker.get()) blocker->setActive(interactable);
    for (const auto& ref : _storages)
        if (QVPfStorageBase* storage = ref.get()) storage->SetInteractable(interactable);
}

void QVPfStorageContainer::Cleanup() {
    QVPfInventoryItemBase::Cleanup();
    for (const auto& ref : _storages)
        if (QVPfStorageBase* storage = ref.get()) storage->Cleanup();
}

} // namespace game
