#pragma once

#include "engine/core/GameObject.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/map/interactable/QVPfInventoryItemBase.h"

#include <vector>

namespace game {

// The box shelf: placeable furniture with a row of box slots, filled first free slot first.
class QVPfBoxStorageContainer : public QVPfInventoryItemBase {
public:
    static void describe(engine::FieldList<QVPfBoxStorageContainer>& fields) {
        using T = QVPfBoxStorageContainer;
        fields.inherit<QVPfInventoryItemBase>()
            .field("_pointStaffVisiting", &T::_pointStaffVisiting)
            .field("_storages", &T::_storages)
            .field("_rootRaycastBlocker", &T::_rootRaycastBlocker)
            .field("_staffStockPlacePoint", &T::_staffStockPlacePoint)
            // A shelf placed in the scene carries its default id (1 to 1000) in the document.
            .field("_id", static_cast<std::uint64_t T::*>(&T::_id));
    }

    void Cleanup() override;
    void SetInteractable(bool interactable) override;
    bool CanPickUp() const override { return true; }
    void ShowAllStorages(bool bShow) override;

    QVPfBoxStorageBase* GetStorageOf(int plateIndex) const { return _GetStorageOf(plateIndex); }
    int GetStorageCount() const { return static_cast<int>(_storages.size()); }
    QVPfBoxStorageBase* GetLastStorage() const {
        return _storages.empty() ? nullptr : _storages.back().get();
    }
    // -1 when every slot is full or missing.
    int FindEmptyStorageIndex() const;
    engine::Transform* GetStaffVisitingPoint() {
        return _pointStaffVisiting ? _pointStaffVisiting.get() : &transform();
    }
    engine::Transform* StaffPlacePoint() const { return _staffStockPlacePoint.get(); }
    bool IsStorageShowing() const { return _isStorageShowing; }

protected:
    void _VerifyAwake() override;

private:
    QVPfBoxStorageBase* _GetStorageOf(int index) const;

    engine::Ref<engine::Transform> _pointStaffVisiting;
    std::vector<engine::Ref<QVPfBoxStorageBase>> _storages;
    engine::Ref<engine::GameObject> _rootRaycastBlocker;
    engine::Ref<engine::Transform> _staffStockPlacePoint;
    bool _isStorageShowing = true;
};

} // namespace game
