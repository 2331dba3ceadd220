// What the gameplay task brings into the store besides the saved objects: job seekers waiting to be
// hired, the counters' tip boxes and the rewarded-advert characters offered at fixed moments of the day.

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerNPC.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

#include <vector>

namespace game {

namespace {

using QVStaffType = DescriptorElement::QVStaffType;
using QVType = QVInteractableType::QVType;

// Clearance asked for around a spawn point before a job seeker is put there.
constexpr float kJobSeekerSpawnRadius = 0.15f;
// Pause after each job seeker, so two of them are not created back to back.
constexpr float kSpawnRetrySeconds = 0.25f;
// Advert characters are offered only with at least this much time left before closing: 3600
// seconds still passes, 3599 does not.
constexpr float kMinimumSecondsBeforeClosing = 3600.0f;
// A promoter with less work left than this is not brought back.
constexpr float kPromoterMinimumLeftSeconds = 300.0f;

// Gives 0 when the tables or their store options are not there. _TryToLoadPurchasedADStaff then
// stops, because 0 is not above kPromoterMinimumLeftSeconds.
float PromoterWorkingDuration() {
    QVStaticData* tables = QVStaticData::Instance();
    return tables && tables->StoreOption ? tables->StoreOption->PRStaff_WorkingDuration : 0.0f;
}

} // namespace

// ---- offers ------------------------------------------------------------------------------------------

bool QVTaskMyGameMain::_CheckPeriodicCheck(const _QVPeriodicCheckInfo* checker) const {
    // Only reads the checker. The callers write LastInvokeTime and InvokeCount once a character
    // exists, so asking again without creating anything uses up no offer.
    QVGameManager* manager = services::GameManager();
    QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    if (!checker || !clock) return false;
    // Unscaled time is also what the callers store in LastInvokeTime. Both sides of the
    // subtraction below must come from the same clock.
    const auto now = static_cast<float>(engine().time().unscaledTime);
    // All five conditions must hold. With InvokeMaxCount 2, counts 0 and 1 pass and 2 ends the
    // offers. The period is compared strictly, so exactly InvokeMinPeriod seconds after the last
    // offer is still too early.
    return checker->InvokeCount < checker->InvokeMaxCount &&
           clock->GetCurrentDay() >= checker->InvokeMinDay &&
           now - checker->LastInvokeTime > checker->InvokeMinPeriod &&
           clock->RemainedSecondsToClosingTime() >= kMinimumSecondsBeforeClosing &&
           clock->GetCurrentSeconds() >= checker->GetInvokeSecondsInGameWorld();
}

// Tests the map first, then the schedule, then tries to create. The checker changes only after
// success, so a failed attempt can be repeated on the next call without losing one of the allowed
// offers.
void QVTaskMyGameMain::_UpdateForCreativeADPRStaff(float /*deltaTime*/) {
    QVGameManager* manager = services::GameManager();
    QVGameManagerNPC* npc = manager ? manager->NPC() : nullptr;
    if (!npc || npc->HasADStaffInMap(QVStaffType::ADStaff_PRStaff)) return;
    if (!_CheckPeriodicCheck(&_adPRStaffChecker)) return;
    if (!TryToCreateADPRStaff()) return;
    _adPRStaffChecker.LastInvokeTime = static_cast<float>(engine().time().unscaledTime);
    _adPRStaffChecker.InvokeCount += 1;
}

// Same steps as for the promoter but with a checker of its own, so the counts and waiting times of
// the two characters do not affect each other.
void QVTaskMyGameMain::_UpdateForCreativeADInvestor(float /*deltaTime*/) {
    QVGameManager* manager = services::GameManager();
    QVGameManagerNPC* npc = manager ? manager->NPC() : nullptr;
    if (!npc || npc->HasADStaffInMap(QVStaffType::ADStaff_Investor)) return;
    if (!_CheckPeriodicCheck(&_adInvesterChecker)) return;
    if (!TryToCreateADInvestor()) return;
    _adInvesterChecker.LastInvokeTime = static_cast<float>(engine().time().unscaledTime);
    _adInvesterChecker.InvokeCount += 1;
}

// Adds the rules for a new offer on top of _CreateADPRStaff: no promoter may still be working
// under the full duration, and none may stand in the map.
IQVPfNPCADBase* QVTaskMyGameMain::TryToCreateADPRStaff() {
    QVGameManager* manager = services::GameManager();
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!manager || !cityData) return nullptr;
    if (cityData->GlobalData().PRStaff_IsWorking(PromoterWorkingDuration())) return nullptr;
    QVGameManagerNPC* npc = manager->NPC();
    if (npc && npc->HasADStaffInMap(QVStaffType::ADStaff_PRStaff)) return nullptr;
    return _CreateADPRStaff();
}

// Creates without asking whether a promoter is working. _TryToLoadPurchasedADStaff needs that,
// since it restores one exactly while he is working and TryToCreateADPRStaff would refuse.
IQVPfNPCADBase* QVTaskMyGameMain::_CreateADPRStaff() {
    auto* city = dynamic_cast<QVPfCity*>(City());
    QVGameManager* manager = services::GameManager();
    QVGameManagerNPC* npc = manager ? manager->NPC() : nullptr;
    if (!city || !npc || !city->GetADPromoter_SpawnPoints() || !city->GetADPromoter_ReadyPoints())
        return nullptr;
    return npc->CreatePRStaff(city->GetADPromoter_SpawnPoints(), city->GetADPromoter_ReadyPoints());
}

// There is no working-time test here, unlike for the promoter; one investor in the map is the only
// limit besides the spawn and ready points. The created character is reduced to a yes or no for
// the caller.
bool QVTaskMyGameMain::TryToCreateADInvestor() {
    auto* city = dynamic_cast<QVPfCity*>(City());
    QVGameManager* manager = services::GameManager();
    QVGameManagerNPC* npc = manager ? manager->NPC() : nullptr;
    if (!city || !npc || npc->HasADStaffInMap(QVStaffType::ADStaff_Investor)) return false;
    if (!city->GetADInvestor_SpawnPoints() || !city->GetADInvestor_ReadyPoints()) return false;
    return npc->CreateInvestor(city->GetADInvestor_SpawnPoints(), city->GetADInvestor_ReadyPoints()) !=
           nullptr;
}

void QVTaskMyGameMain::_TryToLoadPurchasedADStaff() {
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!QVStaticData::Instance() || !cityData) return;
    const float duration = PromoterWorkingDuration();
    // The test below subtracts the minimum from the duration, so a duration of 300 or less would
    // leave nothing to compare with.
    if (duration <= kPromoterMinimumLeftSeconds) return;
    // A negative start day stops the restore. The working test uses the shortened duration: with
    // 1800 seconds of work it asks about 1500, which leaves out a promoter in his last 300.
    ArchiveCityDataGlobal& global = cityData->GlobalData();
    if (global.PRStaff_GetHiredStartDay() < 0 ||
        !global.PRStaff_IsWorking(duration - kPromoterMinimumLeftSeconds))
        return;
    if (!_CreateADPRStaff()) return;
    // The restored promoter counts as this load's offer.
    _adPRStaffChecker.LastInvokeTime = static_cast<float>(engine().time().unscaledTime);
    // Uses up one of the InvokeMaxCount offers, and with the time stamp above keeps
    // _UpdateForCreativeADPRStaff from offering another one straight away.
    _adPRStaffChecker.InvokeCount += 1;
    NotifyADStaffHired(QVStaffType::ADStaff_PRStaff);
}

// ---- job seekers -------------------------------------------------------------------------------------

std::optional<std::vector<QVStaffType>>
QVTaskMyGameMain::_FindToJobSeekerToLoad(ArchiveCityDataWrapper* archiveCity,
                                         const std::vector<QVStaffType>* candidates) const {
    // Returns the first candidate that passes all tests, so the order of the list decides who
    // comes first. The vector never holds more than one type, and "nobody" is nullopt, not an
    // empty vector.
    QVStaticData* tables = QVStaticData::Instance();
    QVGameManager* manager = services::GameManager();
    QVGameManagerStaff* staffManager = manager ? manager->Staff() : nullptr;
    if (!archiveCity || !candidates || candidates->empty() || !tables || !tables->StaffInfo ||
        !Managers::HasInstance() || !staffManager)
        return std::nullopt;
    const int storeLevel = archiveCity->GlobalData().StoreLevel_GetCurrentLevel();
    for (QVStaffType type : *candidates) {
        if (staffManager->FindStaff(type)) continue;
        // A type unlocked at level 3 qualifies from level 3 on, the level itself included.
        if (tables->StaffInfo->UnlockStoreLevelOf(type) > storeLevel) continue;
        if (archiveCity->Staff().IsStaffHired(type)) continue;
        return std::vector<QVStaffType>{type};
    }
    return std::nullopt;
}

// Chooses the seekers once, then brings them in one after another. Each wait may last over several
// frames, so managers, city and store are looked up again after it instead of being kept.
engine::Routine QVTaskMyGameMain::_CoroutineTryToLoadJobSeekerStaff(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVGameManager* manager = services::GameManager();
    QVGameManagerStaff* staffManager = manager ? manager->Staff() : nullptr;
    if (!cityData || !staffManager ||
        !cityData->ExpansionPack().IsExpansionPackPurchased(
            DescriptorElement::QVOrderAppServiceType::StaffPack))
        co_return;

    std::vector<QVStaffType> seekers;
    // Adds at most one type per call, so the list ends up with no more than one cashier and one
    // stock clerk.
    auto addFound = [&](const std::vector<QVStaffType>& candidates) {
        if (auto found = _FindToJobSeekerToLoad(cityData, &candidates))
            seekers.insert(seekers.end(), found->begin(), found->end());
    };
    // A cashier is sought only while there are fewer cashiers than opened counters: one cashier
    // for two counters passes, two for two does not. A cashier already waiting in the map also
    // stops the search.
    if (cityData->Staff().Cashier_GetCounterCount(true, true) <
            cityData->GlobalData().Counter_GetOpenedCount() &&
        !staffManager->IsJobSeekerCashierInMap())
        addFound(DescriptorElement::GetAllStaffTypeCashier());
    if (!staffManager->IsJobSeekerStockClerkInMap()) addFound(DescriptorElement::GetAllStaffTypeStockClerk());

    for (QVStaffType type : seekers) {
        auto* city = dynamic_cast<QVPfCity*>(City());
        QVPfStore* store = city ? city->GetStore() : nullptr;
        manager = services::GameManager();
        staffManager = manager ? manager->Staff() : nullptr;
        if (!store || !staffManager) co_return;
        engine::Transform* spawnPoint = store->GetStaffSpawnPoint(type);
        // A type without a spawn point is passed over, while a missing store or manager ends the
        // whole routine.
        if (!spawnPoint) continue;
        std::vector<engine::Transform*> readyPoints = store->GetStaffReadyPoints(type);
        // The spawn point may be destroyed during the wait below. The reference is tested
        // afterwards, before the point is used again.
        engine::Ref<engine::Transform> spawnRef(spawnPoint);
        co_await startRoutine(_CoroutineWaitUntilSpawnable(spawnPoint->position(), kJobSeekerSpawnRadius));
        staffManager = services::GameManager() ? services::GameManager()->Staff() : nullptr;
        if (!spawnRef || !staffManager) co_return;
        // The seeker becomes a waiting applicant through these settings. If nothing was created,
        // the loop simply goes on to the next type.
        if (IQVPfNPCStaffBase* seeker = staffManager->CreateStaffAt(type, spawnRef.get(), &readyPoints)) {
            seeker->SetParentTask(this);
            seeker->SetStaffStatus(QVStaffStatus::Common_Ready);
            seeker->SetHiringStatus(QVHiringStatus::JobSeeking);
        }
        co_await engine::WaitForSeconds{kSpawnRetrySeconds};
    }
}

// ---- tip boxes ---------------------------------------------------------------------------------------

void QVTaskMyGameMain::_TryToLoadTipBox() {
    auto* city = dynamic_cast<QVPfCity*>(City());
    QVPfStore* store = city ? city->GetStore() : nullptr;
    QVStaticData* tables = QVStaticData::Instance();
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!store || !tables || !tables->TipBox || !services::GameManager() || !cityData) return;
    const int storeLevel = cityData->GlobalData().StoreLevel_GetCurrentLevel();
    // Pairs each counter object with the type under which the save keeps its opened state and its
    // tip.
    const std::pair<IQVPfCounterBase*, QVType> counters[] = {
        {store->CounterFront1(), QVType::Counter_FrontDesk1},
        {store->CounterFront2(), QVType::Counter_FrontDesk2},
        {store->CounterDriveThru(), QVType::Counter_DriveThru1}};
    for (const auto& [entry, type] : counters) {
        auto* counter = dynamic_cast<QVPfCounterBase*>(entry);
        if (!counter) continue;
        // The limit is looked up by the counter the box is connected to, not by the type in the
        // table above, and is set even for a counter that is still closed.
        counter->TipBox_SetMaxTip(tables->TipBox->MaxTipBoxAmountOf(counter->TipBox_GetConnectedCounter()));
        if (!cityData->GlobalData().Counter_IsOpened(type)) {
            counter->TipBox_Show(false);
            continue;
        }
        // With an unlock level of 3 the box appears at level 3 and stays hidden at 2. The saved
        // tip is read only for a box that is shown.
        const bool unlocked = storeLevel >= tables->TipBox->TipBoxUnlockStoreLevel;
        counter->TipBox_Show(unlocked);
        if (unlocked) counter->TipBox_SetCurrentTip(cityData->TipBox().GetTip(type));
    }
}

} // namespace game
