#pragma once

#include "game/archive/ArchiveCityDataTrashInTable.h"
#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/QVPfInventoryItemBase.h"
#include "game/map/interactable/Table/QVPfCustomerTrayTrash.h"
#include "game/map/interactable/Table/QVPfTableChairBase.h"

#include <map>
#include <vector>

namespace game {

class IQVPfMenuServeTableTray;
class IQVPfNPCCustomer;
class IQVPfNPCStaffBase;
class QVPfMenuObjectBase;

// One chair of a table as the template lists it: where the tray stands and the chair itself.
struct _QVChairPair {
    engine::Ref<engine::Transform> FoodPoint;
    engine::Ref<QVPfTableChairBase> Chair;

    static void describe(engine::FieldList<_QVChairPair>& fields) {
        fields.field("FoodPoint", &_QVChairPair::FoodPoint).field("Chair", &_QVChairPair::Chair);
    }
};

// What lies at one chair: the customer's tray while it eats, then the trash tray it left.
struct _QVOccupiedTray {
    IQVPfMenuServeTableTray* Tray = nullptr;
    engine::Ref<engine::Component> TrayObject;
    engine::Ref<QVPfCustomerTrayTrash> TrayTrash;
    bool IsReservedByBusser = false;

    IQVPfMenuServeTableTray* GetTray() const { return TrayObject ? Tray : nullptr; }
};

// A dining table: customers who eat in are seated on its chairs, eat from their trays and leave trash trays
// with the table tip, which the player or a busser cleans up. Trash trays are saved per chair.
class QVPfTableBase : public QVPfInventoryItemBase,
                      public IQVPfTableBase,
                      public IQVPfTableForCustomer,
                      public IQVTableChairPoints {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using TrashData = ArchiveCityDataTrashInTable::ArchiveCityDataTrashData;

    static constexpr int SeatShuffleCount = 5;
    static constexpr float DurationPushTray = 0.5f;

    static void describe(engine::FieldList<QVPfTableBase>& fields) {
        fields.inherit<QVPfInventoryItemBase>()
            .field("_allChairs", &QVPfTableBase::_allChairs)
            // A table placed in the scene carries its default id (1 to 1000) in the document.
            .field("_id", static_cast<std::uint64_t QVPfTableBase::*>(&QVPfTableBase::_id));
    }

    void Cleanup() override;
    void SetInteractable(bool interactable) override;
    bool CanPickUp() const override { return true; }
    std::optional<std::map<QVType, bool>> GetAvailableAimingTypesOnHolding() const override {
        return std::map<QVType, bool>{};
    }

    // Customers (IQVPfTableBase and the customer's tree steps).
    bool TryOccupyTableForCustomer(IQVPfNPCCustomer* customer, int& chairIndex) override;
    void UnOccupyCustomer(int chairIndex, IQVPfNPCCustomer* customer) override;
    bool IsChairOccupiedByCustomer(int chairIndex) const override {
        return _occupiedChairCache.contains(chairIndex);
    }
    bool HasSeatedCustomer() const override { return !_occupiedChairCache.empty(); }
    int GetOccupiedChairCountForCustomer() const { return static_cast<int>(_occupiedChairCache.size()); }
    int GetEmptyChairCountForCustomer(bool includeTrashChair) const override;
    engine::Transform* GetCustomerEnteringTablePoint(int chairIndex) override;
    engine::Transform* GetCustomerSittingPoint(int chairIndex);
    int GetChairCount() const override { return static_cast<int>(_allChairsCache.size()); }
    QVPfTableChairBase* GetChairAt(int chairIndex) const;
    bool PushTrayOn(IQVPfMenuServeTableTray* tray, int chairIndex) override;
    QVPfMenuObjectBase* PopupMenuFromTray(int chairIndex) override;
    bool PushMenuIntoTray(int chairIndex, QVPfMenuObjectBase* menu) override;
    bool ChangeTrayToTrash(int chairIndex, float cashTip, bool updateArchive) override;

    // Chair points for the busser's and customer's moves (IQVTableChairPoints); a point the chair does
    // not set answers the chair itself.
    engine::Transform* GetChair(int chairIndex) const override;
    engine::Transform* GetChairCleaningPoint(int chairIndex) const override;
    engine::Transform* GetChairSittingPoint(int chairIndex) const override;
    engine::Transform* GetChairEnteringPoint(int chairIndex) const override;

    // Bussers and cleaning.
    int GetChairIndexToClean() const override;
    bool ReserveTableToClean(int chairIndex) override { return _SetReserved(chairIndex, true); }
    bool UnreserveTableToClean(int chairIndex) override { return _SetReserved(chairIndex, false); }
    bool Staff_CanOccupy(int chairIndex) const override;
    bool Staff_Occupy(IQVPfNPCStaffBase* staff, int chairIndex) override;
    bool Staff_Unoccupy(IQVPfNPCStaffBase* staff) override { return _occupyingStaffCache.erase(staff) > 0; }
    bool Staff_IsOccupying() const { return !_occupyingStaffCache.empty(); }
    bool IsBusserWorking() const override { return Staff_IsOccupying(); }
    bool HasTrayTrash(int chairIndex) const override { return PeekTrayTrash(chairIndex) != nullptr; }
    QVPfCustomerTrayTrash* PeekTrayTrash(int chairIndex) const;
    QVPfCustomerTrayTrash* PopupTrayTrash(int chairIndex) override;
    bool RemoveTrayTrash(int chairIndex);
    bool CreateTrashTrayAt(int chairIndex, const TrashData* record) override;

    // State for callers and tests.
    IQVPfMenuServeTableTray* TrayAt(int chairIndex) const;
    bool IsReservedByBusser(int chairIndex) const;

protected:
    void _MyAwake() override;
    void _MyStart() override;
    void _TurnOnAllNavMeshObstacles(bool turnOn) override;

private:
    bool _IsFiled(int chairIndex) const { return _allChairsCache.contains(chairIndex); }
    bool _SetReserved(int chairIndex, bool reserved);
    QVPfCustomerTrayTrash* _TakeTrashTray(engine::Transform* parent);
    void _DropRecord(int chairIndex);
    static void _ReturnTray(const _QVOccupiedTray& record);
    static void _DestroyTrashTray(const _QVOccupiedTray& record);

    std::vector<_QVChairPair> _allChairs;
    std::map<int, _QVChairPair> _allChairsCache;
    std::map<int, IQVPfNPCCustomer*> _occupiedChairCache;
    std::map<int, _QVOccupiedTray> _occupiedTray;
    std::map<IQVPfNPCStaffBase*, int> _occupyingStaffCache;
};

} // namespace game
