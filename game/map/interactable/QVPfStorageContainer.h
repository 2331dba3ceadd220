/*
 * Declares a container that hands out its racks by index, by free space, by menu or by the object
 * placed in them. The racks come from the described `_storages` list, and the position in that
 * list is the index the getters take. The searches return raw pointers, with null standing for no
 * match, while the container keeps the references.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "game/map/interactable/QVPfInventoryItemBase.h"
#include "game/map/interactable/QVPfStorageBase.h"

#include <vector>

namespace game {

// Placeable rack furniture, or a machine's own racks: an ordered array of racks and the searches over it.
class QVPfStorageContainer : public QVPfInventoryItemBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfStorageContainer>& fields) {
        using T = QVPfStorageContainer;
        fields.inherit<QVPfInventoryItemBase>()
            .field("_storages", &T::_storages)
            .field("_rootRaycastBlocker", &T::_rootRaycastBlocker)
            .field("_staffStockPlacePoint", &T::_staffStockPlacePoint);
    }

    void Cleanup() override;
    void SetInteractable(bool interactable) override;
    bool CanPickUp() const override { return true; }
    void ShowAllStorages(bool bShow) override;

    int GetStorageCount() const { return static_cast<int>(_storages.size()); }
    QVPfStorageBase* GetStorageOf(int index) const { return _GetStorageOf(index); }
    // Null for an empty list, so no separate count check is needed first.
    QVPfStorageBase* GetLastStorage() const { return _storages.empty() ? nullptr : _storages.back().get(); }
    QVPfStorageBase* FindStorageToFill() const;
    // Repeats the full search on every call; code that also needs the rack should call
    // FindStorageToFill once and test its result.
    bool HasSpaceToFill() const { return FindStorageToFill() != nullptr; }
    QVPfStorageBase* FindStorageToPopupMenu(QVMenuType menuType, QVPfCookableObjectBase*& menuObject,
                                            int& pushPointIndex) const;
    bool FindStorageOfObject(const QVPfCookableObjectBase* obj, QVPfStorageBase*& storage,
                             int& pushPointIndex) const;
    bool HasStorage(const QVPfStorageBase* storage) const;
    bool IsAcceptableMenu(QVMenuType menuType);
    engine::Transform* StaffPlacePoint() const { return _staffStockPlacePoint.get(); }
    bool IsStorageShowing() const { return _isStorageShowing; }

protected:
    void _MyAwake() override;
    void _VerifyAwake() override;

private:
    QVPfStorageBase* _GetStorageOf(int index) const;

    std::vector<engine::Ref<QVPfStorageBase>> _storages;
    engine::Ref<engine::GameObject> _rootRaycastBlocker;
    engine::Ref<engine::Transform> _staffStockPlacePoint;
    // Not a described field: a new container reports its racks as showing until this is changed.
    bool _isStorageShowing = true;
    QVPfStorageBase::AcceptableMenus _acceptableMenuCache;
};

} // namespace game
