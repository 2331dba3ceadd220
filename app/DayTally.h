#pragma once

#include "game/datatype/QVInteractableType.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace engine {
class Engine;
}

namespace pizzeria {

// What a run of the store has done so far, as the save and the store show it.
struct DayFigures {
    using QVType = game::QVInteractableType::QVType;

    // Checkouts: walk-in payments and drive-thru orders, as the daily report counts them.
    std::int64_t checkouts = 0;
    // Orders handed over, by pick-up table.
    std::map<QVType, int> served;
    // Trays the bussers picked up, and the table tips that came with them.
    int busserTrays = 0;
    float busserTips = 0.0f;
    // Raw ingredient units that arrived in the machines' prep trays.
    int restockedUnits = 0;
    // The most customers in the store, cars in the city and working staff seen at once.
    int peakCustomers = 0;
    int peakCars = 0;
    int peakStaff = 0;

    int servedAt(QVType table) const;
    int servedTotal() const;
};

// Counts a run's work frame by frame, from a frame phase of the engine, so it sees every frame whoever
// runs it (the host's loop or a driver's waits). The counts survive scene loads; they start at zero.
class DayTally {
public:
    using QVType = game::QVInteractableType::QVType;

    explicit DayTally(engine::Engine& engine);
    ~DayTally();
    DayTally(const DayTally&) = delete;
    DayTally& operator=(const DayTally&) = delete;

    const DayFigures& figures() const { return m_figures; }

private:
    void onFrame();
    void countCheckouts();
    void countServed();
    // The slower scans, every few frames.
    void countPeople();
    void countBussers();
    void countRestocks();

    engine::Engine& m_engine;
    int m_handler = -1;
    DayFigures m_figures;
    int m_lastReportCount = 0;
    std::set<std::pair<QVType, std::uint64_t>> m_servedOrders;
    // Creation ids of the bussers that held a tray at the last scan.
    std::set<std::uint64_t> m_bussersHolding;
    // The tips of the trash standing on each table's chairs at the last scan.
    std::map<std::pair<std::uint64_t, int>, float> m_tipsOnChairs;
    int m_lastRawUnits = -1;
    std::int64_t m_frames = 0;
};

} // namespace pizzeria
