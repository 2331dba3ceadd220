/*
 * Assigns orders to the table's trays and hands them out again by order id.
 * Tray_TryToPutMenuOnTray takes the first free tray, fills it and files it under the id;
 * Tray_PopupTray gives the order to its receiver and frees the tray. A tray in use is in
 * `_trayFilledCache` and not in `_trayEmptyCache`, and the two order counters change along with
 * these sets. Customer waiting points are passed on to the table's wait line, if it has one.
 */
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"

#include "engine/core/GameObject.h"
#include "game/framework/objectpool/QVObjectPoolItemType.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableTray.h"
#include "game/map/npc/NPCServices.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

#include <algorithm>

namespace game {

void QVPfMenuServeTable::describe(engine::FieldList<QVPfMenuServeTable>& fields) {
    fields.inherit<QVPfStaffOccupyFacilityBase>().field("_trays", &QVPfMenuServeTable::_trays);
}

void QVPfMenuServeTable::_MyAwake() {
    QVPfStaffOccupyFacilityBase::_MyAwake();
    _VerifyAwake();
}

// Runs once per object life: after a cleanup nothing refills the free set until the scene loads again.
void QVPfMenuServeTable::_VerifyAwake() {
    if (_IsVerifyAwaked()) return;
    QVPfStaffOccupyFacilityBase::_VerifyAwake();
    for (const auto& tray : _trays) {
        // Ends at the first unset entry: if the third of five is unset, only the first two trays
        // ever receive orders.
        if (!tray) break;
        _trayEmptyCache.push_back(tray);
    }
}

void QVPfMenuServeTable::SetParentTask(QVTaskMyGameMain* task) {
    _parentTask = task;
}

QVTaskMyGameMain* QVPfMenuServeTable::ParentTask() const {
    return _parentTask.get();
}

bool QVPfMenuServeTable::_IsFree(const QVPfMenuServeTableTray* tray) const {
    return std::ranges::any_of(_trayEmptyCache, [tray](const auto& t) { return t.get() == tray; });
}

void QVPfMenuServeTable::_SetFree(QVPfMenuServeTableTray* tray, bool free) {
    // Removing the tray first keeps it from being listed twice when it is freed again; entries
    // whose tray no longer exists go too.
    std::erase_if(_trayEmptyCache, [tray](const auto& t) { return !t || t.get() == tray; });
    if (free) _trayEmptyCache.emplace_back(tray);
}

bool QVPfMenuServeTable::Tray_IsFull() {
    // The free set is filled on the first verify, so a call before awake would otherwise report a
    // full table.
    _VerifyAwake();
    return _trays.empty() || _trayEmptyCache.empty();
}

QVPfMenuServeTableTray* QVPfMenuServeTable::Tray_TryToPutMenuOnTray(std::uint64_t orderID,
                                                                    QVCustomerOrderType orderType,
                                                                    const std::map<QVMenuType, int>& menus,
                                                                    bool /*withEffect*/) {
    if (menus.empty() || Tray_IsFull()) return nullptr;
    QVPfMenuServeTableTray* tray = nullptr;
    // Searches in `_trays` order, not in the order trays were freed, so the earliest free tray in
    // the list is used.
    for (const auto& candidate : _trays) {
        if (candidate && _IsFree(candidate.get())) {
            tray = candidate.get();
            break;
        }
    }
    // Possible even when the table is not full, because the free set may still hold an entry whose
    // tray is gone.
    if (!tray) return nullptr;
    tray->SetOrderID(orderID);
    tray->SetOrderTypeOnTray(orderType);
    // A failed build leaves the tray free, keeping the id and type it was given.
    const bool built = orderType == QVCustomerOrderType::ForHere ? tray->AddForHereMenus(menus, true, false)
                                                                 : tray->PutToGoBag();
    if (!built) return nullptr;
    // Done only after the build succeeded, so a failure changes neither the sets nor the counters.
    _SetFree(tray, false);
    _trayFilledCache[orderID] = tray;
    // Any other order type also gets a bag but is counted in neither total.
    if (orderType == QVCustomerOrderType::ForHere) ++_orderCountForHere;
    if (orderType == QVCustomerOrderType::ToGo) ++_orderCountToGo;
    return tray;
}

QVPfMenuServeCustomerTrayOrBag* QVPfMenuServeTable::Tray_PeekTray(std::uint64_t orderID) const {
    return Tray_PeekTrayFor(orderID);
}

QVPfMenuServeTableTray* QVPfMenuServeTable::Tray_PeekTrayFor(std::uint64_t orderID) const {
    auto it = _trayFilledCache.find(orderID);
    return it == _trayFilledCache.end() ? nullptr : it->second.get();
}

QVPfMenuServeCustomerTrayOrBag*
QVPfMenuServeTable::Tray_PopupTray(std::uint64_t orderID, engine::Transform* newParent, bool withEffect) {
    QVPfMenuServeTableTray* filed = Tray_PeekTrayFor(orderID);
    if (!filed) return nullptr;
    // Without a new parent, the result goes beside the table's tray, under the same parent.
    engine::Transform* parent = newParent ? newParent : filed->transform().parent();
    QVPfMenuServeCustomerTrayOrBag* result = nullptr;
    if (filed->OrderTypeOnTray() == QVCustomerOrderType::ForHere)
        result = _HandOutForHereTray(*filed, parent, withEffect);
    else
        result = filed->PopUpToGoBag(parent);
    // On failure the order stays filed and counted, so the caller can try again with the same id.
    if (!result) return nullptr;
    _trayFilledCache.erase(orderID);
    _SetFree(filed, true);
    // The type is read from the result because, for a for-here order, Cleanup has already run on
    // the filed tray. The lower bound keeps a counter from going negative.
    if (result->OrderTypeOnTray() == QVCustomerOrderType::ForHere)
        _orderCountForHere = std::max(0, _orderCountForHere - 1);
    if (result->OrderTypeOnTray() == QVCustomerOrderType::ToGo)
        _orderCountToGo = std::max(0, _orderCountToGo - 1);
    return result;
}

// The receiver gets a new tray of its own where the table's tray stood, carrying the same menu objects.
QVPfMenuServeTableTray* QVPfMenuServeTable::_HandOutForHereTray(QVPfMenuServeTableTray& filed,
                                                                engine::Transform* parent, bool withEffect) {
    // The menus leave the filed tray before its Cleanup below, so they are not on it when it is
    // cleaned.
    std::vector<QVPfMenuObjectBase*> menus = filed.PopupAllForHereMenus(&transform());
    ObjectPoolManager* pool = Managers::HasInstance() ? Managers::Instance()->ObjectPool() : nullptr;
    auto* tray =
        pool ? pool->PopupObject<QVPfMenuServeTableTray>(QVObjectPoolItemType::QVPfMenuServeTableTray, parent)
             : nullptr;
    if (!tray) {
        // With no tray from the pool, the menus go back where they were and the order remains
        // intact.
        filed.PutForHereMenus(menus, true, false);
        return nullptr;
    }
    // Id, type and position are copied while the filed tray still has them; its Cleanup must come
    // after these lines.
    tray->SetOrderID(filed.OrderID());
    tray->SetOrderTypeOnTray(filed.OrderTypeOnTray());
    tray->transform().setPositionAndRotation(filed.transform().position(), filed.transform().rotation());
    tray->PutForHereMenus(menus, true, withEffect);
    filed.Cleanup();
    tray->ShowTrayRenderer(false);
    return tray;
}

engine::Transform* QVPfMenuServeTable::WaitPoint_PeekRandomPoint() {
    IQVCustomerWaitLine* line = WaitLine();
    // Without a wait line the table itself serves as the place to go, whereas
    // WaitPoint_OccupyPoint returns null, as there is no point to reserve.
    return line ? line->PeekRandomPoint() : &transform();
}

engine::Transform* QVPfMenuServeTable::WaitPoint_OccupyPoint(engine::GameObject* object) {
    IQVCustomerWaitLine* line = WaitLine();
    return line ? line->OccupyPoint(object) : nullptr;
}

void QVPfMenuServeTable::WaitPoint_Unoccupy(engine::GameObject* object) {
    if (IQVCustomerWaitLine* line = WaitLine()) line->UnoccupyPoint(object);
}

void QVPfMenuServeTable::_OnOccupyingByPlayer(IQVPfCharacterPlayer* /*player*/) {
    // Keeps the table from being targeted again while a player occupies it; _OnUnoccupyingByPlayer
    // turns it back on.
    SetInteractable(false);
}

void QVPfMenuServeTable::_OnUnoccupyingByPlayer(IQVPfCharacterPlayer* /*player*/) {
    SetInteractable(true);
}

void QVPfMenuServeTable::Cleanup() {
    QVPfStaffOccupyFacilityBase::Cleanup();
    // Goes through `_trays` and not the caches, so free and filled trays alike are cleaned.
    // Afterwards no order id finds a tray.
    for (auto& tray : _trays)
        if (tray) tray->Cleanup();
    _trayEmptyCache.clear();
    _trayFilledCache.clear();
    _orderCountForHere = 0;
    _orderCountToGo = 0;
}

} // namespace game
