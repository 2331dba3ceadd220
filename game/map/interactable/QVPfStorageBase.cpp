/*
 * Passes pushes, pops, searches and counts on to one storage space, answering with fixed values
 * when that space is missing. The rack itself adds a set of accepted menu types and optional
 * placement offsets for menu objects. The set is built on demand through _VerifyAwake, so
 * acceptance queries do not depend on _MyAwake having run. Pushing does not consult the set, so a
 * caller has to ask IsAcceptableMenu first.
 */
#include "game/map/interactable/QVPfStorageBase.h"

#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/staticdata/QVStaticData.h"

namespace game {

void QVPfStorageBase::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    // Without a slot grid the collider is left as it is, and the accepted menus are gathered only
    // when a query asks for them.
    if (!_storageSpace) return;
    if (engine::Collider* collider = GetInteractableCollider()) collider->setTrigger(true);
    _VerifyAwake();
}

void QVPfStorageBase::_VerifyAwake() {
    // Queries call this freely; once the base reports itself verified, the set is not rebuilt.
    if (_IsVerifyAwaked()) return;
    QVPfInteractableObjectBase::_VerifyAwake();
    _acceptableMenuCache.clear();
    for (QVMenuKind kind : _acceptableMenuKinds) {
        const std::vector<QVMenuType>* menus = QVInteractableType::GetMenuTypesFor(kind);
        if (!menus) continue;
        for (QVMenuType menu : *menus)
            if (menu != QVMenuType::None) _acceptableMenuCache[menu] = true;
    }
    // Extra types are merged into the same map, so one already covered by a kind stays a single
    // entry. None is skipped in both loops, which makes IsAcceptableMenu(None) false.
    for (QVMenuType menu : _additionalAcceptableMenuTypes)
        if (menu != QVMenuType::None) _acceptableMenuCache[menu] = true;
}

bool QVPfStorageBase::IsAcceptableMenu(QVMenuType menuType) {
    _VerifyAwake();
    return !_acceptableMenuCache.empty() && _acceptableMenuCache.contains(menuType);
}

const QVPfStorageBase::AcceptableMenus& QVPfStorageBase::GetAcceptableMenus() {
    _VerifyAwake();
    return _acceptableMenuCache;
}

// The pointer refers to the space's own collection, so it must not outlive the space, and its
// contents follow later pushes and pops.
const QVPfStorageBase::RetainedMenus* QVPfStorageBase::GetAllRetainedMenus() const {
    const QVPfStorageSpace* space = _storageSpace.get();
    return space ? &space->GetAllRetainedMenus() : nullptr;
}

QVPfCookableObjectBase* QVPfStorageBase::PeekMenuObjectAt(int index) const {
    const QVPfStorageSpace* space = _storageSpace.get();
    // Negative indexes are refused here, so the -1 from a failed search can be passed straight in.
    if (!space || index < 0) return nullptr;
    return space->PeekMenuitem(index);
}

QVPfCookableObjectBase* QVPfStorageBase::TryToPopupMenuItem(QVMenuType menuType, engine::Transform* parent) {
    QVPfStorageSpace* space = _storageSpace.get();
    return space ? space->TryToPopupMenuItem(menuType, parent) : nullptr;
}

QVPfCookableObjectBase* QVPfStorageBase::TryToPopupMenuItem(int index, engine::Transform* parent) {
    QVPfStorageSpace* space = _storageSpace.get();
    if (!space || index < 0) return nullptr;
    return space->TryToPopupMenuItem(index, parent);
}

// Here -1 means there is no slot grid.
int QVPfStorageBase::GetEmptyPushIndex() const {
    const QVPfStorageSpace* space = _storageSpace.get();
    return space ? space->GetEmptyPushIndex() : -1;
}

int QVPfStorageBase::FindIndexForObjectInStorage(const QVPfCookableObjectBase* obj) const {
    const QVPfStorageSpace* space = _storageSpace.get();
    return space && obj ? space->FindIndexForObjectInSpace(obj) : -1;
}

bool QVPfStorageBase::TryToPushMenuItem(int indexToPush, QVPfCookableObjectBase* menuItem, bool withEffect) {
    QVPfStorageSpace* space = _storageSpace.get();
    if (!menuItem || !space) return false;
    // One null pointer turns off both offsets: it results when the setting is off and also when
    // the item is cookable but not a QVPfMenuObjectBase. The item is then pushed with zero vectors
    // and both offset flags false.
    const auto* menu =
        _applyMenuObjectOffsetInStorage ? dynamic_cast<QVPfMenuObjectBase*>(menuItem) : nullptr;
    const glm::vec3 offsetPos = menu ? menu->OffsetStorageLocalPos() : glm::vec3(0.0f);
    const glm::vec3 offsetAngle = menu ? menu->OffsetStorageLocalEulerAngle() : glm::vec3(0.0f);
    return space->TryToPushMenuItem(indexToPush, menuItem, menu != nullptr, offsetPos, menu != nullptr,
                                    offsetAngle, withEffect);
}

bool QVPfStorageBase::IsStorageFull() const {
    const QVPfStorageSpace* space = _storageSpace.get();
    return !space || space->IsFull();
}

bool QVPfStorageBase::HasMenuInSpace(QVMenuType menuType, QVPfCookableObjectBase*& menuObject,
                                     int& pushPointIndex) const {
    // Outputs are reset before the grid is tested, so a rack without one returns false with null
    // and -1, not with values from an earlier search.
    menuObject = nullptr;
    pushPointIndex = -1;
    const QVPfStorageSpace* space = _storageSpace.get();
    return space && space->HasMenuInSpace(menuType, menuObject, pushPointIndex);
}

int QVPfStorageBase::CountMenuObjects(QVMenuType menuType) const {
    const QVPfStorageSpace* space = _storageSpace.get();
    return space ? space->CountMenuItems(menuType) : 0;
}

// The answer comes from the inventory table and the target's type, not from this rack's accepted
// menus or free slots. A missing table means no.
bool QVPfStorageBase::_CanPlaceStockInStorage(QVType stockItem,
                                              const QVPfInteractableObjectBase* target) const {
    if (stockItem == QVType::None || !target) return false;
    QVStaticData* tables = QVStaticData::Instance();
    const QVStaticDataInventoryItemInfoWrapper* items = tables ? tables->InventoryItemInfo() : nullptr;
    return items && items->CanPlaceInStorage(stockItem, target->InteractableType());
}

// The line belongs to the container, so a rack that has not been linked to one has none.
IQVCustomerWaitLine* QVPfStorageBase::WaitLine() const {
    const QVPfStorageContainer* container = StorageContainerRef.get();
    return container ? container->WaitLine() : nullptr;
}

void QVPfStorageBase::EnableGravity(bool) {
    if (engine::Rigidbody* rigid = Rigid()) rigid->setKinematic(true);
}

void QVPfStorageBase::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    if (QVPfStorageSpace* space = _storageSpace.get()) space->Cleanup();
}

} // namespace game
