/*
 * Checks how citizens and store customers are sent out on two timers, and how visitors are
 * counted. Most tests narrow the spawning ranges to a fixed interval, run the engine and inspect
 * the fake characters in creation order, together with the manager's counters and elapsed times.
 * The remaining ones call the manager directly to read the spawning interval, restore a waiting
 * customer or report customers entering and leaving. Timers advance only after the game has
 * started, and not while spawning is paused or the store is closed.
 */
#include "game/datatype/QVTransformValue.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "tests/game/flow/FlowTestSupport.h"

#include <algorithm>
#include <string>

namespace flowtest {
namespace {

constexpr float kHour = 3600.0f;

class CustomerSpawnTest : public FlowTest {
protected:
    // Types of the characters in creation order.
    static std::vector<int> typesOf(const std::vector<FakeCustomer*>& npcs, bool visitors) {
        // Creation order is kept because the bag test cuts this list into runs of six. Cars are
        // customers by inheritance and have to be filtered out by type.
        std::vector<int> types;
        for (const FakeCustomer* npc : npcs)
            if (npc->canVisitStore == visitors && !dynamic_cast<const FakeCar*>(npc))
                types.push_back(npc->customerType);
        return types;
    }
    std::vector<FakeCustomer*> walkers() {
        std::vector<FakeCustomer*> found;
        for (FakeCustomer* npc : live<FakeCustomer>())
            if (!dynamic_cast<FakeCar*>(npc)) found.push_back(npc);
        return found;
    }
};

TEST_F(CustomerSpawnTest, CitizensAndCustomersLeaveAfterTheirInitialDelaysOnlyOnceStarted) {
    runSeconds(3.0);
    EXPECT_TRUE(walkers().empty()) << "idle before the game starts";

    // The read uses up an id, so the citizen gets the next one. The citizen is made before the
    // customer in the same frame, which gives the customer firstID + 1.
    const std::uint64_t firstID = city().ID().GetNextCustomerID() + 1;
    manager().StartGame();
    EXPECT_FLOAT_EQ(customers().CitizenNextSpawningInterval(), option().CitizenSpawnInitialDelay);
    EXPECT_FLOAT_EQ(customers().CustomerNextSpawningInterval(), option().CustomerSpawnInitialDelay);
    // 59 frames are just short of a second and 61 just past it, so both initial delays must end
    // between the two looks.
    engine().runFrames(59);
    EXPECT_TRUE(walkers().empty());
    engine().runFrames(2);
    const std::vector<FakeCustomer*> spawned = walkers();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(customers().GetCitizenCount(), 1);
    EXPECT_EQ(customers().GetCustomerCountToVisitStore(), 1);

    const FakeCustomer& citizen = *spawned[0];
    engine::Transform& west = cityPoint("Spawns/West");
    EXPECT_FALSE(citizen.canVisitStore);
    EXPECT_EQ(citizen.spawnPoint, &west);
    EXPECT_EQ(citizen.exitPoint, &cityPoint("Spawns/East"));
    EXPECT_EQ(citizen.position, west.position());
    EXPECT_NEAR(glm::distance(citizen.lookAt, west.position() + west.forward()), 0.0f, 1e-4f);
    EXPECT_EQ(citizen.id, firstID);
    EXPECT_EQ(citizen.gameObject().name(), "QVPfNPCCustomer-" + std::to_string(firstID));
    EXPECT_EQ(citizen.started, 1);
    EXPECT_TRUE(spawned[1]->canVisitStore);
    EXPECT_EQ(spawned[1]->id, firstID + 1);
    EXPECT_EQ(spawned[1]->priority, citizen.priority + 1) << "the customer counter of the game manager";

    EXPECT_GE(customers().CitizenNextSpawningInterval(), option().CitizenSpawningPeriodRange.Min);
    EXPECT_LE(customers().CitizenNextSpawningInterval(), option().CitizenSpawningPeriodRange.Max);
}

TEST_F(CustomerSpawnTest, ClosingTimeAndAPauseFreezeTheTimers) {
    manager().StartGame();
    // Half a second is short of the initial delay, so both timers are running but nobody has left
    // yet.
    engine().runFrames(30);
    const float citizenElapsed = customers()._elapsedForSpawnCitizen;
    const float customerElapsed = customers()._elapsedForSpawnCustomer;

    customers().PauseSpawn();
    // Three seconds would be ample for the first characters to leave, so an empty street shows
    // that the timers stood still.
    runSeconds(3.0);
    EXPECT_TRUE(walkers().empty());
    EXPECT_EQ(customers()._elapsedForSpawnCitizen, citizenElapsed);
    customers().ResumeSpawn();

    game::QVGameManagerDayAndNight& clock = *manager().DayAndNight();
    // The clock is set half a game second before closing, and a single frame of 1/60 s has to
    // carry it across, which works because game time runs much faster than frame time.
    clock.ResetToStartingTime(static_cast<float>(option().ClosingHour) * kHour - 0.5f);
    engine().runFrame();
    ASSERT_TRUE(clock.IsTimeStoreClosed());
    const float citizenAtClose = customers()._elapsedForSpawnCitizen;
    runSeconds(5.0);
    EXPECT_TRUE(walkers().empty()) << "nobody is sent out at closing";
    EXPECT_EQ(customers()._elapsedForSpawnCitizen, citizenAtClose);
    // The frame that crossed closing time may still have counted, so one frame more is allowed.
    EXPECT_LE(customers()._elapsedForSpawnCustomer, customerElapsed + 1.0f / 60.0f);
}

TEST_F(CustomerSpawnTest, AtThirtyCitizensTheTimerStillResetsButNobodyMoreIsSent) {
    option().CitizenSpawningPeriodRange = game::QVFloatRange{0.1f, 0.1f};
    option().CitizenSpawnInitialDelay = 0.1f;
    manager().StartGame();
    // An interval of 0.1 s takes six frames, or seven with rounding. Thirty citizens at seven
    // frames need 3.5 s, so four seconds reach the cap.
    runSeconds(4.0);
    ASSERT_EQ(customers().GetCitizenCount(), option().MaximumCitizenInCity);
    float largest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        engine().runFrame();
        largest = std::max(largest, customers()._elapsedForSpawnCitizen);
    }
    EXPECT_EQ(customers().GetCitizenCount(), 30);
    // The 120 frames span about twenty intervals; a timer left running at the cap would have
    // climbed to two seconds.
    EXPECT_LT(largest, 0.1f) << "the timer resets at each interval at the cap";

    // One leaves: the next comes within an interval, not on the next frame of a timer that ran on.
    std::vector<FakeCustomer*> citizens;
    for (FakeCustomer* npc : walkers())
        if (!npc->canVisitStore) citizens.push_back(npc);
    customers().RemoveCustomer(citizens.front());
    EXPECT_EQ(citizens.front()->destroyed, 1);
    EXPECT_EQ(customers().GetCitizenCount(), 29);
    // Twelve frames cover one interval even when it rounds up to seven.
    runSeconds(0.2);
    EXPECT_EQ(customers().GetCitizenCount(), 30);
}

TEST_F(CustomerSpawnTest, EachBagDealsEveryTypeOnceInSixDraws) {
    option().CitizenSpawningPeriodRange = game::QVFloatRange{0.2f, 0.2f};
    option().CustomerSpawningPeriodRange = game::QVFloatRange{0.3f, 0.3f};
    // The floor on the customer interval would otherwise override the 0.3 s set above.
    option().CustomerMinimumSpawningPeriod = 0.1f;
    manager().StartGame();
    // The first customer leaves after about a second and the others every 0.3 s: 1 + 3.5 / 0.3
    // gives 12 whole customers, exactly the two rounds checked below.
    runSeconds(4.5);
    const std::vector<int> all{101, 102, 103, 104, 105, 106};
    for (bool visitors : {true, false}) {
        std::vector<int> types = typesOf(walkers(), visitors);
        ASSERT_GE(types.size(), 12u) << (visitors ? "customers" : "citizens");
        // A bag of six must run out before it refills, so draws 1 to 6 and 7 to 12 each hold the
        // six types once. Citizens and customers are tested apart because they draw from separate
        // bags.
        for (std::size_t round = 0; round < 2; ++round) {
            std::vector<int> six(types.begin() + 6 * round, types.begin() + 6 * (round + 1));
            std::ranges::sort(six);
            EXPECT_EQ(six, all) << (visitors ? "customers" : "citizens") << ", round " << round;
        }
    }
}

TEST_F(CustomerSpawnTest, TheCustomerIntervalFallsWithTheStoreLevelHalvesForThePromoterAndHasAFloor) {
    option().CustomerSpawningPeriodRange = game::QVFloatRange{10.0f, 10.0f};
    engine().runFrame(); // the store clock starts at the opening hour
    struct Case {
        int level;
        float plain;
        float promoted;
    };
    // One percent comes off for each level above 1: level 11 gives 10 * 0.90 = 9 and level 50
    // gives 10 * 0.51 = 5.1. Level 60 gives the same 5.1, so the fall ends at 50. The promoter
    // halves the result, but half of 5.1 is 2.55, which is raised to the floor of 3.
    for (const Case c :
         {Case{1, 10.0f, 5.0f}, Case{11, 9.0f, 4.5f}, Case{50, 5.1f, 3.0f}, Case{60, 5.1f, 3.0f}}) {
        // The case before left the promoter at work, so the plain interval has to be read with the
        // working day set back to -1.
        city().GlobalData().PRStaff_SetWorkingDayAndTime(-1, 0.0f, false);
        EXPECT_NEAR(customers().NextCustomerSpawnInterval(c.level), c.plain, 1e-4f) << "level " << c.level;
        city().GlobalData().PRStaff_SetWorkingDayAndTime(manager().GetCurrentDay(),
                                                         manager().GetCurrentSeconds(), false);
        ASSERT_TRUE(city().GlobalData().PRStaff_IsWorking(option().PRStaff_WorkingDuration));
        EXPECT_NEAR(customers().NextCustomerSpawnInterval(c.level), c.promoted, 1e-4f)
            << "level " << c.level << " with the promoter";
    }
    city().GlobalData().StoreLevel_SetCurrentLevel(11, false);
    city().GlobalData().PRStaff_SetWorkingDayAndTime(-1, 0.0f, false);
    EXPECT_NEAR(customers().NextCustomerSpawnIntervalForCurrentStoreLevel(), 9.0f, 1e-4f);

    EXPECT_FLOAT_EQ(customers().GetTipOnCashierDeak(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(customers().GetTipOnTable(0.0f), 1.0f);
}

TEST_F(CustomerSpawnTest, ARestoredWaitingCustomerWaitsWithItsOrderButIsNotCountedInTheStore) {
    game::QVGameManagerCustomer::WaitingData record;
    EXPECT_EQ(customers().SpawnCustomerWaitingMenu(&record, game::QVTransformValue{}), nullptr)
        << "order id 0";
    EXPECT_EQ(customers().SpawnCustomerWaitingMenu(nullptr, game::QVTransformValue{}), nullptr);

    record.OrderID = 4321;
    record.CustomerID = 1777;
    record.CustomerType = QVCustomerType::Customer4;
    record.TipOnCounter = 0.75f;
    record.TipOnTable = 1.5f;
    record.OrderedMenu = {QVMenuType::PizzaCheese, QVMenuType::DrinkCola};
    game::QVTransformValue at;
    at.OriginalPosition = glm::vec3(1.0f, 0.0f, 0.5f);
    at.OriginalRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // This read and the one after the spawn each use up an id. They come out consecutive, which
    // shows that the restored customer drew none in between.
    const std::uint64_t nextID = city().ID().GetNextCustomerID() + 1;

    auto* customer = dynamic_cast<FakeCustomer*>(customers().SpawnCustomerWaitingMenu(&record, at));
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->customerType, 104);
    EXPECT_EQ(customer->id, 1777u);
    EXPECT_EQ(customer->gameObject().name(), "QVPfNPCCustomer-1777");
    EXPECT_EQ(city().ID().GetNextCustomerID(), nextID) << "no id drawn for it";
    EXPECT_TRUE(customer->canVisitStore);
    EXPECT_EQ(customer->orderID, 4321u);
    EXPECT_EQ(customer->menus, record.OrderedMenu);
    EXPECT_FLOAT_EQ(customer->tipOnCounter, 0.75f);
    EXPECT_FLOAT_EQ(customer->tipOnTable, 1.5f);
    EXPECT_EQ(customer->position, at.OriginalPosition);
    EXPECT_EQ(customer->rotation, at.OriginalRotation);
    EXPECT_EQ(customer->status, game::QVCustomerStatus::WaitingMenu);
    EXPECT_EQ(customers().GetCustomerCountWaitingMenu(), 1);
    // The restored customer counts as waiting and as a visitor, yet adds nothing to the number of
    // people in the store.
    EXPECT_EQ(customers().GetCustomerCountInStore(), 0);
    EXPECT_EQ(customers().GetCustomerCountToVisitStore(), 1);
}

TEST_F(CustomerSpawnTest, TheStoreIsFullAtTheCitysVisitorLimit) {
    const int limit = city().GlobalData().GetMaximumCustomerToVisitStore();
    option().CustomerSpawningPeriodRange = game::QVFloatRange{0.05f, 0.05f};
    option().CustomerMinimumSpawningPeriod = 0.05f;
    manager().StartGame();
    // Allows 0.06 s for each customer at an interval of 0.05 s, plus 1.5 s to cover the initial
    // delay.
    runSeconds(limit * 0.06 + 1.5);
    std::vector<FakeCustomer*> visitors;
    for (FakeCustomer* npc : walkers())
        if (npc->canVisitStore) visitors.push_back(npc);
    ASSERT_GE(static_cast<int>(visitors.size()), limit);
    for (int i = 0; i < limit - 1; ++i)
        customers().NotifyCustomerEnterStore(visitors[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(customers().IsStoreFull());
    customers().NotifyCustomerEnterStore(visitors[static_cast<std::size_t>(limit - 1)]);
    // Visitor 0 enters a second time. If that counted, the total would be limit + 1, and the store
    // would still be full after the single departure below.
    customers().NotifyCustomerEnterStore(visitors[0]);
    EXPECT_TRUE(customers().IsStoreFull()) << "a customer counts once";
    customers().NotifyCustomerLeaveStore(visitors[0]);
    EXPECT_FALSE(customers().IsStoreFull());
}

} // namespace
} // namespace flowtest
