#pragma once

#include "app/DayDriver.h"
#include "app/StaffedDayPace.h"
#include "app/StaffedDayStock.h"
#include "app/StaffedDayWatchFile.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {
class QVPfMenuServeTable;
class QVPfStore;
class QVPfUIMenuServeTableApp;
} // namespace game

namespace pizzeria {

// The player's part of a staffed day, played by touches: the hired staff take payments, cook, restock,
// clean and serve the drive-thru and delivery tables, while the player stands at the front pick-up table
// (which no cashier serves) and taps Serve on every order whose food is complete. Staff go home at closing
// time and the store cannot close while a paid order waits, so at last orders the player turns the open
// sign to closed (no new customers, cars or delivery orders) and lets the kitchen catch up; at closing the
// player leaves the table, closes the store and closes the daily report, which starts the next day. Each
// morning begins with the player buying on the phone the stock that brings the store up to a day's worth
// (`StaffedDayStock`), before turning the open sign.
class StaffedDay {
public:
    enum class Stage { Starting, Serving, Closing, Report, Closed, Failed };

    // When the player calls last orders: at the hour, or earlier once the kitchen is so far behind that
    // the orders waiting would not be out before closing time.
    enum class LastOrders { AtHour, AtHourOrWhenBehind };

    // The store-clock hour at which the player calls last orders; the shipped day closes at 21.
    static constexpr float kDefaultLastOrdersHour = 18.0f;
    // Store-clock time the shipped store stays open in which some customer comes on any day: a day's first
    // hours bring one every ten minutes or so.
    static constexpr float kCustomersComeWithinSeconds = 2.0f * 3600.0f;

    explicit StaffedDay(engine::Engine& engine, float lastOrdersHour = kDefaultLastOrdersHour,
                        LastOrders lastOrders = LastOrders::AtHourOrWhenBehind);

    // Plays from the start-up (or an opened play scene) until the day is closed, the play scene is open
    // again for the next day, or `seconds` of game time have passed. True when the day was closed.
    bool run(double seconds);

    Stage stage() const { return m_stage; }
    // Why the day stopped short; empty while it has not.
    const std::string& failure() const { return m_failure; }
    int serveTaps() const { return m_serveTaps; }
    // Whether the player opened the store this morning (a seeded store opens already open).
    bool openedStore() const { return m_openedStore; }
    // The boxes the player bought this morning; empty when the store held a day's worth.
    const std::vector<StaffedDayStock::Boxes>& stockOrdered() const { return m_stockOrdered; }
    // Whether customers could come: this session kept the store open to new customers long enough that
    // some would have come. A session resumed minutes before last orders may well see no one.
    bool customersCouldCome() const { return openToCustomersSeconds() >= kCustomersComeWithinSeconds; }
    // The store-clock seconds this session kept the store open to new customers.
    float openToCustomersSeconds() const;
    // The store-clock second at which the player called last orders; none before.
    std::optional<float> lastOrdersCalledAt() const { return m_lastOrdersCalledAt; }
    DayDriver& driver() { return m_driver; }

private:
    bool waitForPlay(double seconds);
    // Buys what the store lacks of a day's stock through the order app, by touch.
    bool orderStock();
    bool occupyFrontTable();
    // Serves the complete rows; false when nothing was tapped.
    bool serveCompleteRows();
    // The Serve button's face of the list's row for the order; null while the list shows none.
    engine::GameObject* serveFaceOf(std::uint64_t orderID) const;
    // An order ready to go (and not holding back an older staffed one) that the list shows no row for.
    bool readyOrderBeyondTheRows() const;
    bool levelUpShowing() const;
    bool closeLevelUp();
    // Walks with the stick, closing the level-up screen when it opens on the way.
    bool walkClosingLevelUp(const glm::vec3& goal, float reach);
    // Counts the orders served and waiting for the pace of the kitchen (only needed until last orders).
    void watchTheKitchen();
    // Whether the store has taken orders today: the day was played before this session when it has.
    bool dayUnderWay() const;
    // Gives the kitchen's watch what it saw of this day in an earlier session, and keeps it for a later one.
    void resumeTheWatch();
    void keepTheWatch();
    StaffedDayWatchFile watchFile() const;
    bool lastOrdersDue() const;
    bool leaveTable();
    bool turnSign(bool open);
    bool closeStore(double seconds);
    bool closeReport(double seconds);
    bool fail(const std::string& why);
    std::string storeState() const;
    bool timeLeft() const;

    game::QVPfStore* frontStore() const;
    game::QVPfMenuServeTable* frontTable() const;
    game::QVPfUIMenuServeTableApp* serveApp() const;
    // The active push button at `path` under the first active component of type T.
    template <class T> engine::GameObject* buttonOf(const char* path) const;

    engine::Engine& m_engine;
    DayDriver m_driver;
    Stage m_stage = Stage::Starting;
    std::string m_failure;
    int m_serveTaps = 0;
    double m_endTime = 0.0;
    float m_lastOrdersSeconds;
    LastOrders m_lastOrders;
    bool m_lastOrdersCalled = false;
    bool m_openedStore = false;
    // The sign was found closed on a day under way: the player called last orders before the host quit.
    bool m_lastOrdersCalledBefore = false;
    int m_watchKept = 0;
    std::optional<float> m_servingFrom;
    // The store clock when the store was empty at closing time and the player left the table.
    std::optional<float> m_servingUntil;
    std::optional<float> m_lastOrdersCalledAt;
    std::set<std::uint64_t> m_servedOrders;
    std::vector<StaffedDayStock::Boxes> m_stockOrdered;
    StaffedDayPace m_pace;
};

const char* stageName(StaffedDay::Stage stage);

} // namespace pizzeria
