#include "app/StaffedDay.h"

#include "app/StaffedDayOrderApp.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "game/archive/ArchiveCityDataDailyReport.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/GameState.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/car/QVPfNPCCustomerCar.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/dialog/QVPfUICafeLevelUpgraded.h"
#include "game/ui/dialog/QVPfUIDailyReport.h"
#include "game/ui/dialog/QVPfUIQueryCloseCafe.h"
#include "game/ui/servetable/QVPfUIMenuServeTableApp.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppItem.h"

#include <algorithm>
#include <map>

namespace pizzeria {

namespace {

constexpr const char* kPlayScene = "scene_play";
// After the play scene opens, the task's start routines (camera blend, staff arriving) settle first.
constexpr double kSettleSeconds = 3.0;
constexpr double kStartSeconds = 60.0;
// How often an idle player looks at the list again, and how long a served row takes to leave it.
constexpr int kPollFrames = 30;
constexpr int kRowLeaveFrames = 50;
// How close to the table's working point the player walks before tapping it.
constexpr float kTableReach = 0.6f;
constexpr double kWalkSeconds = 40.0;
// How long the pick-up list takes at most to slide onto the screen.
constexpr double kSlideSeconds = 2.0;
// How many screens opening on the way a walk closes before it gives up.
constexpr int kWalkScreenAttempts = 3;
// The open sign hangs on the front wall: close enough to aim at it from the floor before it.
constexpr float kSignReach = 1.8f;
// The level-up screen counts its figures up before its OK button answers.
constexpr double kLevelUpSeconds = 10.0;
// The close button refuses while anything is pending; it is tapped again this often.
constexpr double kRetrySeconds = 1.0;
// How often the player tries to take the front pick-up table before giving up.
constexpr int kTableAttempts = 5;

float storeClock() {
    game::QVGameManager* manager = game::services::GameManager();
    game::QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    return clock ? clock->GetCurrentSeconds() : 0.0f;
}

bool storeOpened() {
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    return city && city->GlobalData().IsStoreOpened();
}

bool storeClosingTime() {
    game::QVGameManager* manager = game::services::GameManager();
    game::QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    return clock && clock->IsTimeStoreClosed();
}

// The cashiers at the drive-thru and delivery tables look for a finished order every few seconds, the player
// at once: a younger front order served first would take the finished menus an older car or bag waits for,
// again and again. The player leaves them their turn: a front row is served only when the finished menus of
// its kinds cover it and the next order of each of those tables when that one is older (order IDs come from
// one counter, so they tell the age).
bool leavesOlderStaffedOrdersTheirMenus(std::uint64_t orderID,
                                        const game::QVPfUIMenuServeTableAppItem::MenuCounts& menus) {
    using QVType = game::QVInteractableType::QVType;
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    if (!city) return true;
    std::map<game::QVInteractableType::QVMenuType, int> need;
    for (const auto& [menu, count] : menus)
        need[menu] += count;
    for (QVType table : {QVType::MenuServeTable_DriveThru, QVType::MenuServeTable_Delivery}) {
        const auto waiting = city->CustomerWaitingMenu().GetAllCustomerWaitingMenu(table, true);
        if (!waiting || waiting->empty()) continue;
        const auto& next = waiting->front();
        if (next && next->OrderID < orderID)
            for (game::QVInteractableType::QVMenuType menu : next->OrderedMenu)
                if (need.contains(menu)) ++need[menu];
    }
    for (const auto& [menu, count] : need)
        if (city->CompletedMenu_GetCount(menu) < count) return false;
    return true;
}

// Nothing left to serve: no paid order waits anywhere and no customer or car is still in the store.
bool storeEmptied() {
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    if (city && city->CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll() > 0) return false;
    game::QVGameManager* manager = game::services::GameManager();
    const game::QVGameManagerCustomer* customers = manager ? manager->Customer() : nullptr;
    return !customers || (customers->GetCustomerCountToVisitStore() == 0 &&
                          customers->GetCustomerCarCountInDriveThruDesk() == 0);
}

// The opening hours' end, when the staff go home: every order has to be out by then.
float closingSeconds() {
    game::QVStaticData* tables = game::QVStaticData::Instance();
    const auto* option = tables ? tables->StoreOption.get() : nullptr;
    return static_cast<float>(option ? option->ClosingHour : 21) * 3600.0f;
}

// People who will still pay for an order: walking customers in line or at the counter, cars on their way to
// the order station.
int ordersStillToCome(engine::Engine& e) {
    using Status = game::QVCustomerStatus;
    using CarStatus = game::QVPfNPCCustomerCar::_QVCarStatus;
    int count = 0;
    for (const game::QVPfNPCCustomer* customer : e.findObjectsOfType<game::QVPfNPCCustomer>()) {
        if (customer->DidPaymentComplete()) continue;
        if (const auto* car = dynamic_cast<const game::QVPfNPCCustomerCar*>(customer)) {
            const CarStatus status = car->CarStatus();
            if (status == CarStatus::MoveToOrderStation || status == CarStatus::WaitUntilMakeOrder) ++count;
            continue;
        }
        const Status status = customer->CurrentStatus();
        if (status == Status::WaitCounter || status == Status::BuildOrder || status == Status::Checkingout)
            ++count;
    }
    return count;
}

} // namespace

const char* stageName(StaffedDay::Stage stage) {
    switch (stage) {
    case StaffedDay::Stage::Starting:
        return "starting";
    case StaffedDay::Stage::Serving:
        return "serving";
    case StaffedDay::Stage::Closing:
        return "closing";
    case StaffedDay::Stage::Report:
        return "report";
    case StaffedDay::Stage::Closed:
        return "closed";
    case StaffedDay::Stage::Failed:
        return "failed";
    }
    return "?";
}

StaffedDay::StaffedDay(engine::Engine& e, float lastOrdersHour, LastOrders lastOrders)
    : m_engine(e), m_driver(e), m_lastOrdersSeconds(lastOrdersHour * 3600.0f), m_lastOrders(lastOrders) {
}

bool StaffedDay::run(double seconds) {
    m_endTime = m_engine.time().time + seconds;
    m_stage = Stage::Starting;
    if (!waitForPlay(std::min(seconds, kStartSeconds))) return fail("the play scene did not start");
    m_stage = Stage::Serving;
    m_servingFrom = storeClock();
    if (!orderStock()) return fail(m_failure);
    const bool underWay = dayUnderWay();
    if (underWay && m_lastOrders == LastOrders::AtHourOrWhenBehind) resumeTheWatch();
    // A morning after a closed day finds the sign turned to closed: the player turns it to open. Found
    // closed on a day under way, it was this player's last orders before the host quit: it stays closed.
    if (!storeOpened() && underWay) {
        m_lastOrdersCalled = true;
        m_lastOrdersCalledBefore = true;
    } else if (!storeOpened() && !storeClosingTime() && !lastOrdersDue()) {
        if (!turnSign(true)) return fail("the player cannot turn the open sign to open");
        m_openedStore = true;
    }
    while (!(storeClosingTime() && storeEmptied())) {
        if (!timeLeft()) return fail("the day did not reach its closing");
        game::QVPfCharacterPlayer* player = m_driver.player();
        if (!player) return fail("the player is gone");
        if (!closeLevelUp()) return fail("the player cannot close the store level-up screen");
        if (m_lastOrders == LastOrders::AtHourOrWhenBehind && !m_lastOrdersCalled) watchTheKitchen();
        if (!m_lastOrdersCalled && lastOrdersDue() && storeOpened()) {
            if (!turnSign(false)) return fail("the player cannot turn the open sign to closed");
            m_lastOrdersCalled = true;
            m_lastOrdersCalledAt = storeClock();
            m_engine.log().info("staffed day: last orders called at store clock {} min",
                                static_cast<int>(storeClock() / 60.0f));
        }
        if (!player->IsOccupyingMenuServeTable() && !occupyFrontTable())
            return fail("the player cannot reach the front pick-up table");
        if (serveCompleteRows()) continue;
        // The list puts ready orders first only when it is opened: one that lies beyond its rows is
        // brought up by leaving the table and taking it again.
        if (readyOrderBeyondTheRows()) {
            if (!leaveTable()) return fail("the player cannot leave the front pick-up table");
            continue;
        }
        m_driver.runFrames(kPollFrames);
    }
    m_servingUntil = storeClock();
    m_stage = Stage::Closing;
    if (!leaveTable()) return fail("the player cannot leave the front pick-up table");
    if (!closeStore(m_endTime - m_engine.time().time)) return fail("the store could not be closed");
    m_stage = Stage::Report;
    if (!closeReport(m_endTime - m_engine.time().time)) return fail("the daily report could not be closed");
    m_stage = Stage::Closed;
    return true;
}

float StaffedDay::openToCustomersSeconds() const {
    if (!m_servingFrom || m_lastOrdersCalledBefore) return 0.0f;
    const float until = std::min(m_lastOrdersCalledAt.value_or(m_servingUntil.value_or(storeClock())),
                                 m_lastOrdersSeconds);
    return std::max(0.0f, until - *m_servingFrom);
}

bool StaffedDay::orderStock() {
    game::ArchiveManager* archive = game::services::Archive();
    const float money = archive ? archive->Items().GetMoney() : 0.0f;
    m_stockOrdered = StaffedDayStock::boxesToOrder(StaffedDayStock::kindsInStore(), money);
    if (m_stockOrdered.empty()) return true;
    std::string bought;
    for (const StaffedDayStock::Boxes& boxes : m_stockOrdered)
        bought += " " + std::to_string(boxes.count) + " of item " + std::to_string(static_cast<int>(boxes.stock));
    StaffedDayOrderApp phone(m_driver);
    if (!phone.buy(m_stockOrdered)) {
        m_failure = "the player cannot buy the day's stock (boxes:" + bought + "): " + phone.failure();
        m_stockOrdered.clear();
        return false;
    }
    m_engine.log().info("staffed day: bought boxes of stock:{}", bought);
    return true;
}

void StaffedDay::watchTheKitchen() {
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    if (!city) return;
    for (const auto& [table, orders] : city->CustomerWaitingMenu().MenuServeTable_GetAllHandledOrderIDs())
        for (const auto& [orderID, type] : orders)
            m_servedOrders.insert(orderID);
    const auto waiting = city->CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(true);
    const int count = (waiting ? static_cast<int>(waiting->size()) : 0) + ordersStillToCome(m_engine);
    m_pace.look(storeClock(), static_cast<int>(m_servedOrders.size()), count);
    keepTheWatch();
}

bool StaffedDay::dayUnderWay() const {
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    if (!city) return false;
    const game::ArchiveCityDataDailyReport& report = city->DailyReport();
    return report.GetCustomerCount() + report.GetCustomerCarCount() > 0;
}

void StaffedDay::resumeTheWatch() {
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    if (!city) return;
    const auto memory = watchFile().read(city->DayAndNight().GetCurrentDay());
    if (!memory) return;
    m_pace.resume(*memory);
    m_watchKept = memory->served;
}

StaffedDayWatchFile StaffedDay::watchFile() const {
    return StaffedDayWatchFile(m_engine.settings().persistentDataPath);
}

void StaffedDay::keepTheWatch() {
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    const StaffedDayPace::Memory memory = m_pace.memory();
    if (!city || memory.served == m_watchKept) return;
    m_watchKept = memory.served;
    watchFile().write(city->DayAndNight().GetCurrentDay(), memory);
}

bool StaffedDay::lastOrdersDue() const {
    if (storeClock() >= m_lastOrdersSeconds) return true;
    return m_lastOrders == LastOrders::AtHourOrWhenBehind && m_pace.behindFor(closingSeconds());
}

// What holds the store at a stop: the orders each pick-up table still has and the people still in the store.
std::string StaffedDay::storeState() const {
    using QVType = game::QVInteractableType::QVType;
    std::string state = "at store clock " + std::to_string(static_cast<int>(storeClock() / 60.0f)) + " min";
    if (game::ArchiveCityDataWrapper* city = game::services::CityData()) {
        for (const auto& [table, name] : {std::pair{QVType::MenuServeTable_Front, "front"},
                                          std::pair{QVType::MenuServeTable_DriveThru, "drive-thru"},
                                          std::pair{QVType::MenuServeTable_Delivery, "delivery"}}) {
            const auto waiting = city->CustomerWaitingMenu().GetAllCustomerWaitingMenu(table, true);
            state += std::string(", ") + name + " " + std::to_string(waiting ? waiting->size() : 0u);
        }
        state += " orders waiting (" +
                 std::to_string(city->CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll()) + " in all)";
        // What the oldest front order still lacks: the finished menus of its kinds against what it holds.
        const auto front = city->CustomerWaitingMenu().GetAllCustomerWaitingMenu(QVType::MenuServeTable_Front, true);
        if (front && !front->empty() && front->front()) {
            std::map<game::QVInteractableType::QVMenuType, int> menus;
            for (game::QVInteractableType::QVMenuType menu : front->front()->OrderedMenu)
                ++menus[menu];
            state += "; the oldest front order holds";
            for (const auto& [menu, count] : menus)
                state += " " + std::to_string(count) + " of menu " + std::to_string(static_cast<int>(menu)) + " (" +
                         std::to_string(city->CompletedMenu_GetCount(menu)) + " finished)";
        }
    }
    game::QVGameManager* manager = game::services::GameManager();
    if (const game::QVGameManagerCustomer* customers = manager ? manager->Customer() : nullptr)
        state += ", " + std::to_string(customers->GetCustomerCountToVisitStore()) + " customers and " +
                 std::to_string(customers->GetCustomerCarCountInDriveThruDesk()) + " cars in the store";
    if (levelUpShowing()) state += ", the level-up screen showing";
    return state;
}

bool StaffedDay::fail(const std::string& why) {
    m_failure = why + " (" + storeState() + ")";
    m_stage = Stage::Failed;
    return false;
}

bool StaffedDay::timeLeft() const {
    return m_engine.time().time < m_endTime;
}

bool StaffedDay::waitForPlay(double seconds) {
    const bool ready = m_driver.waitUntil(
        [this] {
            if (m_engine.scenes().activeSceneName() != kPlayScene || !m_driver.player()) return false;
            return game::GameState::Current().gameState() == game::GameState::State::Playing;
        },
        seconds);
    if (!ready) return false;
    m_driver.waitUntil([] { return false; }, kSettleSeconds);
    return m_driver.player() != nullptr;
}

game::QVPfStore* StaffedDay::frontStore() const {
    auto* task = m_engine.findFirstObjectOfType<game::QVTaskMyGameMain>();
    auto* city = task ? dynamic_cast<game::QVPfCity*>(task->City()) : nullptr;
    return city ? city->GetStore() : nullptr;
}

game::QVPfMenuServeTable* StaffedDay::frontTable() const {
    game::QVPfStore* store = frontStore();
    return store ? dynamic_cast<game::QVPfMenuServeTable*>(store->MenuServeTableFront()) : nullptr;
}

game::QVPfUIMenuServeTableApp* StaffedDay::serveApp() const {
    auto* app = m_engine.findFirstObjectOfType<game::QVPfUIMenuServeTableApp>();
    return app && app->IsShowing() ? app : nullptr;
}

bool StaffedDay::occupyFrontTable() {
    game::QVPfMenuServeTable* table = frontTable();
    if (!table) return false;
    const engine::Transform* point = table->GetStaffWorkingPoint();
    const glm::vec3 goal = point ? point->position() : table->transform().position();
    // In a full store a tap does not always take the table (seen with 20 customers inside): try again.
    for (int attempt = 0; attempt < kTableAttempts; ++attempt) {
        if (!walkClosingLevelUp(goal, kTableReach)) return false;
        if (m_driver.tapObject(*table) &&
            m_driver.waitUntil([this] { return serveApp() != nullptr; }, 3.0))
            return true;
    }
    return false;
}

// The open sign opens the store in the morning; at last orders the player turns it to closed, so no new
// customer, car or delivery order comes and the staff can finish what was paid before they go home.
bool StaffedDay::turnSign(bool open) {
    game::QVPfStore* store = frontStore();
    auto* sign = store ? dynamic_cast<game::QVPfInteractableObjectBase*>(store->OpenSign()) : nullptr;
    if (!sign || !leaveTable()) return false;
    const glm::vec3 at = sign->transform().position();
    // A level gained by the staff's serving can open its screen while the player aims at the sign, which
    // the aim then misses: the screen is closed and the sign aimed at again.
    for (int attempt = 0; attempt < kWalkScreenAttempts; ++attempt) {
        if (!walkClosingLevelUp({at.x, 0.0f, at.z}, kSignReach)) return false;
        if (m_driver.tapObject(*sign)) return m_driver.waitUntil([open] { return storeOpened() == open; }, 3.0);
        if (!levelUpShowing()) return false;
    }
    return false;
}

engine::GameObject* StaffedDay::serveFaceOf(std::uint64_t orderID) const {
    game::QVPfUIMenuServeTableApp* app = serveApp();
    if (!app) return nullptr;
    for (const auto& info : app->MenuServeItemInfos()) {
        game::QVPfUIMenuServeTableAppItem* row = info.MenuServeItem.get();
        if (!row || row->OrderID() != orderID || !row->ButtonServe()) continue;
        engine::Transform* face = row->ButtonServe()->transform().find("Normal");
        return face ? &face->gameObject() : nullptr;
    }
    return nullptr;
}

bool StaffedDay::serveCompleteRows() {
    game::QVPfUIMenuServeTableApp* app = serveApp();
    if (!app) return false;
    for (const auto& info : app->MenuServeItemInfos()) {
        game::QVPfUIMenuServeTableAppItem* row = info.MenuServeItem.get();
        if (!row || !row->HasAllMenu() || !row->GetVisibleClickable() || !row->ButtonServe()) continue;
        if (!leavesOlderStaffedOrdersTheirMenus(row->OrderID(), row->GetOrderedMenu())) continue;
        // The list slides in when the table is taken and its rows glide into place when one leaves: a
        // player taps a row once it has come to rest on the screen. The wait runs frames, which may rebuild
        // the list, so the row is looked up afresh and the list's old entries are not read again.
        const std::uint64_t orderID = row->OrderID();
        if (!m_driver.waitUntilAtRest([this, orderID] { return serveFaceOf(orderID); }, kSlideSeconds))
            return false;
        engine::GameObject* face = serveFaceOf(orderID);
        if (!face || !m_driver.tapUiWhereItAnswers(*face)) return false;
        ++m_serveTaps;
        // One row at a time: the list moves its rows up once a served one leaves.
        m_driver.runFrames(kRowLeaveFrames);
        return true;
    }
    return false;
}

bool StaffedDay::readyOrderBeyondTheRows() const {
    game::QVPfUIMenuServeTableApp* app = serveApp();
    game::QVPfMenuServeTable* table = frontTable();
    game::ArchiveCityDataWrapper* city = game::services::CityData();
    if (!app || !table || !city) return false;
    for (const auto& info : app->MenuServeItemInfos()) {
        if (info.MenuServeItem) continue;
        const auto* order =
            city->CustomerWaitingMenu().GetCustomerWaitingMenuOf(table->InteractableType(), info.OrderID);
        if (!order || order->OrderedMenu.empty()) continue;
        game::QVPfUIMenuServeTableAppItem::MenuCounts menus;
        for (game::QVInteractableType::QVMenuType menu : order->OrderedMenu)
            ++menus[menu];
        if (city->CompletedMenu_HasAll(&menus) && leavesOlderStaffedOrdersTheirMenus(info.OrderID, menus))
            return true;
    }
    return false;
}

bool StaffedDay::levelUpShowing() const {
    return buttonOf<game::QVPfUICafeLevelUpgraded>("Pivot") != nullptr;
}

// A level gained by serving shows its screen over the whole store; the player reads it and taps OK.
bool StaffedDay::closeLevelUp() {
    if (!levelUpShowing()) return true;
    return m_driver.waitUntil(
        [this] {
            if (!levelUpShowing()) return true;
            engine::GameObject* ok =
                buttonOf<game::QVPfUICafeLevelUpgraded>("Pivot/RootScale/ButtonOK/Normal");
            if (ok) m_driver.tapUiWhereItAnswers(*ok);
            return false;
        },
        kLevelUpSeconds);
}

// The store level-up screen can open on the way and covers the stick, which cuts the walk short: the
// player closes it and walks on. A walk cut short otherwise ends where it stopped (tapping what it went to
// tells); only a screen that cannot be closed fails it.
bool StaffedDay::walkClosingLevelUp(const glm::vec3& goal, float reach) {
    for (int attempt = 0; attempt < kWalkScreenAttempts; ++attempt) {
        if (!closeLevelUp()) return false;
        if (m_driver.walkTo(goal, reach, kWalkSeconds) || !levelUpShowing()) break;
    }
    return closeLevelUp();
}

template <class T> engine::GameObject* StaffedDay::buttonOf(const char* path) const {
    T* screen = m_engine.findFirstObjectOfType<T>();
    engine::Transform* found = screen ? screen->transform().find(path) : nullptr;
    if (!found || !found->gameObject().activeInHierarchy()) return nullptr;
    return &found->gameObject();
}

bool StaffedDay::leaveTable() {
    constexpr const char* kExit = "Show/Move/ButtonExit/Normal";
    const auto atTable = [this] {
        game::QVPfCharacterPlayer* p = m_driver.player();
        return p && p->IsOccupyingMenuServeTable();
    };
    for (int attempt = 0; attempt < kWalkScreenAttempts && atTable(); ++attempt) {
        // A level gained by a serve shows its screen over the list's exit button, even while the list
        // slides in: it is closed first, and again when it came up meanwhile.
        if (!closeLevelUp()) return false;
        // The list slides in when the table is taken: its exit button is tapped once it has come to rest.
        m_driver.waitUntilAtRest([this] { return buttonOf<game::QVPfUIMenuServeTableApp>(kExit); }, kSlideSeconds);
        if (levelUpShowing()) continue;
        engine::GameObject* exit = buttonOf<game::QVPfUIMenuServeTableApp>(kExit);
        if (!exit || !m_driver.tapUiWhereItAnswers(*exit)) {
            m_engine.log().warning("staffed day: the pick-up list's exit button {}",
                                   exit ? "answers no tap" : "is not showing");
            continue;
        }
        if (m_driver.waitUntil([&atTable] { return !atTable(); }, 3.0)) return true;
        m_engine.log().warning("staffed day: the player still holds the pick-up table after its exit tap");
    }
    return !atTable();
}

bool StaffedDay::closeStore(double seconds) {
    const double end = m_engine.time().time + seconds;
    while (m_engine.time().time < end) {
        if (m_engine.findFirstObjectOfType<game::QVPfUIDailyReport>()) return true;
        if (engine::GameObject* button =
                buttonOf<game::QVPfUIQueryCloseCafe>("Pivot/RootScale/ButtonCloseStore/Normal"))
            m_driver.tapUiWhereItAnswers(*button);
        m_driver.waitUntil(
            [this] { return m_engine.findFirstObjectOfType<game::QVPfUIDailyReport>() != nullptr; },
            kRetrySeconds);
    }
    return false;
}

bool StaffedDay::closeReport(double seconds) {
    // The next-day button shows once the report's figures have counted up; it answers a tap only once the
    // report has come into place, so it is tried until it does.
    game::QVPfCharacterPlayer* player = m_driver.player();
    const std::uint64_t closingPlayer = player ? player->gameObject().instanceId() : 0;
    const bool tapped = m_driver.waitUntil(
        [this] {
            engine::GameObject* button =
                buttonOf<game::QVPfUIDailyReport>("Pivot/RootScale/ButtonStartNextDay/Normal");
            return button && m_driver.tapUiWhereItAnswers(*button);
        },
        seconds);
    if (!tapped) return false;
    // Closing the report starts the next day: the play scene opens again with a new player.
    const bool reloaded = m_driver.waitUntil(
        [this, closingPlayer] {
            game::QVPfCharacterPlayer* p = m_driver.player();
            return p && p->gameObject().instanceId() != closingPlayer;
        },
        std::max(0.0, m_endTime - m_engine.time().time));
    return reloaded && waitForPlay(std::max(0.0, m_endTime - m_engine.time().time));
}

} // namespace pizzeria
