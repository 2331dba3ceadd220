#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/archive/ArchiveCityDataCustomerWaitingMenu.h"
#include "game/datatype/DescriptorElement.h"
#include "game/map/gamemanager/NPCHandleSet.h"
#include "game/map/gamemanager/QVGameManagerBase.h"
#include "game/map/npc/NPCServices.h"

#include <cstdint>
#include <vector>

namespace engine {
class BezierPathComponent;
}

namespace game {

class IQVPfNPCCustomer;
class IQVPfNPCCustomerCar;
struct QVTransformValue;

// Populates the city around the store: on their own timers it sends out passers-by (citizens), customers
// who may visit the store and drive-thru cars, each type dealt from a lightly shuffled bag, under the
// store options' caps. It keeps the sets the customers' trees and the cars report into, and recreates the
// customers and cars that were still waiting for their food when the game was saved.
class QVGameManagerCustomer : public QVGameManagerBase,
                              public IQVGameManagerCustomerVisits,
                              public IQVCustomerCarRegistry,
                              public IQVGameManagerCustomerRestore {
public:
    using QVCustomerType = DescriptorElement::QVCustomerType;
    using WaitingData = ArchiveCityDataCustomerWaitingMenu::QVMenuWaitingCustomerData;
    static constexpr float _CarCheckPeriod = 1.0f;
    // A car is not sent while the last one is still within this distance of the path's start.
    static constexpr float _CarStartClearance = 3.0f;
    static constexpr float _NoInterval = 999.0f;
    static constexpr float _DefaultInterval = 3.0f;
    static constexpr int _BagShuffleCount = 5;

    static void describe(engine::FieldList<QVGameManagerCustomer>& fields) {
        fields.inherit<QVGameManagerBase>()
            .field("_rootCustomer", &QVGameManagerCustomer::_rootCustomer)
            .field("_rootCar", &QVGameManagerCustomer::_rootCar);
    }

    // Recreate a customer or car from its saved waiting record during the task's prepare routine.
    IQVPfNPCCustomer* SpawnCustomerWaitingMenu(const WaitingData* waitingData,
                                               const QVTransformValue& transformValue) override;
    IQVPfNPCCustomerCar* SpawnCustomerCarWaitingMenu(std::uint64_t orderID,
                                                     const WaitingData* waitingData) override;

    // Called by the characters themselves; null is ignored.
    void RemoveCustomer(IQVPfNPCCustomer* customer) override;
    void RemoveCustomerCar(IQVPfNPCCustomerCar* car) override;
    void NotifyCustomerEnterStore(IQVPfNPCCustomer* customer) override;
    void NotifyCustomerLeaveStore(IQVPfNPCCustomer* customer) override;
    void RegisterCustomerWaitingForMenu(IQVPfNPCCustomer* customer) override;
    void UnregisterCustomerFromWaitingFormenu(IQVPfNPCCustomer* customer) override;
    void NotifyCustomerCarEnterDriveThru(IQVPfNPCCustomerCar* car) override;
    void NotifyCustomerCarLeaveDriveThru(IQVPfNPCCustomerCar* car) override;

    // The in-store count has reached the city's visitor limit; false without city data.
    bool IsStoreFull() const override;
    int GetCustomerCountToVisitStore() const { return _npcCustomers.Count(); }
    int GetCustomerCarCountInDriveThruDesk() const { return _customerInDriveThruDeskCache.Count(); }
    int GetCitizenCount() const { return _npcCitizens.Count(); }
    int GetCustomerCarCount() const { return _allCars.Count(); }
    int GetCustomerCountInStore() const { return _customerInStoreCache.Count(); }
    int GetCustomerCountWaitingMenu() const { return _customerWaitingMenuCache.Count(); }
    // The store clock is within the opening hours.
    bool CanSpawnCustomer() const;
    // The seconds each timer waits for at present.
    float CitizenNextSpawningInterval() const { return _citizenNextSpawningInterval; }
    float CustomerNextSpawningInterval() const { return _customerNextSpawningInterval; }
    float CarNextSpawningInterval() const { return _carNextSpawningInterval; }

    // The seconds before the next customer at a store level; 999 without static tables or city data.
    float NextCustomerSpawnInterval(int storeLevel) const;
    float NextCustomerSpawnIntervalForCurrentStoreLevel() const;

    float GetTipOnCashierDeak(float totalPrice) const;
    float GetTipOnTable(float totalPrice) const;

    void PauseSpawn() { _pauseSpawn = true; }
    void ResumeSpawn() { _pauseSpawn = false; }

    void Cleanup() override;

protected:
    void _MyUpadate() override;
    void _OnStartGame() override;
    void _OnStopGame() override;

    void _UpdateForSpawnCitizen(float deltaTime);
    void _UpdateForSpawnCustomer(float deltaTime);
    void _UpdateForSpawnCar(float deltaTime);

    IQVPfNPCCustomer* _SpawnCustomer(engine::Transform* spawnPoint, engine::Transform* exitPoint,
                                     bool canVisitStore, QVCustomerType forceType, std::uint64_t forceID);
    IQVPfNPCCustomerCar* _SpawnCar(std::uint64_t nextCustomerID, engine::BezierPathComponent* path,
                                   float distanceToOrderStation, float distanceToCounter, bool forceSpawn);

    QVCustomerType _NextCitizenType() {
        return _NextTypeFrom(_nextCitizens, DescriptorElement::GetAllCustomerTypes());
    }
    QVCustomerType _NextCustomerType() {
        return _NextTypeFrom(_nextCustomers, DescriptorElement::GetAllCustomerTypes());
    }
    QVCustomerType _NextCustomerCarType() {
        return _NextTypeFrom(_nextCustomerCars, DescriptorElement::GetAllCustomerCarTypes());
    }
    static QVCustomerType _NextTypeFrom(std::vector<QVCustomerType>& bag,
                                        const std::vector<QVCustomerType>& allTypes);

    float _NextCitizenInterval() const;
    float _NextCarInterval() const;
    float _GameTime() const;
    void _DestroyAllCharacters();

    engine::Ref<engine::Transform> _rootCustomer;
    engine::Ref<engine::Transform> _rootCar;
    bool _pauseSpawn = false;

    NPCHandleSet<IQVPfNPCCustomer> _npcCitizens;
    NPCHandleSet<IQVPfNPCCustomer> _npcCustomers;
    NPCHandleSet<IQVPfNPCCustomer> _customerInStoreCache;
    NPCHandleSet<IQVPfNPCCustomer> _customerWaitingMenuCache;
    IQVPfNPCCustomerCar* _lastCarRef = nullptr;
    engine::Ref<engine::Component> _lastCarHandle;
    NPCHandleSet<IQVPfNPCCustomerCar> _customerInDriveThruDeskCache;
    float _elapsedForCheckCar = 0.0f;
    NPCHandleSet<IQVPfNPCCustomerCar> _allCars;

    float _elapsedForSpawnCitizen = 0.0f;
    float _citizenNextSpawningInterval = _DefaultInterval;
    float _elapsedForSpawnCustomer = 0.0f;
    float _customerNextSpawningInterval = _DefaultInterval;
    float _lastCarSpawnedTime = 0.0f;
    float _carNextSpawningInterval = _DefaultInterval;

    std::vector<QVCustomerType> _nextCitizens;
    std::vector<QVCustomerType> _nextCustomers;
    std::vector<QVCustomerType> _nextCustomerCars;

private:
    IQVPfNPCCustomerCar* _LastCar() const { return _lastCarHandle ? _lastCarRef : nullptr; }
    void _SetLastCar(IQVPfNPCCustomerCar* car);
};

} // namespace game
