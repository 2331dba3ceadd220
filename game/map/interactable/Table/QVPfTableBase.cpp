/*
 * Keeps track of what lies at each chair of a dining table and who holds it. The usable chairs are
 * indexed once at awake, and that index is the key shared by the customer, tray and busser maps. A
 * customer claims a free chair, a tray is laid there, and the tray is later swapped for a trash
 * tray carrying the tip. A busser finds that chair, reserves it, and the trash is popped or
 * removed, which frees the chair. Saved trash can also be laid directly on an empty chair.
 */
#include "game/map/interactable/Table/QVPfTableBase.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/util/UtilShuffler.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/interactable/ServeTrayServices.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {

// The tray interface is not a component type itself, so the transform is reached by a cross-cast.
// A null tray, or one that is no component, gives null.
engine::Transform* _TransformOf(IQVPfMenuServeTableTray* tray) {
    auto* component = dynamic_cast<engine::Component*>(tray);
    return component ? &component->transform() : nullptr;
}

bool _IsDrinkTrash(QVInteractableType::QVMenuType menu) {
    return menu == QVInteractableType::QVMenuType::DrinkCola ||
           menu == QVInteractableType::QVMenuType::DrinkLemonLime;
}

} // namespace

// ---- Lifecycle

void QVPfTableBase::_MyAwake() {
    QVPfInventoryItemBase::_MyAwake();
    _allChairsCache.clear();
    for (std::size_t index = 0; index < _allChairs.size(); ++index) {
        const _QVChairPair& pair = _allChairs[index];
        // The first entry without its food point or chair closes the list.
        if (!pair.FoodPoint || !pair.Chair) break;
        // The key is the position in the list, and stopping at the first gap keeps keys running
        // from 0 without holes. With entries 0 and 1 complete and 2 lacking its chair, the keys
        // are 0 and 1 and the count is 2, even if entry 3 is complete. Staff_CanOccupy relies on
        // this when it compares an index with the count.
        _allChairsCache[static_cast<int>(index)] = pair;
    }
}

void QVPfTableBase::_MyStart() {
    QVPfInventoryItemBase::_MyStart();
}

void QVPfTableBase::_TurnOnAllNavMeshObstacles(bool turnOn) {
    QVPfInventoryItemBase::_TurnOnAllNavMeshObstacles(turnOn);
    // Gives each chair its collider lookup here, since a chair with an unset point skips it in its
    // own awake.
    for (auto& [index, pair] : _allChairsCache)
        if (pair.Chair) pair.Chair->VerifyAwake();
}

void QVPfTableBase::SetInteractable(bool interactable) {
    QVPfInventoryItemBase::SetInteractable(interactable);
    for (auto& [index, pair] : _allChairsCache)
        if (pair.Chair) pair.Chair->SetColliderEnabled(interactable);
}

// Empties the table but keeps the chair index, so the same chairs can be used again without
// another awake. The objects are handed back before the maps are cleared, because the records are
// the only link to them here.
void QVPfTableBase::Cleanup() {
    QVPfInventoryItemBase::Cleanup();
    for (const auto& [index, record] : _occupiedTray) {
        _ReturnTray(record);
        _DestroyTrashTray(record);
    }
    _occupiedTray.clear();
    _occupyingStaffCache.clear();
    _occupiedChairCache.clear();
}

// ---- Records

void QVPfTableBase::_ReturnTray(const _QVOccupiedTray& record) {
    // GetTray answers null once TrayObject no longer refers to an object, which keeps the raw
    // interface pointer from being used after that.
    if (IQVPfMenuServeTableTray* tray = record.GetTray()) tray->ReturnToPool();
}

void QVPfTableBase::_DestroyTrashTray(const _QVOccupiedTray& record) {
    if (record.TrayTrash) record.TrayTrash->DestroySelf(0.0f, 0.0f);
}

void QVPfTableBase::_DropRecord(int chairIndex) {
    _occupiedTray.erase(chairIndex);
}

IQVPfMenuServeTableTray* QVPfTableBase::TrayAt(int chairIndex) const {
    auto it = _occupiedTray.find(chairIndex);
    return it == _occupiedTray.end() ? nullptr : it->second.GetTray();
}

bool QVPfTableBase::IsReservedByBusser(int chairIndex) const {
    auto it = _occupiedTray.find(chairIndex);
    return it != _occupiedTray.end() && it->second.IsReservedByBusser;
}

QVPfTableChairBase* QVPfTableBase::GetChairAt(int chairIndex) const {
    auto it = _allChairsCache.find(chairIndex);
    return it == _allChairsCache.end() ? nullptr : it->second.Chair.get();
}

// ---- Customers

bool QVPfTableBase::TryOccupyTableForCustomer(IQVPfNPCCustomer* customer, int& chairIndex) {
    chairIndex = -1;
    const int chairs = GetChairCount();
    if (chairs == 0 || GetOccupiedChairCountForCustomer() >= chairs) return false;
    std::vector<int> candidates;
    // A chair is free only with neither a customer nor a tray record. With 4 chairs, a customer at
    // 0 and trash at 2, the candidates are 1 and 3.
    for (const auto& [index, pair] : _allChairsCache)
        if (!_occupiedChairCache.contains(index) && !_occupiedTray.contains(index))
            candidates.push_back(index);
    if (candidates.empty()) return false;
    if (candidates.size() > 1) UtilShuffler::ShuffleList(candidates, SeatShuffleCount);
    chairIndex = candidates.front();
    _occupiedChairCache[chairIndex] = customer;
    return true;
}

// Frees the chair by index alone. A tray or trash record there stays, so TryOccupyTableForCustomer
// still passes the chair over until that record is gone.
void QVPfTableBase::UnOccupyCustomer(int chairIndex, IQVPfNPCCustomer* /*customer*/) {
    _occupiedChairCache.erase(chairIndex);
}

// With 4 chairs, one customer and trash at another chair, the answer is 3 when trash chairs are
// included and 2 when they are not. Trays that are not yet trash are not subtracted here.
int QVPfTableBase::GetEmptyChairCountForCustomer(bool includeTrashChair) const {
    int empty = std::max(0, GetChairCount() - GetOccupiedChairCountForCustomer());
    if (includeTrashChair) return empty;
    const auto trash = std::ranges::count_if(
        _occupiedTray, [](const auto& entry) { return static_cast<bool>(entry.second.TrayTrash); });
    return std::max(0, empty - static_cast<int>(trash));
}

// An unknown chair index falls back to the table's own transform, so the customer still gets a
// place to walk to. The chair point getters further down answer null instead.
engine::Transform* QVPfTableBase::GetCustomerEnteringTablePoint(int chairIndex) {
    QVPfTableChairBase* chair = GetChairAt(chairIndex);
    return chair ? chair->GetEnteringTablePoint() : &transform();
}

engine::Transform* QVPfTableBase::GetCustomerSittingPoint(int chairIndex) {
    QVPfTableChairBase* chair = GetChairAt(chairIndex);
    return chair ? chair->GetSittingPoint() : &transform();
}

// ---- Chair points

engine::Transform* QVPfTableBase::GetChair(int chairIndex) const {
    QVPfTableChairBase* chair = GetChairAt(chairIndex);
    return chair ? &chair->transform() : nullptr;
}

engine::Transform* QVPfTableBase::GetChairCleaningPoint(int chairIndex) const {
    QVPfTableChairBase* chair = GetChairAt(chairIndex);
    return chair ? chair->GetCleaningPoint() : nullptr;
}

engine::Transform* QVPfTableBase::GetChairSittingPoint(int chairIndex) const {
    QVPfTableChairBase* chair = GetChairAt(chairIndex);
    return chair ? chair->GetSittingPoint() : nullptr;
}

engine::Transform* QVPfTableBase::GetChairEnteringPoint(int chairIndex) const {
    QVPfTableChairBase* chair = GetChairAt(chairIndex);
    return chair ? chair->GetEnteringTablePoint() : nullptr;
}

// Lays a tray at a chair and replaces whatever record was there. Nothing is changed when the chair
// is unknown or the tray has no transform.
bool QVPfTableBase::PushTrayOn(IQVPfMenuServeTableTray* tray, int chairIndex) {
    auto pair = _allChairsCache.find(chairIndex);
    engine::Transform* trayTransform = _TransformOf(tray);
    if (pair == _allChairsCache.end() || !trayTransform) return false;
    if (auto it = _occupiedTray.find(chairIndex); it != _occupiedTray.end()) {
        // The old tray and trash must be given up before the record is erased, or nothing here
        // would refer to them any more.
        _ReturnTray(it->second);
        _DestroyTrashTray(it->second);
        _occupiedTray.erase(it);
    }
    trayTransform->setParent(pair->second.FoodPoint.get(), true);
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // A tray may still be moving from an earlier tween, which would pull against the two started
    // below.
    tweens.killTweensOf(*trayTransform);
    // The food point is now the parent, so local zero and the identity rotation (w is the first
    // quaternion argument) bring the tray exactly onto it.
    tweens.tweenLocalPosition(*trayTransform, glm::vec3(0.0f), DurationPushTray);
    tweens.tweenLocalRotation(*trayTransform, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), DurationPushTray);
    _QVOccupiedTray record;
    record.Tray = tray;
    record.TrayObject = dynamic_cast<engine::Component*>(tray);
    _occupiedTray[chairIndex] = record;
    return true;
}

// Null when the chair has no tray, which includes a chair where only trash is left.
QVPfMenuObjectBase* QVPfTableBase::PopupMenuFromTray(int chairIndex) {
    IQVPfMenuServeTableTray* tray = TrayAt(chairIndex);
    return tray ? tray->PopupRandomMenu() : nullptr;
}

bool QVPfTableBase::PushMenuIntoTray(int chairIndex, QVPfMenuObjectBase* menu) {
    IQVPfMenuServeTableTray* tray = TrayAt(chairIndex);
    return tray && tray->PushForHereMenu(menu, false, true);
}

QVPfCustomerTrayTrash* QVPfTableBase::_TakeTrashTray(engine::Transform* parent) {
    if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return nullptr;
    auto* trash = Managers::Instance()->ObjectPool()->PopupObject<QVPfCustomerTrayTrash>(
        QVObjectPoolItemType::QVPfCustomerTrayTrash, parent);
    if (!trash) return nullptr;
    // A pooled object can still carry the pose of its last use, so it is set back to the parent's
    // origin.
    trash->transform().setLocalPosition(glm::vec3(0.0f));
    trash->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return trash;
}

// Swaps the tray at a chair for a trash tray that shows what was eaten and holds the tip. It fails
// without touching the record when there is no tray, when trash already lies there, or when the
// pool gives none.
bool QVPfTableBase::ChangeTrayToTrash(int chairIndex, float cashTip, bool updateArchive) {
    auto it = _occupiedTray.find(chairIndex);
    if (it == _occupiedTray.end() || it->second.TrayTrash) return false;
    IQVPfMenuServeTableTray* tray = it->second.GetTray();
    engine::Transform* trayTransform = _TransformOf(tray);
    if (!tray || !trayTransform) return false;
    bool pizza = false;
    bool cup = false;
    std::vector<QVMenuType> trashes;
    for (const auto& [menu, count] : tray->GetAllMenusOnTray()) {
        if (menu != QVMenuType::None) trashes.push_back(menu);
        if (count < 1) continue;
        // The flags add up over the entries: one pizza entry and one cola entry, each with a count
        // of at least 1, show both kinds of trash.
        pizza |= QVInteractableType::IsMenuTypePizza(menu);
        cup |= _IsDrinkTrash(menu);
    }
    // The trash takes the tray's own parent, so it stands where the tray stood. This has to be
    // read before the tray goes back to its pool.
    QVPfCustomerTrayTrash* trash = _TakeTrashTray(trayTransform->parent());
    if (!trash) return false;
    trash->ShowTrashPizza(pizza);
    trash->ShowTrashSodaCup(cup);
    trash->SetCashTip(cashTip);
    trash->SetParent(this, chairIndex);
    trash->SetInteractable(true);
    // A fresh record drops the tray pointer and starts unreserved, which makes the chair visible
    // to GetChairIndexToClean.
    _QVOccupiedTray record;
    record.TrayTrash = trash;
    it->second = record;
    if (updateArchive)
        if (ArchiveCityDataWrapper* city = services::CityData()) {
            auto data = std::make_shared<TrashData>();
            // The table id and chair index together tell where the trash belongs when it is laid
            // out again from the archive.
            data->TableID = ID();
            data->ChairIndex = chairIndex;
            data->CashTip = cashTip;
            data->Trashes = trashes;
            city->TrashInTable().SetTrashInfo(ID(), chairIndex, data, true);
        }
    tray->ReturnToPool();
    return true;
}

// ---- Bussers and cleaning

int QVPfTableBase::GetChairIndexToClean() const {
    // The map is ordered by index, so the lowest chair with unreserved trash is chosen. With trash
    // at 1 and 3 and chair 1 reserved, the answer is 3, and -1 means nothing is left to clean.
    for (const auto& [index, record] : _occupiedTray)
        if (record.TrayTrash && !record.IsReservedByBusser) return index;
    return -1;
}

// The mark lives in the record, so it disappears when the record is erased or replaced. False
// means that nothing lies at the chair.
bool QVPfTableBase::_SetReserved(int chairIndex, bool reserved) {
    auto it = _occupiedTray.find(chairIndex);
    if (it == _occupiedTray.end()) return false;
    it->second.IsReservedByBusser = reserved;
    return true;
}

bool QVPfTableBase::Staff_CanOccupy(int chairIndex) const {
    if (chairIndex < 0 || chairIndex >= GetChairCount()) return false;
    // Staff claims are separate from the reservation mark: this looks only at which chair each
    // busser holds, so several bussers can work at one table on different chairs.
    return std::ranges::none_of(_occupyingStaffCache,
                                [chairIndex](const auto& entry) { return entry.second == chairIndex; });
}

bool QVPfTableBase::Staff_Occupy(IQVPfNPCStaffBase* staff, int chairIndex) {
    if (!staff || !_IsFiled(chairIndex)) return false;
    // A busser already at this table keeps its chair.
    if (_occupyingStaffCache.contains(staff)) return true;
    if (!Staff_CanOccupy(chairIndex)) return false;
    _occupyingStaffCache[staff] = chairIndex;
    return true;
}

QVPfCustomerTrayTrash* QVPfTableBase::PeekTrayTrash(int chairIndex) const {
    auto it = _occupiedTray.find(chairIndex);
    return it == _occupiedTray.end() ? nullptr : it->second.TrayTrash.get();
}

// Hands the trash tray to the caller and forgets it, so the caller is then responsible for it. Use
// PeekTrayTrash to look without taking.
QVPfCustomerTrayTrash* QVPfTableBase::PopupTrayTrash(int chairIndex) {
    auto it = _occupiedTray.find(chairIndex);
    if (it == _occupiedTray.end()) return nullptr;
    // The copy keeps the references usable after the erase, which ends the life of the map entry.
    const _QVOccupiedTray record = it->second;
    _occupiedTray.erase(it);
    _ReturnTray(record);
    QVPfCustomerTrayTrash* trash = record.TrayTrash.get();
    if (!trash) return nullptr;
    // Once off the table the trash must no longer react as a target, so interaction and outline
    // are switched off.
    trash->SetInteractable(false);
    trash->ShowOutline(false, true);
    return trash;
}

// Unlike PopupTrayTrash, this also destroys the trash. True means a record was there, whatever it
// held.
bool QVPfTableBase::RemoveTrayTrash(int chairIndex) {
    auto it = _occupiedTray.find(chairIndex);
    if (it == _occupiedTray.end()) return false;
    const _QVOccupiedTray record = it->second;
    _occupiedTray.erase(it);
    _ReturnTray(record);
    _DestroyTrashTray(record);
    return true;
}

// Lays out trash from a saved record without writing to the archive. An empty trash list or a
// chair that already has a record is refused, so existing trays are never overwritten.
bool QVPfTableBase::CreateTrashTrayAt(int chairIndex, const TrashData* record) {
    if (!record || record->Trashes.empty() || _occupiedTray.contains(chairIndex)) return false;
    auto pair = _allChairsCache.find(chairIndex);
    if (pair == _allChairsCache.end()) return false;
    QVPfCustomerTrayTrash* trash = _TakeTrashTray(pair->second.FoodPoint.get());
    if (!trash) return false;
    trash->SetParent(this, chairIndex);
    // The look is worked out again from the saved menu list: a list with only a lemon-lime drink
    // shows the cup and no pizza.
    trash->ShowTrashPizza(std::ranges::any_of(record->Trashes, QVInteractableType::IsMenuTypePizza));
    trash->ShowTrashSodaCup(std::ranges::any_of(record->Trashes, _IsDrinkTrash));
    trash->SetCashTip(record->CashTip);
    trash->SetInteractable(true);
    _QVOccupiedTray entry;
    entry.TrayTrash = trash;
    _occupiedTray[chairIndex] = entry;
    return true;
}

} // namespace game
