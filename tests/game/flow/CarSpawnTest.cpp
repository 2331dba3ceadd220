/*
 * Checks when drive-thru cars are sent out, what a new or restored car is given, and what stopping
 * and the day end clear. Fake cars record what the customer manager hands them and keep the
 * distance a test sets by hand, which is how a test clears or blocks the start of the path. The
 * manager remembers the last car, which becomes the front car of the next one and also decides
 * whether the next may leave.
 */
#include "tests/game/flow/FlowTestSupport.h"

namespace flowtest {
namespace {

class CarSpawnTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Walkers stay home so only cars are drawn.
        option().MaximumCitizenInCity = 0;
        option().MaximumCustomerToVisitStore = 0;
    }
    // Builds a new list on each call, with the oldest car first as the tests index it. A car taken
    // out by RemoveCustomerCar is missing from the next list.
    std::vector<FakeCar*> cars() { return live<FakeCar>(); }
};

TEST_F(CarSpawnTest, CarsComeOnlyWithTheDriveThruOpenAndTheSignOn) {
    manager().StartGame();
    runSeconds(3.0);
    EXPECT_TRUE(cars().empty()) << "drive-thru closed";
    openDriveThru(true, false);
    runSeconds(3.0);
    EXPECT_TRUE(cars().empty()) << "sign off";
    EXPECT_EQ(customers()._elapsedForCheckCar, 0.0f) << "the check timer runs only while cars may come";

    openDriveThru(true, true);
    // Reading the next id also uses it up, so the car gets the one after it.
    const std::uint64_t id = city().ID().GetNextCustomerID() + 1;
    // At 60 frames a second this is just over one second: long enough for one check, too short for
    // two.
    engine().runFrames(61);
    ASSERT_EQ(cars().size(), 1u) << "one check after a second";
    FakeCar& car = *cars()[0];
    engine::BezierPathComponent* path = store().DriveThruDrivingPath();
    EXPECT_EQ(car.id, id);
    EXPECT_EQ(car.path, path);
    EXPECT_EQ(car.frontCar, nullptr);
    EXPECT_FLOAT_EQ(car.distanceToOrderStation, 31.1f);
    EXPECT_FLOAT_EQ(car.distanceToCounter, 40.1f);
    EXPECT_NEAR(glm::distance(car.position, glm::vec3(34.0f, 0.0f, -18.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(car.lookAt, car.position + path->directionAtDistance(0.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(car.started, 1);
    EXPECT_EQ(car.priority, -1) << "cars take no avoidance priority";
    EXPECT_GE(customers().CarNextSpawningInterval(), option().CustomerCarSpawningPeriodRange.Min);
    EXPECT_LE(customers().CarNextSpawningInterval(), option().CustomerCarSpawningPeriodRange.Max);

    car.distance = 20.0f;
    runSeconds(customers().CarNextSpawningInterval() + 1.1);
    ASSERT_EQ(cars().size(), 2u);
    EXPECT_EQ(cars()[1]->frontCar, &car) << "the second car follows the first";
}

TEST_F(CarSpawnTest, NoCarLeavesWhileTheLastIsWithinThreeUnitsAndItsIdIsLost) {
    // Equal ends fix the drawn period at one second, so a run of 1.1 s holds one attempt.
    option().CustomerCarSpawningPeriodRange = game::QVFloatRange{1.0f, 1.0f};
    openDriveThru(true, true);
    manager().StartGame();
    engine().runFrames(61);
    ASSERT_EQ(cars().size(), 1u);
    FakeCar& first = *cars()[0];

    // 2.9 here and 3.1 below lie on either side of the three-unit limit.
    first.distance = 2.9f;
    const std::uint64_t before = city().ID().GetNextCustomerID();
    runSeconds(1.1);
    EXPECT_EQ(cars().size(), 1u);
    first.distance = 3.1f;
    runSeconds(1.1);
    ASSERT_EQ(cars().size(), 2u);
    // If the read above returned n, the refused car drew n + 1 and this one n + 2.
    EXPECT_EQ(cars()[1]->id, before + 2) << "the id drawn for the refused car is used up";
}

TEST_F(CarSpawnTest, AtTheCapTheCheckRunsEveryFrameAndTheNextCarLeavesOnTheFrameOneGoes) {
    option().MaximumCustomerCarInCity = 2;
    option().CustomerCarSpawningPeriodRange = game::QVFloatRange{1.0f, 1.0f};
    openDriveThru(true, true);
    manager().StartGame();
    for (int i = 0; i < 2; ++i) {
        runSeconds(1.1);
        // Moving the cars well clear of the start leaves the cap as the one thing that can hold
        // back a third.
        for (FakeCar* car : cars())
            car->distance = 10.0f;
    }
    ASSERT_EQ(cars().size(), 2u);
    runSeconds(3.0);
    EXPECT_EQ(cars().size(), 2u);
    EXPECT_GT(customers()._elapsedForCheckCar, 3.0f) << "the check timer is not reset at the cap";

    customers().RemoveCustomerCar(cars()[0]);
    ASSERT_EQ(cars().size(), 1u);
    // The timer already stands past its one-second period, so a single frame is enough for the
    // next car to leave.
    engine().runFrame();
    EXPECT_EQ(cars().size(), 2u) << "the first frame below the cap";
}

TEST_F(CarSpawnTest, ARestoredCarJumpsToItsSavedDistanceEvenRightBehindTheLastCar) {
    openDriveThru(true, true);
    manager().StartGame();
    engine().runFrames(61);
    ASSERT_EQ(cars().size(), 1u);
    FakeCar& last = *cars()[0];
    ASSERT_EQ(last.distance, 0.0f);

    game::QVGameManagerCustomer::WaitingData record;
    record.CustomerID = 1888;
    record.TipOnCounter = 0.5f;
    record.TipOnTable = 2.0f;
    record.OrderedMenu = {QVMenuType::PizzaPepperoni};
    // This is the counter's distance along the path. The last car still stands at 0, where an
    // ordinary new car would be refused.
    record.CustomerCarMovedDistance = 40.1f;
    EXPECT_EQ(customers().SpawnCustomerCarWaitingMenu(0, &record), nullptr) << "order id 0";
    EXPECT_EQ(customers().SpawnCustomerCarWaitingMenu(77, nullptr), nullptr);

    auto* car = dynamic_cast<FakeCar*>(customers().SpawnCustomerCarWaitingMenu(77, &record));
    ASSERT_NE(car, nullptr) << "forced past the last car";
    EXPECT_EQ(car->id, 1888u);
    EXPECT_EQ(car->frontCar, &last);
    EXPECT_EQ(car->orderID, 77u);
    EXPECT_EQ(car->menus, record.OrderedMenu);
    EXPECT_FLOAT_EQ(car->tipOnCounter, 0.5f);
    EXPECT_FLOAT_EQ(car->tipOnTable, 2.0f);
    EXPECT_FLOAT_EQ(car->restoredDistance, 40.1f);

    // The restored car is the last car now: one more leaves only once it is clear of the start.
    runSeconds(customers().CarNextSpawningInterval() + 1.1);
    // The first car, the restored one and one more make three, so the two refused calls above left
    // no car behind.
    EXPECT_EQ(cars().size(), 3u);
    EXPECT_EQ(cars()[2]->frontCar, car);
}

TEST_F(CarSpawnTest, StoppingKeepsTheDriveThruDeskAndTheLastCarTheDayEndClearsThem) {
    openDriveThru(true, true);
    manager().StartGame();
    // The fixture keeps walkers out; they are let in here so that the zero counts after StopGame
    // mean something was cleared.
    option().MaximumCitizenInCity = 30;
    option().MaximumCustomerToVisitStore = 20;
    runSeconds(2.1);
    ASSERT_EQ(cars().size(), 1u);
    FakeCar* car = cars()[0];
    car->distance = 40.1f;
    customers().NotifyCustomerCarEnterDriveThru(car);
    ASSERT_EQ(customers().GetCustomerCarCountInDriveThruDesk(), 1);
    ASSERT_GT(customers().GetCitizenCount() + customers().GetCustomerCountToVisitStore(), 0);

    customers().StopGame();
    EXPECT_EQ(car->destroyed, 1);
    EXPECT_EQ(customers().GetCustomerCarCount(), 0);
    EXPECT_EQ(customers().GetCitizenCount(), 0);
    EXPECT_EQ(customers().GetCustomerCountToVisitStore(), 0);
    // The desk still counts the car although it has been destroyed; Cleanup is what empties the
    // desk.
    EXPECT_EQ(customers().GetCustomerCarCountInDriveThruDesk(), 1);

    customers().Cleanup();
    EXPECT_EQ(customers().GetCustomerCarCountInDriveThruDesk(), 0);
    game::QVGameManagerCustomer::WaitingData record;
    record.CustomerID = 1999;
    auto* next = dynamic_cast<FakeCar*>(customers().SpawnCustomerCarWaitingMenu(78, &record));
    ASSERT_NE(next, nullptr);
    // A last car kept over the day end would give the next day's first car a destroyed car to
    // follow.
    EXPECT_EQ(next->frontCar, nullptr) << "no last car after the day end";
}

} // namespace
} // namespace flowtest
