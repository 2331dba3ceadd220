/*
 * Keeps the cooking state of one grill: the items sit in _spaces, while three index sets record
 * which points are ready, cooking or cooked. A push files its index by the item's status,
 * TryToStartCooking moves ready to cooking, and TryToMakeCookingComplete or CheckIngredientCooked
 * moves cooking to cooked. Time is judged in two ways: CheckGrillWorkingComplete uses one start
 * time for the whole grill, CheckIngredientCooked uses each item's own. The sets and _spaces have
 * to change together, because the status and the result lists are built from the sets.
 */
#include "game/map/interactable/Machine/QVPfMachineGrillBase.h"

#include "game/framework/archivebase/ArchiveClock.h"
#include "game/managers/Managers.h"
#include "game/map/interactable/QVPfMenuObjectBase.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/staticdata/QVStaticDataMenuInfo.h"

#include <algorithm>
#include <set>
#include <utility>

namespace game {

namespace {

// The cooking duration of an item: its menu's for a menu object, else its ingredient type's.
std::optional<float> _CookingDurationOf(const QVPfCookableObjectBase& item) {
    QVStaticData* data = QVStaticData::Instance();
    if (!data) return std::nullopt;
    // Menu objects are tested first because their duration is looked up by menu type, not by
    // interactable type. A missing table gives no duration, which CheckIngredientCooked treats as
    // not cooked yet.
    if (const auto* menu = dynamic_cast<const QVPfMenuObjectBase*>(&item)) {
        if (!data->MenuInfo) return std::nullopt;
        return data->MenuInfo->CookingDurationOf(menu->GetMenuType());
    }
    if (!data->InventoryItemInfo()) return std::nullopt;
    return data->InventoryItemInfo()->CookingDurationOf(item.InteractableType());
}

} // namespace

QVPfMachineGrillBase::QVPfMachineGrillBase() : _grillWorkingStartTime(ArchiveClock::UtcNow()) {
}

void QVPfMachineGrillBase::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    // A virtual call, so a derived grill's own reset runs here too.
    RemoveAllIngredients();
}

void QVPfMachineGrillBase::RemoveAllIngredients() {
    // The space returns every item it holds to the pool.
    if (_spaces) _spaces->Cleanup();
    // Indices left behind would outlive their items; a stale cooked index, for example, would make
    // UpdateWorkingStatus report Complete for an empty grill.
    _readyIndexCache.clear();
    _cookingIndexCache.clear();
    _cookedIndexCache.clear();
    _grillWorkingStatus = QVGrillWorkingStatus::None;
    _grillWorkingStartTime = ArchiveClock::UtcNow();
}

QVPfCookableObjectBase* QVPfMachineGrillBase::PopupCookingIngredient(int grillingPointIndex,
                                                                     engine::Transform* parent) {
    if (!_spaces) return nullptr;
    QVPfCookableObjectBase* item = _spaces->TryToPopupIngredient(grillingPointIndex, parent);
    // Only the index is dropped. The grill status stays as it is until UpdateWorkingStatus or
    // another status change runs.
    if (item) _ForgetIndex(grillingPointIndex);
    return item;
}

QVPfCookableObjectBase* QVPfMachineGrillBase::PeekCookingIngredient(int index) const {
    return _spaces ? _spaces->PeekIngredient(index) : nullptr;
}

int QVPfMachineGrillBase::GetEmptyIndex() const {
    return _spaces ? _spaces->GetEmptyIndex() : -1;
}
std::optional<std::vector<int>> QVPfMachineGrillBase::GetEmptyIndices() const {
    return _spaces ? _spaces->GetEmptyIndices() : std::nullopt;
}
int QVPfMachineGrillBase::GetEmptyCount() const {
    return _spaces ? _spaces->GetEmptyCount() : 0;
}
// Without a space the grill is neither empty nor able to take items: IsEmpty gives false and
// IsFull gives true.
bool QVPfMachineGrillBase::IsEmpty() const {
    return _spaces && _spaces->IsEmpty();
}
bool QVPfMachineGrillBase::IsFull() const {
    return !_spaces || _spaces->IsFull();
}

bool QVPfMachineGrillBase::TryToPushIngredientAt(int grillingPointIndex, QVPfCookableObjectBase* ingredient,
                                                 bool withEffect, float delay) {
    if (!_spaces || !ingredient) return false;
    if (!_spaces->TryToPushIngredientAt(grillingPointIndex, ingredient, withEffect, delay)) return false;
    // The item's status at the moment of the push picks the set; the grill's own status does not
    // change.
    switch (ingredient->GetCookingStatus()) {
    case QVCookingStatus::Raw:
        _readyIndexCache[grillingPointIndex] = true;
        break;
    case QVCookingStatus::Cooking:
        _cookingIndexCache[grillingPointIndex] = true;
        break;
    case QVCookingStatus::Cooked:
        _cookedIndexCache[grillingPointIndex] = true;
        break;
    default:
        // An item with another status stays in the space but in no set, so CheckIngredientCooked
        // and GetCookingCompleteIngredients do not see it.
        break;
    }
    return true;
}

// A grill already working keeps its first start time.
void QVPfMachineGrillBase::TryToStartCooking() {
    // Raw items pushed while the grill works therefore stay in the ready set.
    if (_grillWorkingStatus == QVGrillWorkingStatus::Working) return;
    // With ready {0, 2} and nothing cooking, both items become Cooking, the cooking set becomes
    // {0, 2} and the ready set is emptied.
    for (const auto& [index, flag] : _readyIndexCache) {
        if (QVPfCookableObjectBase* item = PeekCookingIngredient(index))
            item->SetCookingStatus(QVCookingStatus::Cooking);
        _cookingIndexCache[index] = true;
    }
    _readyIndexCache.clear();
    // The hook runs before the status and start time change, so an override still sees the
    // previous status.
    _OnGrillWorkingBegin();
    _grillWorkingStatus = QVGrillWorkingStatus::Working;
    _grillWorkingStartTime = ArchiveClock::UtcNow();
}

// Finishes the cooking items without checking the time; CheckGrillWorkingComplete holds that test.
// Ready items are left alone, and a repeated call returns before the hook.
void QVPfMachineGrillBase::TryToMakeCookingComplete() {
    if (_grillWorkingStatus == QVGrillWorkingStatus::Complete) return;
    for (const auto& [index, flag] : _cookingIndexCache) {
        if (QVPfCookableObjectBase* item = PeekCookingIngredient(index))
            item->SetCookingStatus(QVCookingStatus::Cooked);
        _cookedIndexCache[index] = true;
    }
    _cookingIndexCache.clear();
    _OnGrillWorkingComplete();
    _grillWorkingStatus = QVGrillWorkingStatus::Complete;
}

void QVPfMachineGrillBase::TryToSetCookingStatusReady() {
    if (_grillWorkingStatus == QVGrillWorkingStatus::None) return;
    // Unlike RemoveAllIngredients, this leaves the items in the space and keeps the start time.
    _readyIndexCache.clear();
    _cookingIndexCache.clear();
    _cookedIndexCache.clear();
    _grillWorkingStatus = QVGrillWorkingStatus::None;
}

void QVPfMachineGrillBase::UpdateWorkingStatus() {
    // Cooking outranks cooked: with cooking {1} and cooked {0} the grill is Working, and it turns
    // Complete once point 1 is cooked too. When only ready items remain, the status is left
    // unchanged. No hook runs here.
    if (!_cookingIndexCache.empty())
        _grillWorkingStatus = QVGrillWorkingStatus::Working;
    else if (!_cookedIndexCache.empty())
        _grillWorkingStatus = QVGrillWorkingStatus::Complete;
    else if (_readyIndexCache.empty())
        _grillWorkingStatus = QVGrillWorkingStatus::None;
}

bool QVPfMachineGrillBase::CheckGrillWorkingComplete() const {
    if (_grillWorkingStatus != QVGrillWorkingStatus::Working || !_spaces) return false;
    QVStaticData* data = QVStaticData::Instance();
    if (!data || !data->InventoryItemInfo()) return false;
    for (const auto& [index, item] : _spaces->GetAllOccupyingIngredient()) {
        // The first item with a type decides for the whole grill, measured from the grill's start
        // time. With a duration of 8, it gives false after 7.9 seconds and true from 8. If no item
        // qualifies, the result is false.
        if (!item || item->InteractableType() == QVType::None) continue;
        const float duration = data->InventoryItemInfo()->CookingDurationOf(item->InteractableType());
        return ArchiveClock::UtcNow().secondsSince(_grillWorkingStartTime) >= duration;
    }
    return false;
}

// Returns just the indices that became cooked in this call, or nothing if there were none. For two
// items started together with durations 5 and 8, a call after 6 seconds returns only the first.
// The grill status is not touched; UpdateWorkingStatus derives it from the sets.
std::optional<std::vector<int>> QVPfMachineGrillBase::CheckIngredientCooked() {
    if (_cookingIndexCache.empty() || !QVStaticData::Instance()) return std::nullopt;
    const engine::DateTime now = ArchiveClock::UtcNow();
    std::vector<int> cooked;
    for (const auto& [index, flag] : _cookingIndexCache) {
        QVPfCookableObjectBase* item = PeekCookingIngredient(index);
        if (!item) continue;
        const std::optional<float> duration = _CookingDurationOf(*item);
        if (!duration || now.secondsSince(item->CookingStartTime()) < *duration) continue;
        item->SetCookingStatus(QVCookingStatus::Cooked);
        cooked.push_back(index);
    }
    // Moved in a second pass, because erasing an index inside the loop above would invalidate that
    // loop's iterator.
    for (int index : cooked) {
        _cookingIndexCache.erase(index);
        _cookedIndexCache[index] = true;
    }
    if (cooked.empty()) return std::nullopt;
    return cooked;
}

void QVPfMachineGrillBase::TryToFlipIngredients(const std::vector<int>& indices) {
    for (int index : indices)
        if (QVPfCookableObjectBase* item = PeekCookingIngredient(index)) item->DO_FlipIngredient();
}

std::optional<QVPfMachineGrillBase::CookingList>
QVPfMachineGrillBase::GetCookingCompleteIngredients(bool sortByCookingStartTime,
                                                    bool noDuplicateIngredientType) const {
    CookingList list;
    for (const auto& [index, flag] : _cookedIndexCache)
        if (QVPfCookableObjectBase* item = PeekCookingIngredient(index)) list.emplace_back(item, index);
    // A stable sort, so items with equal start times keep the order of the cooked set.
    if (sortByCookingStartTime && list.size() > 1)
        std::stable_sort(list.begin(), list.end(), [](const CookingEntry& a, const CookingEntry& b) {
            if (!a.Item || !b.Item) return false;
            return a.Item->CookingStartTime().secondsSince(b.Item->CookingStartTime()) < 0.0;
        });
    // Runs after the sort, so the earliest started item of each type and status survives: A at 30,
    // B at 10 and A at 20 become B at 10 and A at 20. Without sorting, the first in set order is
    // kept.
    if (noDuplicateIngredientType && list.size() >= 2) {
        std::set<std::pair<QVType, QVCookingStatus>> seen;
        CookingList unique;
        for (const CookingEntry& entry : list)
            if (seen.insert({entry.Item->InteractableType(), entry.Item->GetCookingStatus()}).second)
                unique.push_back(entry);
        list = std::move(unique);
    }
    if (list.empty()) return std::nullopt;
    return list;
}

// Reads the space rather than the sets, so items count whatever their cooking status.
std::optional<std::map<int, QVPfCookableObjectBase*>> QVPfMachineGrillBase::GetAllIngredientsInGrill() const {
    if (!_spaces) return std::nullopt;
    std::map<int, QVPfCookableObjectBase*> all;
    for (const auto& [index, item] : _spaces->GetAllOccupyingIngredient())
        if (item) all[index] = item.get();
    if (all.empty()) return std::nullopt;
    return all;
}

std::optional<QVPfMachineGrillBase::CookingList> QVPfMachineGrillBase::_ListOf(const IndexSet& set) const {
    CookingList list;
    for (const auto& [index, flag] : set)
        if (QVPfCookableObjectBase* item = PeekCookingIngredient(index)) list.emplace_back(item, index);
    if (list.empty()) return std::nullopt;
    return list;
}

// Erases from all three sets, since the caller does not know which one holds the index; erasing an
// absent key does nothing.
void QVPfMachineGrillBase::_ForgetIndex(int index) {
    _readyIndexCache.erase(index);
    _cookingIndexCache.erase(index);
    _cookedIndexCache.erase(index);
}

} // namespace game
