#pragma once

#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/staff/QVPfNPCStaffBase.h"

namespace game {

class IQVPfTableBase;
class QVPfInteractableObjectBase;

// A busser: clears the dirty trays customers leave on the dining tables and collects the table tip in
// each. Its behaviour tree drives it; its own code is the base's move machine and the operations the tree's
// busser tasks call.
class QVPfNPCStaffBusser : public QVPfNPCStaffBase {
public:
    static void describe(engine::FieldList<QVPfNPCStaffBusser>& fields) {
        fields.inherit<QVPfNPCStaffBase>().field("_parentTrayTrash", &QVPfNPCStaffBusser::_parentTrayTrash);
    }

    // Properties the tree binds.
    engine::Transform* TargetDestination() const { return _targetDestination.get(); }
    void SetTargetDestination(engine::Transform* target) { _targetDestination = target; }
    QVPfInteractableObjectBase* CurrentTable() const { return _currentTable.get(); }
    void SetCurrentTable(QVPfInteractableObjectBase* table) { _currentTable = table; }
    int CurrentChairIndex() const { return _currentChairIndex; }
    void SetCurrentChairIndex(int index) { _currentChairIndex = index; }
    QVPfInteractableObjectBase* CurrentTrayTrash() const { return _currentTrayTrash.get(); }
    void SetCurrentTrayTrash(QVPfInteractableObjectBase* tray) { _currentTrayTrash = tray; }
    // The nearest non-null ready point, where the busser idles with nothing to clean.
    engine::Transform* ReadyPoint() const { return _NearestReadyPoint(); }

    bool TrayTrash_PickUp();
    bool TrayTrash_Trash(QVPfInteractableObjectBase* trashCan);
    bool TrayTrash_IsExistInCurrentTable() const;

    // Reserves the chair's dirty tray for this busser, giving back the one it held before.
    void ReserveTableToClean(QVPfInteractableObjectBase* table, int chairIndex);
    // Gives back the tray this busser reserved and has not picked up; nothing when it holds none.
    void ReleaseCleaningReservation();
    QVPfInteractableObjectBase* ReservedTable() const { return _reservedTable.get(); }

    void Cleanup() override;

protected:
    void _MyAwake() override;
    void _OnHiringStatusChanged() override;
    virtual bool _ThrowAwayToTrashCan(QVPfInteractableObjectBase* tray, QVPfInteractableObjectBase* trashCan);
    IQVPfTableBase* _CurrentTableKind() const;
    void _CollectTableTip(QVPfInteractableObjectBase* table, int chairIndex);

    engine::Ref<engine::Transform> _parentTrayTrash;
    engine::Ref<engine::Transform> _targetDestination;
    engine::Ref<QVPfInteractableObjectBase> _currentTable;
    int _currentChairIndex = -1;
    engine::Ref<QVPfInteractableObjectBase> _currentTrayTrash;
    // Nothing else gives a reservation back, so the busser remembers the tray it reserved.
    engine::Ref<QVPfInteractableObjectBase> _reservedTable;
    int _reservedChairIndex = -1;
};

} // namespace game
