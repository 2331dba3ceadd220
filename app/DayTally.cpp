#include "app/DayTally.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/npc/staff/QVPfNPCStaffBase.h"
#include "game/map/npc/staff/QVPfNPCStaffBusser.h"

#include <algorithm>
#include <vector>

namespace pizzeria {

namespace {

// Trays stay in a busser's hands and tips on a table for seconds: a scan every few frames sees them all.
constexpr std::int64_t kScanFrames = 10;

// The staff on the floor, from the staff manager's register (one character per staff type) rather than a
// scan of every object in the scene, which would cost the frame it runs in over a millisecond.
std::vector<game::QVPfNPCStaffBase*> staffOnTheFloor() {
    std::vector<game::QVPfNPCStaffBase*> found;
    game::QVGameManager* manager = game::services::GameManager();
    game::QVGameManagerStaff* staffs = manager ? manager->Staff() : nullptr;
    if (!staffs) return found;
    for (game::DescriptorElement::QVStaffType type : game::DescriptorElement::GetAllStaffTypes()) {
        auto* staff = dynamic_cast<game::QVPfNPCStaffBase*>(staffs->FindStaff(type));
        if (staff && staff->isActiveAndEnabled()) found.push_back(staff);
    }
    return found;
}

} // namespace

int DayFigures::servedAt(QVType table) const {
    const auto found = served.find(table);
    return found == served.end() ? 0 : found->second;
}

int DayFigures::servedTotal() const {
    int total = 0;
    for (const auto& [table, count] : served)
        total += count;
    return total;
}

DayTally::DayTally(engine::Engine& e) : m_engine(e) {
    m_handler = e.addPhaseHandler(engine::FramePhase::LateUpdate, [this] { onFrame(); });
}

DayTally::~DayTally() {
    m_engine.removePhaseHandler(m_handler);
}

void DayTally::onFrame() {
    countCheckouts();
    countServed();
    if (m_frames++ % kScanFrames != 0) return;
    countPeople();
    countBussers();
    countRestocks();
}

// The report counts one customer or car per checkout and starts again at zero on a new day.
void DayTally::countCheckouts() {
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    if (!city) return;
    const game::ArchiveCityDataDailyReport& report = city->DailyReport();
    const int count = report.GetCustomerCount() + report.GetCustomerCarCount();
    if (count > m_lastReportCount) m_figures.checkouts += count - m_lastReportCount;
    m_lastReportCount = count;
}

// An order is served once its table files it as handled.
void DayTally::countServed() {
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    if (!city) return;
    for (const auto& [table, orders] : city->CustomerWaitingMenu().MenuServeTable_GetAllHandledOrderIDs())
        for (const auto& [orderID, type] : orders)
            if (m_servedOrders.insert({table, orderID}).second) ++m_figures.served[table];
}

void DayTally::countPeople() {
    game::QVGameManager* manager = game::services::GameManager();
    if (game::QVGameManagerCustomer* customers = manager ? manager->Customer() : nullptr) {
        m_figures.peakCustomers = std::max(m_figures.peakCustomers, customers->GetCustomerCountInStore());
        m_figures.peakCars = std::max(m_figures.peakCars, customers->GetCustomerCarCount());
    }
    int working = 0;
    for (const game::QVPfNPCStaffBase* staff : staffOnTheFloor())
        if (staff->HiringStatus() == game::QVHiringStatus::HiredPermanantly ||
            staff->HiringStatus() == game::QVHiringStatus::HiredTemporary)
            ++working;
    m_figures.peakStaff = std::max(m_figures.peakStaff, working);
}

// A busser's pick-up takes the tray and files the chair's trash, tip and all, away.
void DayTally::countBussers() {
    std::set<std::uint64_t> holding;
    for (const game::QVPfNPCStaffBase* staff : staffOnTheFloor()) {
        const auto* busser = dynamic_cast<const game::QVPfNPCStaffBusser*>(staff);
        if (busser && busser->CurrentTrayTrash()) holding.insert(busser->gameObject().instanceId());
    }
    for (std::uint64_t id : holding)
        if (!m_bussersHolding.contains(id)) ++m_figures.busserTrays;
    m_bussersHolding = std::move(holding);

    game::ArchiveCityDataWrapper* city = game::services::CityData();
    if (!city) return;
    std::map<std::pair<std::uint64_t, int>, float> tips;
    for (const auto& [tableID, chairs] : city->TrashInTable().GetAllTrashes())
        for (const auto& [chair, trash] : chairs)
            if (trash) tips[{tableID, chair}] = trash->CashTip;
    for (const auto& [chair, tip] : m_tipsOnChairs)
        if (!tips.contains(chair)) m_figures.busserTips += tip;
    m_tipsOnChairs = std::move(tips);
}

void DayTally::countRestocks() {
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    if (!city) return;
    int units = 0;
    for (auto& [id, machine] : city->StockMachine().GetAllMachines(false)) {
        if (!machine) continue;
        if (auto* raw = machine->GetAllIngredients(game::QVInteractableType::QVCookingStatus::Raw))
            for (const auto& [type, count] : *raw)
                units += count;
    }
    if (m_lastRawUnits >= 0 && units > m_lastRawUnits) m_figures.restockedUnits += units - m_lastRawUnits;
    m_lastRawUnits = units;
}

} // namespace pizzeria
