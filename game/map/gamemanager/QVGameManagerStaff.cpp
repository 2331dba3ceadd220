/*
 * Keeps one entry per staff type and drives the characters from creation to removal.
 * `CreateStaffAt` and `AddStaff` fill the map, and lookups go through the entry's handle, so a
 * character whose object is gone reads as absent. A periodic check compares temporary hires with
 * the city's staff record and ends those that are used up. A separate pair of containers tracks
 * which item type each stock clerk is fetching, and box selection reads it.
 */
#include "game/map/gamemanager/QVGameManagerStaff.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/npc/NPCServices.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Casts across from the staff interface to the engine component of the same object, since the
// handle can only follow a component.
engine::Ref<engine::Component> HandleOf(IQVPfNPCStaffBase* staff) {
    return engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(staff));
}

} // namespace

float QVGameManagerStaff::_ActionSpeedOf(QVStaffType type) {
    ArchiveCityDataWrapper* city = services::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    // Speed 1 stands in when the save or the table is not there, so a character can still be set
    // up.
    if (!city || !tables || !tables->StaffInfo) return 1.0f;
    return tables->StaffInfo->GetActionSpeedOf(type, city->Staff().GetStaffLevel(type));
}

IQVPfNPCStaffBase* QVGameManagerStaff::CreateStaffAt(QVStaffType type, engine::Transform* spawnPoint,
                                                     const std::vector<engine::Transform*>* readyPoints) {
    if (!spawnPoint) return nullptr;
    if (DescriptorElement::Staff_NeedReadyPoint(type)) {
        if (!readyPoints) return nullptr;
        // One null among the ready points rejects the whole request before anything is taken from
        // the pool.
        if (std::ranges::find(*readyPoints, nullptr) != readyPoints->end()) return nullptr;
    }
    Managers* holder = Managers::Instance();
    ArchiveCityDataWrapper* city = services::CityData();
    // `FindStaff` sees live characters only, so a leftover entry whose object is gone does not
    // block a new one.
    if (!holder || !QVStaticData::Instance() || !city || FindStaff(type)) return nullptr;
    ObjectPoolManager* pool = holder->ObjectPool();
    IQVPfNPCStaffBase* staff = pool ? pool->PopupStaff<IQVPfNPCStaffBase>(type, _rootStaff.get()) : nullptr;
    if (!staff) return nullptr;

    if (QVGameManager* manager = QVGameManager::Instance())
        staff->SetAgentAvoidancePriority(manager->GetNextAvoidancePriority_Staff());
    staff->SetPosition(spawnPoint->position());
    staff->SetRotation(spawnPoint->rotation());
    staff->SetPointInfo(spawnPoint, readyPoints ? *readyPoints : std::vector<engine::Transform*>{});
    // Someone already hired walks to the ready point; anyone else begins in the ready status at
    // the spawn point.
    staff->SetStaffStatus(city->Staff().IsStaffHired(type) ? QVStaffStatus::Common_MoveToReadyPoint
                                                           : QVStaffStatus::Common_Ready);
    staff->SetActionSpeed(_ActionSpeedOf(type));
    // Assignment replaces a dead entry of this type, which an insert would have kept.
    _allStaffs[type] = _StaffEntry{staff, HandleOf(staff)};
    return staff;
}

IQVPfNPCStaffBase* QVGameManagerStaff::FindStaff(QVStaffType type) const {
    auto it = _allStaffs.find(type);
    return it == _allStaffs.end() ? nullptr : it->second.get();
}

bool QVGameManagerStaff::AddStaff(IQVPfNPCStaffBase* staff) {
    if (!staff || FindStaff(staff->StaffType())) return false;
    // Position, points and speed are left as the caller set them; the character is only filed and
    // started.
    _allStaffs[staff->StaffType()] = _StaffEntry{staff, HandleOf(staff)};
    staff->StartWork();
    return true;
}

void QVGameManagerStaff::RemoveStaff(IQVPfNPCStaffBase* staff) {
    if (!staff) return;
    auto it = _allStaffs.find(staff->StaffType());
    // The type may by now belong to another character, whose entry must stay. The one passed in is
    // destroyed either way.
    if (it != _allStaffs.end() && it->second.staff == staff) _allStaffs.erase(it);
    staff->DestroySelf(0.0f, 0.0f);
}

void QVGameManagerStaff::NotifyStaffUpgraded(QVStaffType type) {
    // With nobody on the floor there is nothing to do, because `CreateStaffAt` reads the current
    // level itself.
    if (IQVPfNPCStaffBase* staff = FindStaff(type)) staff->SetActionSpeed(_ActionSpeedOf(type));
}

bool QVGameManagerStaff::_IsJobSeekerInMap(bool (*isRole)(QVStaffType)) const {
    return std::ranges::any_of(_allStaffs, [isRole](const auto& entry) {
        const IQVPfNPCStaffBase* staff = entry.second.get();
        return staff && isRole(entry.first) && staff->HiringStatus() == QVHiringStatus::JobSeeking;
    });
}

void QVGameManagerStaff::_MyUpadate() {
    if (!IsGameStarted()) return;
    _UpdateForTemporaryStaff(engine().time().deltaTime);
}

void QVGameManagerStaff::_UpdateForTemporaryStaff(float deltaTime) {
    if (!Managers::HasInstance()) return;
    _elapsedFromLastCheck += deltaTime;
    // The timer only decides how soon an expired hire is noticed. The hire's own time is worked
    // out from its saved start day and seconds.
    if (_elapsedFromLastCheck < _TempStaffCheckPeriod) return;
    _elapsedFromLastCheck = 0.0f;
    ArchiveCityDataWrapper* city = services::CityData();
    QVGameManager* manager = QVGameManager::Instance();
    if (!city || !manager) return;
    ArchiveCityDataStaff& record = city->Staff();
    const auto temporary = record.GetAllHiredStaff(false, true);
    if (!temporary) return;
    for (QVStaffType type : *temporary) {
        const float duration = record.GetTemporarilyStaffHiredDuration(type);
        const float elapsed = manager->ElapsedSecondsForWorkingHour(record.GetHiredStartDay(type),
                                                                    record.GetHiredStartSeconds(type));
        // With a duration of 600, an elapsed 599 keeps the hire and 600 ends it. A duration of 0
        // or less ends it at the first check.
        if (duration > 0.0f && elapsed < duration) continue;
        IQVPfNPCStaffBase* staff = FindStaff(type);
        // The record stays while no character is on the floor, so the hire is ended by a later
        // check that finds one.
        if (!staff) continue;
        record.RemoveStaff(type, true);
        staff->SetHiringStatus(QVHiringStatus::HiredTerminated);
    }
}

void QVGameManagerStaff::StockClerkBoxToFill_Register(IQVPfNPCStaffBase* stockClerk, QVType ingredientType) {
    // A clerk counts for one box at a time: until it unregisters, a second registration is
    // ignored, whatever the type.
    if (ingredientType == QVType::None || !stockClerk || _stockClerkHoldingBox.contains(stockClerk)) return;
    _stockClerkBoxToFill[ingredientType].insert(stockClerk);
    _stockClerkHoldingBox.insert(stockClerk);
}

void QVGameManagerStaff::StockClerkBoxToFill_Unregister(IQVPfNPCStaffBase* stockClerk,
                                                        QVType ingredientType) {
    if (ingredientType == QVType::None || !stockClerk || !_stockClerkHoldingBox.contains(stockClerk)) return;
    auto it = _stockClerkBoxToFill.find(ingredientType);
    // The type must be the one registered. Both containers are checked before either changes, so
    // they stay in step.
    if (it == _stockClerkBoxToFill.end() || !it->second.contains(stockClerk)) return;
    it->second.erase(stockClerk);
    // Empty sets are dropped, so a type without a key is one that no clerk is fetching.
    if (it->second.empty()) _stockClerkBoxToFill.erase(it);
    _stockClerkHoldingBox.erase(stockClerk);
}

QVPfContainerBox*
QVGameManagerStaff::StockClerkBoxToFill_GetHighPriority(const std::vector<QVPfContainerBox*>& candidate) {
    if (candidate.empty()) return nullptr;
    std::vector<std::pair<QVPfContainerBox*, int>> pairs;
    for (QVPfContainerBox* box : candidate) {
        if (!box) continue;
        const QVType type = box->GetCurrentContainingItemType();
        if (type == QVType::None) continue;
        auto it = _stockClerkBoxToFill.find(type);
        pairs.emplace_back(box, it == _stockClerkBoxToFill.end() ? 0 : static_cast<int>(it->second.size()));
    }
    if (pairs.empty()) return candidate.front();
    // With clerk counts of 2, 0 and 0 for three boxes the second wins: the stable sort keeps the
    // candidates' order among equals.
    std::ranges::stable_sort(pairs, [](const auto& a, const auto& b) { return a.second < b.second; });
    return pairs.front().first;
}

void QVGameManagerStaff::_ClearStaff(bool onlyTemporarilyStaff) {
    for (auto it = _allStaffs.begin(); it != _allStaffs.end();) {
        IQVPfNPCStaffBase* staff = it->second.get();
        if (onlyTemporarilyStaff && (!staff || staff->HiringStatus() != QVHiringStatus::HiredTemporary)) {
            ++it;
            continue;
        }
        // The entry leaves the map before the character is destroyed, so a lookup made during the
        // destruction no longer finds it.
        it = _allStaffs.erase(it);
        if (staff) staff->DestroySelf(0.0f, 0.0f);
    }
}

void QVGameManagerStaff::Cleanup() {
    // The staff go first, so a clerk that unregisters while being destroyed still finds its entry;
    // the clears then drop the rest.
    _ClearStaff(false);
    _stockClerkBoxToFill.clear();
    _stockClerkHoldingBox.clear();
}

} // namespace game
