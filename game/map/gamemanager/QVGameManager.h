#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/archive/IStoreSimulation.h"
#include "game/datatype/QVInteractableType.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class IQVPfCity;
class QVGameManagerBase;
class QVGameManagerCustomer;
class QVGameManagerDayAndNight;
class QVGameManagerDelivery;
class QVGameManagerLightMap;
class QVGameManagerNPC;
class QVGameManagerOrder;
class QVGameManagerStaff;
class QVGameManagerStock;

// The play scene's manager singleton. It owns the eight sub-managers on its own object and starts, stops
// and cleans them up in one order (light map, day and night, order, stock, customer, staff, delivery,
// NPC); it keeps the link to the current city and offers the utilities many actors share. It survives the
// day-end reload of the play scene (a copy in the reloaded scene removes itself) and stands, while it is
// the instance, as the running store the save files ask about.
class QVGameManager : public engine::Component, public IStoreSimulation {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    static constexpr int AvoidancePriorityFirst = 50;
    static constexpr int AvoidancePriorityEnd = 100;

    static void describe(engine::FieldList<QVGameManager>&) {}

    // The singleton; when none is set, the first one among the loaded objects becomes it (not marked to
    // survive scene loads). Null when there is none.
    static QVGameManager* Instance();
    static bool HasInstance();

    void awake() override;
    void onDestroy() override;

    QVGameManagerLightMap* LightMapManager() const { return _lightMapManager.get(); }
    QVGameManagerDayAndNight* DayAndNight() const { return _dayAndNight.get(); }
    QVGameManagerOrder* Order() const { return _order.get(); }
    QVGameManagerStock* Stock() const { return _stock.get(); }
    QVGameManagerCustomer* Customer() const { return _customer.get(); }
    QVGameManagerStaff* Staff() const { return _staff.get(); }
    QVGameManagerDelivery* DeliveryService() const { return _deliveryService.get(); }
    QVGameManagerNPC* NPC() const { return _npc.get(); }

    void StartGame();
    void StopGame() override;
    // The day-end reset of every sub-manager; the started flags stay.
    void Cleanup();

    IQVPfCity* City() const;
    void City_Register(IQVPfCity* city);
    engine::Transform* City_GetStoreRandomInitialEntrancePointForCustomer() const;
    engine::Transform* City_GetStoreRandomMenuWaitPointForCustomer() const;
    engine::Transform* City_GetStoreMenuWaitPointForCustomer(int pointIndex) const;
    int City_GetStoreMenuWaitPointMaxCount() const;

    // Both draw from one counter: 50 to 99, then 50 again.
    int GetNextAvoidancePriority_Customer() { return _NextAvoidancePriority(); }
    int GetNextAvoidancePriority_Staff() { return _NextAvoidancePriority(); }

    // One menu's current price, not rounded; 0 for None or without city data.
    float UtilCalculateTotalPriceOfMenu(QVMenuType recipe) const;
    // The listed menus' prices summed and rounded to money; 0 for an empty list or without city data.
    float UtilCalculateTotalPriceOfMenu(const std::vector<QVMenuType>& menus) const;
    float UtilCalculateTotalPriceOfMenu(const std::vector<QVMenuType>& menus1,
                                        const std::vector<QVMenuType>& menus2) const;
    bool Util_CanCustomerVisitStore() const;

    void ContainerBox_SetHeldByStaff(std::uint64_t boxID) { _containerBoxHeldByStaffCache[boxID] = true; }
    void ContainerBox_SetUnheldByStaff(std::uint64_t boxID) { _containerBoxHeldByStaffCache.erase(boxID); }
    bool ContainerBox_IsHeldByStaff(std::uint64_t boxID) const {
        return _containerBoxHeldByStaffCache.count(boxID) > 0;
    }

    const std::vector<QVGameManagerBase*>& Sequences() const { return _sequences; }

    // The running store, as the save files ask about it.
    int GetCurrentDay() const override;
    float GetCurrentSeconds() const override;
    float ElapsedSecondsForWorkingHour(int fromDay, float fromSecond) const override;
    bool IsTimePassed(int day, float startSecond, float duration) const override;
    bool IsTimeStoreClosed() const override;

private:
    void _BecomeInstance();
    void _Initialize();
    int _NextAvoidancePriority();

    engine::Ref<QVGameManagerLightMap> _lightMapManager;
    engine::Ref<QVGameManagerDayAndNight> _dayAndNight;
    engine::Ref<QVGameManagerOrder> _order;
    engine::Ref<QVGameManagerStock> _stock;
    engine::Ref<QVGameManagerCustomer> _customer;
    engine::Ref<QVGameManagerStaff> _staff;
    engine::Ref<QVGameManagerDelivery> _deliveryService;
    engine::Ref<QVGameManagerNPC> _npc;
    std::vector<QVGameManagerBase*> _sequences;
    engine::Ref<engine::Component> _city;
    std::map<std::uint64_t, bool> _containerBoxHeldByStaffCache;
    int _nextAvoidancePriority = AvoidancePriorityFirst;
};

} // namespace game
