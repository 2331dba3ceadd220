/*
 * Moves a customer's dirty tray from a dining table into the busser's hand and on to a trash can,
 * and books the tip left with it. The caller first sets the current table and chair index;
 * TrayTrash_PickUp then works on that chair, and TrayTrash_Trash empties the hand so that the next
 * pick-up can succeed. The reservation is kept apart from the current table and ends on pick-up,
 * on a new reservation, when the busser is no longer hired, or at cleanup.
 */
#include "game/map/npc/staff/QVPfNPCStaffBusser.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/InteractableServices.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/npc/staff/StaffSupport.h"

namespace game {

namespace {
constexpr float kTrayMoveDuration = 0.5f;
constexpr float kTrayFadeDuration = 0.5f;
} // namespace

void QVPfNPCStaffBusser::_MyAwake() {
    QVPfNPCStaffBase::_MyAwake();
    if (_parentTrayTrash) _staffStatus = QVStaffStatus::Common_MoveToReadyPoint;
}

IQVPfTableBase* QVPfNPCStaffBusser::_CurrentTableKind() const {
    return dynamic_cast<IQVPfTableBase*>(_currentTable.get());
}

bool QVPfNPCStaffBusser::TrayTrash_IsExistInCurrentTable() const {
    IQVPfTableBase* table = _CurrentTableKind();
    if (!table || _currentChairIndex < 0 || _currentChairIndex >= table->GetChairCount()) return false;
    return !table->IsChairOccupiedByCustomer(_currentChairIndex) && table->HasTrayTrash(_currentChairIndex);
}

bool QVPfNPCStaffBusser::TrayTrash_PickUp() {
    IQVPfTableBase* table = _CurrentTableKind();
    if (!table || _currentChairIndex < 0 || _currentChairIndex >= table->GetChairCount()) return false;
    // One tray in hand at a time. Both refusals come before PopupTrayTrash, so a refused call
    // leaves the tray on the table.
    if (table->IsChairOccupiedByCustomer(_currentChairIndex) || _currentTrayTrash) return false;
    QVPfInteractableObjectBase* tray = table->PopupTrayTrash(_currentChairIndex);
    if (!tray) return false;
    // The tray is in hand: its reservation has done its work.
    if (_reservedTable.get() == _currentTable.get() && _reservedChairIndex == _currentChairIndex) {
        // Cleared here directly, because ReleaseCleaningReservation would also call
        // UnreserveTableToClean on the table.
        _reservedTable = nullptr;
        _reservedChairIndex = -1;
    }
    // The tray object's own tip is zeroed; the money is paid from the saved record in
    // _CollectTableTip.
    if (auto* trash = dynamic_cast<IQVPfCustomerTrayTrash*>(tray)) trash->SetCashTip(0.0f);
    _currentTrayTrash = tray;
    if (_parentTrayTrash) {
        tray->transform().setParent(_parentTrayTrash.get());
        tray->DO_LocalMove(0.0f, kTrayMoveDuration, true, glm::vec3(0.0f), true,
                           glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    _CollectTableTip(_currentTable.get(), _currentChairIndex);
    return true;
}

void QVPfNPCStaffBusser::_CollectTableTip(QVPfInteractableObjectBase* table, int chairIndex) {
    // The tip taken and the tray cleared land together: a kill between them must not pay the tip twice.
    const SaveTransaction booking;
    ArchiveCityDataWrapper* city = staffsupport::CityData();
    if (!city || !table) return;
    ArchiveCityDataTrashInTable& trashes = city->TrashInTable();
    const auto* record = trashes.TrashDataOfChair(table->ID(), chairIndex);
    // Copied out before the record is removed, since the pointer is not to be used after that.
    const float tip = record ? record->CashTip : 0.0f;
    if (record) trashes.RemoveTrashOfChair(table->ID(), chairIndex, true);
    // A record without a tip has still been removed above; just the money and its event are
    // skipped.
    if (tip <= 0.0f) return;
    ArchiveManager* archive = Managers::Instance()->Archive();
    ArchiveItems& items = archive->Items();
    items.SetMoney(items.GetMoney() + tip);
    items.Save();
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, items.GetMoney());
}

bool QVPfNPCStaffBusser::TrayTrash_Trash(QVPfInteractableObjectBase* trashCan) {
    QVPfInteractableObjectBase* tray = _currentTrayTrash.get();
    // The hand is emptied after a successful throw; on failure the tray stays in hand and the call
    // can be repeated.
    if (!tray || !trashCan || !_ThrowAwayToTrashCan(tray, trashCan)) return false;
    _currentTrayTrash = nullptr;
    return true;
}

bool QVPfNPCStaffBusser::_ThrowAwayToTrashCan(QVPfInteractableObjectBase* tray,
                                              QVPfInteractableObjectBase* trashCan) {
    if (!tray || !trashCan || !staffsupport::CityData()) return false;
    tray->transform().setParent(trashCan->GetIndicatorPoint());
    tray->DoLocalFadeOut(0.0f, kTrayFadeDuration, true);
    return true;
}

void QVPfNPCStaffBusser::ReserveTableToClean(QVPfInteractableObjectBase* table, int chairIndex) {
    auto* kind = dynamic_cast<IQVPfTableBase*>(table);
    if (!kind || chairIndex < 0) return;
    // The old reservation goes first. Reserving the same chair again thus ends reserved, while the
    // reverse order would undo the new one. Bad arguments return above and leave the old
    // reservation standing.
    ReleaseCleaningReservation();
    kind->ReserveTableToClean(chairIndex);
    _reservedTable = table;
    _reservedChairIndex = chairIndex;
}

void QVPfNPCStaffBusser::ReleaseCleaningReservation() {
    if (auto* kind = dynamic_cast<IQVPfTableBase*>(_reservedTable.get()); kind && _reservedChairIndex >= 0)
        kind->UnreserveTableToClean(_reservedChairIndex);
    _reservedTable = nullptr;
    _reservedChairIndex = -1;
}

void QVPfNPCStaffBusser::_OnHiringStatusChanged() {
    QVPfNPCStaffBase::_OnHiringStatusChanged();
    // A terminated hire counts as not hired, so the tray is given back as soon as the status
    // changes, not on leaving.
    if (!IsStaffHired()) ReleaseCleaningReservation();
}

void QVPfNPCStaffBusser::Cleanup() {
    ReleaseCleaningReservation();
    QVPfNPCStaffBase::Cleanup();
    _targetDestination = nullptr;
    _currentTable = nullptr;
    _currentChairIndex = -1;
    if (QVPfInteractableObjectBase* tray = _currentTrayTrash.get()) engine().destroy(&tray->gameObject());
    _currentTrayTrash = nullptr;
}

} // namespace game
