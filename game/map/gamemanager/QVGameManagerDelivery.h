#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/datatype/QVInteractableType.h"
#include "game/map/gamemanager/NPCHandleSet.h"
#include "game/map/gamemanager/QVAutomaticDeliveryOrderStatus.h"
#include "game/map/gamemanager/QVGameManagerBase.h"
#include "game/map/npc/NPCServices.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <utility>
#include <vector>

namespace game {

class ArchiveCityDataWrapper;
class IQVPfNPCDeliveryMan;

// The delivery service: once it is open, it books an automatic delivery order at each period while the
// store is open and few wait (the store is paid at once), and sends delivery men for the bags put on the
// delivery pick-up table.
class QVGameManagerDelivery : public QVGameManagerBase, public IQVDeliveryManRegistry {
public:
    using QVType = QVInteractableType::QVType;
    static constexpr QVType _autoOrderMenuServeTable = QVType::MenuServeTable_Delivery;
    static constexpr float _DeliveryManCheckPeriod = 1.0f;

    static void describe(engine::FieldList<QVGameManagerDelivery>& fields) {
        fields.inherit<QVGameManagerBase>()
            .field("_autoOrderInitialDelay", &QVGameManagerDelivery::_autoOrderInitialDelay)
            .field("_autoOrderPeriodRange", &QVGameManagerDelivery::_autoOrderPeriodRange)
            .field("_autoOrderMaxOrderCount", &QVGameManagerDelivery::_autoOrderMaxOrderCount)
            .field("_rootDeliveryMan", &QVGameManagerDelivery::_rootDeliveryMan)
            .field("_maxDeliveryManCount", &QVGameManagerDelivery::_maxDeliveryManCount);
    }

    // Enter the initial delay (or stop), the state time reset, unless already there.
    void AutoDeliveryOrder_Start();
    void AutoDeliveryOrder_Stop();
    _QVAutomaticDeliveryOrderStatus AutoOrderStatus() const { return _autoOrderStatus; }

    // Raised after each automatic order; one handler per owner.
    void AddOnDeliveryOrderReceived(const void* owner, std::function<void()> handler);
    void RemoveOnDeliveryOrderReceived(const void* owner);

    // Called by the delivery men; null is ignored.
    void NotifyDeliveryManPickedUpDeliveryMenu(IQVPfNPCDeliveryMan* deliveryMan) override;
    void RemoveDeliveryMan(IQVPfNPCDeliveryMan* deliveryMan) override;
    int GetDeliveryManCount() const { return _allDeliveryMan.Count(); }
    int GetDeliveryManToPickupCount() const { return _deliveryManToPickupCache.Count(); }
    int GetDeliveryManInComebackCount() const { return _deliveryManInComeback.Count(); }

    // The city's store is opened and the clock within the opening hours; false without city data.
    bool IsStoreOpened() const;

    void PauseSpawn() { _pauseSpawn = true; }
    void ResumeSpawn() { _pauseSpawn = false; }

    void Cleanup() override;

protected:
    void _MyUpadate() override;
    void _OnStopGame() override;

    void _UpdateForAutoOrder(float deltaTime);
    void _UpdateForSpawnDeliveryMan(float deltaTime);
    bool _CanAttemptAutoOrder() const;
    // The order id, or 0 when none was booked.
    std::uint64_t _TryToMakeANewAutomaticDeliveryOrder(ArchiveCityDataWrapper* archiveCity);
    void _TryToSendDeliveryMan();
    IQVPfNPCDeliveryMan* _SpawnDeliveryMan(engine::Transform* spawnPoint, engine::Transform* homePoint);
    void _ChangeStatus(_QVAutomaticDeliveryOrderStatus status);
    float _DrawPeriod() const;
    void _DestroyAllDeliveryMen();

    float _autoOrderInitialDelay = 0.0f;
    glm::vec2 _autoOrderPeriodRange{15.0f, 20.0f};
    int _autoOrderMaxOrderCount = 5;
    engine::Ref<engine::Transform> _rootDeliveryMan;
    int _maxDeliveryManCount = 6;
    std::vector<std::pair<const void*, std::function<void()>>> _onDeliveryOrderReceived;

    _QVAutomaticDeliveryOrderStatus _autoOrderStatus = _QVAutomaticDeliveryOrderStatus::None;
    float _autoOrderElapsed = 0.0f;
    float _autoOrderNextPeriod = 0.0f;
    bool _pauseSpawn = false;
    NPCHandleSet<IQVPfNPCDeliveryMan> _allDeliveryMan;
    NPCHandleSet<IQVPfNPCDeliveryMan> _deliveryManToPickupCache;
    NPCHandleSet<IQVPfNPCDeliveryMan> _deliveryManInComeback;
    float _elapsedForCheckDeliveryMan = 0.0f;
};

} // namespace game
