/*
 * Each frame the elapsed time goes to three spawn routines, which wait out a drawn interval, test
 * a cap, take a type from a bag and a character from the object pool, then file it in the set of
 * its kind. Restoring a saved game uses the same two spawn helpers with given identities instead
 * of drawn ones. The citizen, customer and car sets decide what is destroyed at stop or day end,
 * while the in-store, waiting and drive-thru sets only record what the characters report. City,
 * store options and city data are looked up on use, and a spawn step that lacks one does nothing.
 */
#include "game/map/gamemanager/QVGameManagerCustomer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/path/BezierPathComponent.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/datatype/QVTransformValue.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/UtilShuffler.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// Null until the static tables exist, so callers test the result before reading a cap or a range.
const QVStaticDataStoreOption* StoreOption() {
    QVStaticData* tables = QVStaticData::Instance();
    return tables ? tables->StoreOption.get() : nullptr;
}

// The manager hands out the city by its interface; the cast gives null both for no city and for
// one of another class, so one test covers both cases.
QVPfCity* CurrentCity() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? dynamic_cast<QVPfCity*>(manager->City()) : nullptr;
}

QVPfStore* CurrentStore() {
    QVPfCity* city = CurrentCity();
    return city ? city->GetStore() : nullptr;
}

float Draw(const QVFloatRange& range) {
    return RandomGenerator::Instance().GetRange(range.Min, range.Max);
}

// Moves from the car interface to the customer interface of the same object. A null car gives null
// too, so _SpawnCar can check the pool result and the cast together.
IQVPfNPCCustomer* AsCustomer(IQVPfNPCCustomerCar* car) {
    return dynamic_cast<IQVPfNPCCustomer*>(car);
}

} // namespace

// ---- per frame ---------------------------------------------------------------------------------------

void QVGameManagerCustomer::_MyUpadate() {
    // The base calls this on every frame, so the started flag has to be tested here. While paused
    // or closed, the citizen and customer timers and the car check stand still, but the car
    // interval is measured in engine time and runs on.
    if (!IsGameStarted() || _pauseSpawn) return;
    QVGameManager* manager = QVGameManager::Instance();
    QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    if (clock && clock->IsTimeStoreClosed()) return;
    const float deltaTime = engine().time().deltaTime;
    _UpdateForSpawnCitizen(deltaTime);
    _UpdateForSpawnCustomer(deltaTime);
    _UpdateForSpawnCar(deltaTime);
}

void QVGameManagerCustomer::_UpdateForSpawnCitizen(float deltaTime) {
    QVPfCity* city = CurrentCity();
    IQVNPCSpawnPoints* spawnPoints = city ? city->CustomerSpawnPoints() : nullptr;
    const QVStaticDataStoreOption* option = StoreOption();
    if (!spawnPoints || !option) return;
    _elapsedForSpawnCitizen += deltaTime;
    if (_elapsedForSpawnCitizen < _citizenNextSpawningInterval) return;
    // The timer restarts and a new interval is drawn before the cap is tested. At the cap the turn
    // is therefore lost and the next try comes a whole interval later, not on the next frame.
    _elapsedForSpawnCitizen = 0.0f;
    _citizenNextSpawningInterval = _NextCitizenInterval();
    if (_npcCitizens.Count() >= option->MaximumCitizenInCity) return;
    const auto [spawnPoint, exitPoint] = spawnPoints->GetRandomSpawnPoint();
    // The type None and the id 0 ask _SpawnCustomer to choose both itself.
    if (spawnPoint && exitPoint) _SpawnCustomer(spawnPoint, exitPoint, false, QVCustomerType::None, 0);
}

// Whether a customer walks in is its tree's decision: the opening hours are not tested here.
void QVGameManagerCustomer::_UpdateForSpawnCustomer(float deltaTime) {
    QVPfCity* city = CurrentCity();
    IQVNPCSpawnPoints* spawnPoints = city ? city->CustomerSpawnPoints() : nullptr;
    const QVStaticDataStoreOption* option = StoreOption();
    if (!spawnPoints || !option) return;
    _elapsedForSpawnCustomer += deltaTime;
    if (_elapsedForSpawnCustomer < _customerNextSpawningInterval) return;
    _elapsedForSpawnCustomer = 0.0f;
    _customerNextSpawningInterval = NextCustomerSpawnIntervalForCurrentStoreLevel();
    // Citizens are counted in their own set and do not use up this cap. Restored customers do,
    // since _SpawnCustomer files them in the same set.
    if (_npcCustomers.Count() >= option->MaximumCustomerToVisitStore) return;
    const auto [spawnPoint, exitPoint] = spawnPoints->GetRandomSpawnPoint();
    if (spawnPoint && exitPoint) _SpawnCustomer(spawnPoint, exitPoint, true, QVCustomerType::None, 0);
}

// Works in two stages: about once a second it checks whether a car is due, and a car is due when
// the drawn interval has passed since the last one was placed. With an interval of 4.5 seconds and
// checks at whole seconds, the car comes at the fifth.
void QVGameManagerCustomer::_UpdateForSpawnCar(float deltaTime) {
    QVPfStore* store = CurrentStore();
    engine::BezierPathComponent* path = store ? store->DriveThruDrivingPath() : nullptr;
    const QVStaticDataStoreOption* option = StoreOption();
    if (!path || !option) return;
    if (!store->StoreService_IsOpened(DescriptorElement::QVStoreServiceType::DriveThru)) return;
    const auto* sign = dynamic_cast<const QVPfSignBoardOpen*>(store->OpenSign());
    // A missing sign counts as closed. Returning before the timer is advanced means the check
    // period only fills while the drive-thru is open.
    if (!sign || !sign->GetOpened()) return;

    _elapsedForCheckCar += deltaTime;
    if (_elapsedForCheckCar < _CarCheckPeriod) return;
    // At the cap the check timer stays where it is, so the cap is tested again on every frame.
    if (_allCars.Count() >= option->MaximumCustomerCarInCity) return;
    _elapsedForCheckCar = 0.0f;
    // Only a placed car moves this start time on. When _SpawnCar refuses, the interval still
    // counts as passed and the next check, a second later, tries again.
    if (_GameTime() - _lastCarSpawnedTime < _carNextSpawningInterval) return;
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!cityData) return;
    // Drawn before the spawn: the id is used up even when no car is placed.
    const std::uint64_t customerID = cityData->ID().GetNextCustomerID();
    if (!_SpawnCar(customerID, path, store->DrivingDistanceToOrderStation(),
                   store->DrivingDistanceToCounter(), false))
        return;
    _lastCarSpawnedTime = _GameTime();
    _carNextSpawningInterval = _NextCarInterval();
}

// A negative initial delay in the options means that the first interval is drawn like the later
// ones; zero or more is used as it stands. The car interval counts from the time stored here, so
// its delay starts with the game.
void QVGameManagerCustomer::_OnStartGame() {
    _lastCarSpawnedTime = _GameTime();
    const QVStaticDataStoreOption* option = StoreOption();
    if (!option) {
        _citizenNextSpawningInterval = _DefaultInterval;
        _customerNextSpawningInterval = _DefaultInterval;
        _carNextSpawningInterval = _DefaultInterval;
        return;
    }
    _citizenNextSpawningInterval =
        option->CitizenSpawnInitialDelay < 0.0f ? _NextCitizenInterval() : option->CitizenSpawnInitialDelay;
    _customerNextSpawningInterval = option->CustomerSpawnInitialDelay < 0.0f
                                        ? NextCustomerSpawnIntervalForCurrentStoreLevel()
                                        : option->CustomerSpawnInitialDelay;
    _carNextSpawningInterval = option->CustomerCarSpawnInitialDelay < 0.0f
                                   ? _NextCarInterval()
                                   : option->CustomerCarSpawnInitialDelay;
}

// ---- intervals and tips ------------------------------------------------------------------------------

float QVGameManagerCustomer::_NextCitizenInterval() const {
    const QVStaticDataStoreOption* option = StoreOption();
    return Draw(option ? option->CitizenSpawningPeriodRange : QVFloatRange{3.0f, 5.0f});
}

// Without store options the draw falls back to 3 to 5 seconds, so the car timer still gets a
// usable interval.
float QVGameManagerCustomer::_NextCarInterval() const {
    const QVStaticDataStoreOption* option = StoreOption();
    return Draw(option ? option->CustomerCarSpawningPeriodRange : QVFloatRange{3.0f, 5.0f});
}

float QVGameManagerCustomer::NextCustomerSpawnInterval(int storeLevel) const {
    const QVStaticDataStoreOption* option = StoreOption();
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!option || !cityData) return _NoInterval;
    float interval = Draw(option->CustomerSpawningPeriodRange);
    // Levels above the option's maximum bring no further gain, and level 1 brings none at all.
    // With a draw of 10 seconds and 0.5 per level, level 4 gives 10 - 0.5 * 3 = 8.5 seconds.
    const int level = std::min(storeLevel, static_cast<int>(option->CustomerFasterSpawnMaxLevel));
    if (level >= 2) interval -= option->CustomerFasterSpawnPeriodPerLevel * static_cast<float>(level - 1);
    if (cityData->GlobalData().PRStaff_IsWorking(option->PRStaff_WorkingDuration))
        interval *= option->PRStaff_CustomerSpawnRatio;
    // The floor comes last, after both the level reduction and the staff ratio, so neither can
    // push the interval below the configured minimum, even when the reduction is larger than the
    // draw.
    return std::max(interval, option->CustomerMinimumSpawningPeriod);
}

float QVGameManagerCustomer::NextCustomerSpawnIntervalForCurrentStoreLevel() const {
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!cityData) return _NoInterval;
    return NextCustomerSpawnInterval(cityData->GlobalData().StoreLevel_GetCurrentLevel());
}

float QVGameManagerCustomer::GetTipOnCashierDeak(float totalPrice) const {
    return AfxNumberBalancing::GetTipOnCashierDeak(totalPrice);
}

float QVGameManagerCustomer::GetTipOnTable(float totalPrice) const {
    return AfxNumberBalancing::GetTipOnTable(totalPrice);
}

// False as well when the options, the manager or its clock are missing.
bool QVGameManagerCustomer::CanSpawnCustomer() const {
    const QVStaticDataStoreOption* option = StoreOption();
    QVGameManager* manager = QVGameManager::Instance();
    QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    return option && clock && option->IsTimeInStoreOpeningTime(clock->GetCurrentSeconds());
}

// Counts only customers who have reported entering, not those still on their way, and compares
// with the limit from the city data rather than the spawn cap in the store options.
bool QVGameManagerCustomer::IsStoreFull() const {
    ArchiveCityDataWrapper* cityData = services::CityData();
    return cityData &&
           _customerInStoreCache.Count() >= cityData->GlobalData().GetMaximumCustomerToVisitStore();
}

float QVGameManagerCustomer::_GameTime() const {
    return static_cast<float>(engine().time().time);
}

// ---- type bags ---------------------------------------------------------------------------------------

// An empty bag is refilled with every type in ascending order and lightly shuffled; the first is dealt.
QVGameManagerCustomer::QVCustomerType
QVGameManagerCustomer::_NextTypeFrom(std::vector<QVCustomerType>& bag,
                                     const std::vector<QVCustomerType>& allTypes) {
    // Each kind of character has its own bag, so dealing a citizen does not change which customer
    // comes next. A refill happens only once the bag is used up, which spreads the types evenly:
    // with three types listed, three deals from a fresh bag give each of them once.
    if (bag.empty()) {
        bag = allTypes;
        if (bag.size() > 1) UtilShuffler::ShuffleList(bag, _BagShuffleCount);
    }
    // Still empty after the refill means that there are no types to deal; this also protects the
    // front and erase calls below, which need an element.
    if (bag.empty()) return QVCustomerType::None;
    const QVCustomerType type = bag.front();
    bag.erase(bag.begin());
    return type;
}

// ---- spawning ----------------------------------------------------------------------------------------

IQVPfNPCCustomer* QVGameManagerCustomer::_SpawnCustomer(engine::Transform* spawnPoint,
                                                        engine::Transform* exitPoint, bool canVisitStore,
                                                        QVCustomerType forceType, std::uint64_t forceID) {
    // The caller has to check the exit point, as only the spawn point is tested here. The flag for
    // visiting the store picks both the bag the type comes from and the set the character is filed
    // in.
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!cityData || !spawnPoint) return nullptr;
    QVCustomerType type = forceType;
    if (type == QVCustomerType::None) type = canVisitStore ? _NextCustomerType() : _NextCitizenType();
    if (type == QVCustomerType::None) return nullptr;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    IQVPfNPCCustomer* customer =
        pool ? pool->PopupCustomer<IQVPfNPCCustomer>(type, _rootCustomer.get()) : nullptr;
    if (!customer) return nullptr;

    const glm::vec3 position = spawnPoint->position();
    customer->SetPosition(position);
    // The look-at target is a point in the world, so the forward direction is added to the
    // position.
    customer->SetLookAt(position + spawnPoint->forward());
    // A new id is drawn only after the pool has delivered, so a failed spawn uses up none. A
    // restored customer keeps its saved id.
    const std::uint64_t id = forceID != 0 ? forceID : cityData->ID().GetNextCustomerID();
    customer->SetID(id);
    if (auto* component = dynamic_cast<engine::Component*>(customer))
        component->gameObject().setName("QVPfNPCCustomer-" + std::to_string(id));
    if (QVGameManager* manager = QVGameManager::Instance())
        customer->SetAgentAvoidancePriority(manager->GetNextAvoidancePriority_Customer());
    customer->StartMoving(spawnPoint, exitPoint, canVisitStore);
    (canVisitStore ? _npcCustomers : _npcCitizens).Add(customer);
    return customer;
}

IQVPfNPCCustomerCar* QVGameManagerCustomer::_SpawnCar(std::uint64_t nextCustomerID,
                                                      engine::BezierPathComponent* path,
                                                      float distanceToOrderStation, float distanceToCounter,
                                                      bool forceSpawn) {
    if (!path) return nullptr;
    IQVPfNPCCustomerCar* lastCar = _LastCar();
    // Tested before a type is dealt, so a blocked attempt takes nothing from the bag. A last car
    // at 3.0 still blocks and one at 3.1 does not; restored cars skip the test because they are
    // moved along the path afterwards.
    if (!forceSpawn && lastCar && lastCar->CurrentMovedDistance() <= _CarStartClearance) return nullptr;
    const QVCustomerType type = _NextCustomerCarType();
    if (type == QVCustomerType::None) return nullptr;
    Managers* holder = Managers::Instance();
    ObjectPoolManager* pool = holder ? holder->ObjectPool() : nullptr;
    IQVPfNPCCustomerCar* car =
        pool ? pool->PopupCustomer<IQVPfNPCCustomerCar>(type, _rootCar.get()) : nullptr;
    IQVPfNPCCustomer* customer = AsCustomer(car);
    if (!customer) return nullptr;

    customer->SetID(nextCustomerID);
    const glm::vec3 start = path->pointAtDistance(0.0f);
    customer->SetPosition(start);
    customer->SetLookAt(start + path->directionAtDistance(0.0f));
    // The new car is given the car before it, so this has to run before _SetLastCar below; the
    // other way round, the link to the earlier car would be lost.
    car->SetDrivingPath(path, lastCar, distanceToOrderStation, distanceToCounter);
    // No spawn or exit point is passed, since the car has been given its driving path instead.
    customer->StartMoving(nullptr, nullptr, true);
    _allCars.Add(car);
    _SetLastCar(car);
    return car;
}

// The pointer and the handle must change together: _LastCar returns the pointer only while the
// handle is still set, which keeps a destroyed car from being used.
void QVGameManagerCustomer::_SetLastCar(IQVPfNPCCustomerCar* car) {
    _lastCarRef = car;
    _lastCarHandle = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(car));
}

// ---- restore -----------------------------------------------------------------------------------------

IQVPfNPCCustomer* QVGameManagerCustomer::SpawnCustomerWaitingMenu(const WaitingData* waitingData,
                                                                  const QVTransformValue& transformValue) {
    // An order id of 0 marks a record without an order, so nothing is recreated.
    if (!waitingData || waitingData->OrderID == 0) return nullptr;
    QVPfCity* city = CurrentCity();
    IQVNPCSpawnPoints* spawnPoints = city ? city->CustomerSpawnPoints() : nullptr;
    if (!spawnPoints) return nullptr;
    const auto [spawnPoint, exitPoint] = spawnPoints->GetRandomSpawnPoint();
    if (!spawnPoint || !exitPoint) return nullptr;
    // The random points are needed to start the customer and give it an exit; its place is
    // overwritten below. A saved type of None or id of 0 would be replaced by a drawn one. The
    // customer cap is not tested, so that a saved order does not lose its customer.
    IQVPfNPCCustomer* customer =
        _SpawnCustomer(spawnPoint, exitPoint, true, waitingData->CustomerType, waitingData->CustomerID);
    if (!customer) return nullptr;
    customer->RestoreWaitingOrder(waitingData->OrderID, waitingData->OrderedMenu, waitingData->TipOnCounter,
                                  waitingData->TipOnTable);
    // _SpawnCustomer has already placed the customer at the spawn point and started it moving, so
    // the saved place and the waiting status have to be set after that call.
    customer->SetPosition(transformValue.OriginalPosition);
    customer->SetRotation(transformValue.OriginalRotation);
    customer->SetCurrentStatus(QVCustomerStatus::WaitingMenu);
    // Waiting at the pick-up spots, not counted inside the store.
    _customerWaitingMenuCache.Add(customer);
    return customer;
}

IQVPfNPCCustomerCar* QVGameManagerCustomer::SpawnCustomerCarWaitingMenu(std::uint64_t orderID,
                                                                        const WaitingData* waitingData) {
    if (orderID == 0 || !QVGameManager::Instance() || !waitingData) return nullptr;
    QVPfStore* store = CurrentStore();
    if (!store) return nullptr;
    // Forced, because several cars may be restored in a row while the one before is still near the
    // start. Each is linked to the car spawned before it, so the order of the calls sets the order
    // of the queue.
    IQVPfNPCCustomerCar* car =
        _SpawnCar(waitingData->CustomerID, store->DriveThruDrivingPath(),
                  store->DrivingDistanceToOrderStation(), store->DrivingDistanceToCounter(), true);
    if (!car) return nullptr;
    // A restored car counts as a spawn, so the next regular car waits a full interval after it.
    _lastCarSpawnedTime = _GameTime();
    _carNextSpawningInterval = _NextCarInterval();
    // The cast needs no test here, as _SpawnCar returns a car only when the same cast has
    // succeeded.
    AsCustomer(car)->RestoreWaitingOrder(orderID, waitingData->OrderedMenu, waitingData->TipOnCounter,
                                         waitingData->TipOnTable);
    car->RestoreCarToWaitingMenu(waitingData->CustomerCarMovedDistance);
    return car;
}

// ---- reports from the characters ---------------------------------------------------------------------

void QVGameManagerCustomer::RemoveCustomer(IQVPfNPCCustomer* customer) {
    if (!customer) return;
    _npcCustomers.Remove(customer);
    _npcCitizens.Remove(customer);
    customer->DestroySelf(0.0f, 0.0f);
}

void QVGameManagerCustomer::RemoveCustomerCar(IQVPfNPCCustomerCar* car) {
    if (!car) return;
    // Without this the next car could be held back by, or linked to, a car that is being removed.
    if (_lastCarRef == car) _SetLastCar(nullptr);
    _allCars.Remove(car);
    if (IQVPfNPCCustomer* customer = AsCustomer(car)) customer->DestroySelf(0.0f, 0.0f);
}

void QVGameManagerCustomer::NotifyCustomerEnterStore(IQVPfNPCCustomer* customer) {
    _customerInStoreCache.Add(customer);
}

void QVGameManagerCustomer::NotifyCustomerLeaveStore(IQVPfNPCCustomer* customer) {
    if (customer) _customerInStoreCache.Remove(customer);
}

void QVGameManagerCustomer::RegisterCustomerWaitingForMenu(IQVPfNPCCustomer* customer) {
    _customerWaitingMenuCache.Add(customer);
}

void QVGameManagerCustomer::UnregisterCustomerFromWaitingFormenu(IQVPfNPCCustomer* customer) {
    if (customer) _customerWaitingMenuCache.Remove(customer);
}

void QVGameManagerCustomer::NotifyCustomerCarEnterDriveThru(IQVPfNPCCustomerCar* car) {
    _customerInDriveThruDeskCache.Add(car);
}

void QVGameManagerCustomer::NotifyCustomerCarLeaveDriveThru(IQVPfNPCCustomerCar* car) {
    if (car) _customerInDriveThruDeskCache.Remove(car);
}

// ---- stop and day end --------------------------------------------------------------------------------

void QVGameManagerCustomer::_DestroyAllCharacters() {
    // Only the three sets filled at spawning are walked. The in-store and waiting sets refer to
    // the same characters, so they are just cleared; walking them too would destroy a customer
    // twice.
    for (IQVPfNPCCustomer* customer : _npcCustomers.Members())
        customer->DestroySelf(0.0f, 0.0f);
    for (IQVPfNPCCustomer* citizen : _npcCitizens.Members())
        citizen->DestroySelf(0.0f, 0.0f);
    for (IQVPfNPCCustomerCar* car : _allCars.Members())
        if (IQVPfNPCCustomer* customer = AsCustomer(car)) customer->DestroySelf(0.0f, 0.0f);
    _npcCustomers.Clear();
    _customerInStoreCache.Clear();
    _customerWaitingMenuCache.Clear();
    _npcCitizens.Clear();
    _allCars.Clear();
}

// The drive-thru desk set and the last-car link stay until the day-end cleanup.
void QVGameManagerCustomer::_OnStopGame() {
    _DestroyAllCharacters();
}

// After a stop the sets are already empty and the first call finds nothing to destroy, so running
// both is harmless. The timers, the type bags and the pause flag keep their values into the next
// day.
void QVGameManagerCustomer::Cleanup() {
    _DestroyAllCharacters();
    _SetLastCar(nullptr);
    _customerInDriveThruDeskCache.Clear();
}

} // namespace game
