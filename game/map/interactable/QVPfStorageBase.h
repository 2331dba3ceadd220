#pragma once

#include "game/map/containerspace/QVPfStorageSpace.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"

#include <map>
#include <vector>

namespace game {

class QVPfStorageContainer;

// One rack of finished or half-finished menus, in a slot grid. A rack without its slot grid is inert:
// always full, holding nothing, refusing every push.
class QVPfStorageBase : public QVPfInteractableObjectBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVMenuKind = QVInteractableType::QVMenuKind;
    using AcceptableMenus = std::map<QVMenuType, bool>;
    using RetainedMenus = engine::OrderedDictionary<int, engine::Ref<QVPfCookableObjectBase>>;

    static void describe(engine::FieldList<QVPfStorageBase>& fields) {
        using T = QVPfStorageBase;
        fields.inherit<QVPfInteractableObjectBase>()
            .field("_storageSpace", &T::_storageSpace)
            .field("_acceptableMenuKinds", &T::_acceptableMenuKinds)
            .field("_additionalAcceptableMenuTypes", &T::_additionalAcceptableMenuTypes)
            .field("_applyMenuObjectOffsetInStorage", &T::_applyMenuObjectOffsetInStorage);
    }

    void Cleanup() override;
    IQVCustomerWaitLine* WaitLine() const override;
    // Racks never fall.
    void EnableGravity(bool enable) override;
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    bool IsAcceptableMenu(QVMenuType menuType);
    const AcceptableMenus& GetAcceptableMenus();
    // Null without a slot grid.
    const RetainedMenus* GetAllRetainedMenus() const;
    QVPfCookableObjectBase* PeekMenuObjectAt(int index) const;
    QVPfCookableObjectBase* TryToPopupMenuItem(QVMenuType menuType, engine::Transform* parent);
    QVPfCookableObjectBase* TryToPopupMenuItem(int index, engine::Transform* parent);
    int GetEmptyPushIndex() const;
    int FindIndexForObjectInStorage(const QVPfCookableObjectBase* obj) const;
    // Index -1 chooses the first free slot, or the slot past the last one on a full rack.
    bool TryToPushMenuItem(int indexToPush, QVPfCookableObjectBase* menuItem, bool withEffect);
    bool IsStorageFull() const;
    bool HasMenuInSpace(QVMenuType menuType, QVPfCookableObjectBase*& menuObject, int& pushPointIndex) const;
    // Menu objects of that type on the rack now; 0 without a storage space.
    int CountMenuObjects(QVMenuType menuType) const;
    bool _CanPlaceStockInStorage(QVType stockItem, const QVPfInteractableObjectBase* target) const;

    QVPfStorageSpace* StorageSpace() const { return _storageSpace.get(); }
    engine::Ref<QVPfStorageContainer> StorageContainerRef;
    int StorageIndex = -1;

protected:
    void _MyAwake() override;
    void _VerifyAwake() override;

private:
    engine::Ref<QVPfStorageSpace> _storageSpace;
    std::vector<QVMenuKind> _acceptableMenuKinds;
    std::vector<QVMenuType> _additionalAcceptableMenuTypes;
    bool _applyMenuObjectOffsetInStorage = false;
    AcceptableMenus _acceptableMenuCache;
};

} // namespace game
