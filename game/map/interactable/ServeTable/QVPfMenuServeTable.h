/*
 * Holds orders on trays and splits those trays between two caches: a list of the free ones and a
 * map from order id to the filled one. Putting an order on a tray takes its id, type and menus,
 * and the later peek and popup calls are given the same id to find it again. For-here and to-go
 * orders are counted apart, and wait points are occupied and released per game object. The table's
 * Refresh does nothing here, so a derived table with something to redraw overrides it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/datatype/DescriptorElement.h"
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"
#include "game/map/store/StoreFixtureServices.h"

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class QVPfMenuServeCustomerTrayOrBag;
class QVPfMenuServeTableTray;
class QVTaskMyGameMain;

// A pick-up table: paid orders wait on its trays under their order ids until the customer, car or delivery
// man takes them. It does not touch the save; the serving code records what it put on a tray.
class QVPfMenuServeTable : public QVPfStaffOccupyFacilityBase, public IQVPfMenuServeTable {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVCustomerOrderType = DescriptorElement::QVCustomerOrderType;

    static void describe(engine::FieldList<QVPfMenuServeTable>& fields);

    void Cleanup() override;
    // An empty list for either role means that the table offers no interaction of its own,
    // whatever object is passed.
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    // IQVPfMenuServeTable
    QVType MenuServeTableType() const override { return InteractableType(); }
    // Callers can refresh a table through the interface without knowing its type;
    // QVPfMenuServeTableDelivery is one that does real work here.
    void Refresh() override {}

    bool Tray_IsFull();
    QVPfMenuServeTableTray* Tray_TryToPutMenuOnTray(std::uint64_t orderID, QVCustomerOrderType orderType,
                                                    const std::map<QVMenuType, int>& menus, bool withEffect);
    QVPfMenuServeCustomerTrayOrBag* Tray_PopupTray(std::uint64_t orderID, engine::Transform* newParent,
                                                   bool withEffect);
    QVPfMenuServeCustomerTrayOrBag* Tray_PeekTray(std::uint64_t orderID) const;
    QVPfMenuServeTableTray* Tray_PeekTrayFor(std::uint64_t orderID) const;
    int GetOrderCount_ForHere() const { return _orderCountForHere; }
    int GetOrderCount_ToGo() const { return _orderCountToGo; }
    engine::Transform* WaitPoint_PeekRandomPoint();
    engine::Transform* WaitPoint_OccupyPoint(engine::GameObject* object);
    void WaitPoint_Unoccupy(engine::GameObject* object);
    bool CanRepack() const { return false; }

    void SetParentTask(QVTaskMyGameMain* task);
    QVTaskMyGameMain* ParentTask() const;
    // Read straight from the free cache, so the number is right only while every change of a
    // tray's state also updates that cache.
    std::size_t FreeTrayCount() const { return _trayEmptyCache.size(); }

protected:
    void _MyAwake() override;
    void _VerifyAwake() override;
    void _OnOccupyingByPlayer(IQVPfCharacterPlayer* player) override;
    void _OnUnoccupyingByPlayer(IQVPfCharacterPlayer* player) override;

private:
    QVPfMenuServeTableTray* _HandOutForHereTray(QVPfMenuServeTableTray& filed, engine::Transform* parent,
                                                bool withEffect);
    bool _IsFree(const QVPfMenuServeTableTray* tray) const;
    void _SetFree(QVPfMenuServeTableTray* tray, bool free);

    std::vector<engine::Ref<QVPfMenuServeTableTray>> _trays;
    engine::Ref<QVTaskMyGameMain> _parentTask;
    // The free trays, in the order they were freed; the search walks `_trays` in array order.
    std::vector<engine::Ref<QVPfMenuServeTableTray>> _trayEmptyCache;
    // Keyed by order id, so one id can stand for one filled tray at a time.
    std::map<std::uint64_t, engine::Ref<QVPfMenuServeTableTray>> _trayFilledCache;
    // Kept as plain counters beside the filled cache, so both have to change together whenever a
    // tray is filled or emptied.
    int _orderCountForHere = 0;
    int _orderCountToGo = 0;
};

} // namespace game
