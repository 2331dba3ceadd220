/*
 * Checks the two halves of the delivery service: orders that arrive on their own timer, and
 * delivery men sent out to fetch finished bags. Both meet in the city's list of waiting orders at
 * the delivery table, where an order counts as ready once its id is marked as handled. Automatic
 * orders start with AutoDeliveryOrder_Start and pass from an initial delay to repeated attempts at
 * a drawn period, while the delivery men depend on StartGame and a check about once a second. Ids,
 * money and events are compared before and after to show what an attempt used up.
 */
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace flowtest {
namespace {

using Status = game::_QVAutomaticDeliveryOrderStatus;
using OrderType = game::DescriptorElement::QVCustomerOrderType;
constexpr QVType kDeliveryTable = QVType::MenuServeTable_Delivery;

class DeliveryTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Walkers would draw customer ids too, and the tests here predict the exact next id.
        option().MaximumCitizenInCity = 0;
        option().MaximumCustomerToVisitStore = 0;
        // An order needs both the store and the delivery service to be open, so the two are opened
        // for each test.
        city().GlobalData().SetStoreOpened(true, false);
        city().GlobalData().StoreService_SetOpened(game::DescriptorElement::QVStoreServiceType::Delivery,
                                                   false);
        game::Messenger::AddListener<QVType, std::uint64_t>(
            game::GameEvent::EVENT_NEW_MENUORDER_ADDED, &delivery(),
            [this](QVType table, std::uint64_t id) { announced.emplace_back(table, id); });
        delivery().AddOnDeliveryOrderReceived(this, [this] { ++received; });
    }

    void licensePizza() {
        city().MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, false);
        manager().Stock()->RefreshAcquiredMenu();
    }
    game::ArchiveCityDataCustomerWaitingMenu& waiting() { return city().CustomerWaitingMenu(); }
    int waitingCount() { return waiting().GetCountForCustomerWaitingMenu(kDeliveryTable); }
    float money() { return game::Managers::Instance()->Archive()->Items().GetMoney(); }
    std::vector<FakeDeliveryMan*> couriers() { return live<FakeDeliveryMan>(); }

    // A delivery order waiting at the delivery table, its bag put there when `handled`.
    void fileOrder(std::uint64_t orderID, bool handled) {
        // The customer id is the order id plus 500, as in 9001 and 9501, so a mix-up of the two
        // would show.
        waiting().AddCustomerWaitingMenu(kDeliveryTable, orderID, orderID + 500, QVCustomerType::Customer1,
                                         5.0f, 0.0f, 0.0f, {QVMenuType::PizzaCheese}, false);
        if (handled)
            waiting().MenuServeTable_AddHandledOrderID(kDeliveryTable, orderID, OrderType::ToGo, false);
    }

    std::vector<std::pair<QVType, std::uint64_t>> announced;
    int received = 0;
};

TEST_F(DeliveryTest, TheFirstOrderComesOnTheFrameAfterTheInitialDelayAndPaysTheStoreAtOnce) {
    licensePizza();
    delivery()._autoOrderInitialDelay = 2.0f;
    manager().StartGame();
    delivery().AutoDeliveryOrder_Start();
    EXPECT_EQ(delivery().AutoOrderStatus(), Status::InitialDelay);
    int frames = 0;
    while (delivery().AutoOrderStatus() == Status::InitialDelay && frames < 200) {
        engine().runFrame();
        ++frames;
    }
    // Repeats the additions of 1/60 in float, because rounding can make the sum reach 2 a frame
    // earlier or later than the 120 that exact arithmetic gives.
    float sum = 0.0f;
    int expected = 0;
    for (; sum < 2.0f; ++expected)
        sum += 1.0f / 60.0f;
    EXPECT_EQ(frames, expected) << "the frame the delay is reached";
    // The frame that ends the delay just changes the status; the first attempt comes on the frame
    // after it.
    EXPECT_EQ(waitingCount(), 0);

    const float before = money();
    // Reading either counter uses up an id, so the order is expected to hold the one after each.
    const std::uint64_t orderID = city().ID().GetNextCustomerOrderID() + 1;
    const std::uint64_t customerID = city().ID().GetNextCustomerID() + 1;
    engine().runFrame();
    ASSERT_EQ(waitingCount(), 1);
    const auto* record = waiting().GetCustomerWaitingMenuOf(kDeliveryTable, orderID);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CustomerID, customerID);
    EXPECT_GE(static_cast<int>(record->CustomerType), 101);
    EXPECT_LE(static_cast<int>(record->CustomerType), 106);
    EXPECT_EQ(record->OrderedMenu.front(), QVMenuType::PizzaCheese);
    const float price = manager().UtilCalculateTotalPriceOfMenu(record->OrderedMenu);
    EXPECT_GT(price, 0.0f);
    EXPECT_FLOAT_EQ(record->PaidMoneyAmount, price);
    EXPECT_FLOAT_EQ(record->TipOnCounter, 0.0f);
    EXPECT_FLOAT_EQ(record->TipOnTable, 0.0f);
    EXPECT_FLOAT_EQ(money(), before + price);

    const std::pair<QVType, std::uint64_t> event{kDeliveryTable, orderID};
    EXPECT_EQ(announced, (std::vector{event, event})) << "once by the record, once by the service";
    EXPECT_EQ(received, 1);
    EXPECT_GE(delivery()._autoOrderNextPeriod, 15.0f);
    EXPECT_LE(delivery()._autoOrderNextPeriod, 20.0f);

    delivery().RemoveOnDeliveryOrderReceived(this);
    // Longer than the longest period of 20 s and shorter than two of the shortest, 30 s, so
    // exactly one more order arrives.
    runSeconds(20.5);
    EXPECT_EQ(waitingCount(), 2) << "the next after the drawn period";
    EXPECT_EQ(received, 1);
}

TEST_F(DeliveryTest, WithFiveWaitingAttemptsGoOnAtTheSamePeriodAndTouchNothing) {
    licensePizza();
    for (std::uint64_t id = 9001; id <= 9005; ++id)
        fileOrder(id, false);
    // With no delay the first frame ends the waiting phase and the second makes the attempt.
    delivery()._autoOrderInitialDelay = 0.0f;
    manager().StartGame();
    delivery().AutoDeliveryOrder_Start();
    engine().runFrames(2);
    // The first attempt found five waiting and drew a period; later failures keep it.
    const float period = delivery()._autoOrderNextPeriod;
    EXPECT_GE(period, 15.0f);
    EXPECT_LE(period, 20.0f);
    const float before = money();
    const std::uint64_t orderID = city().ID().GetNextCustomerOrderID();
    // Long enough for two more attempts, both of which find five orders waiting.
    runSeconds(2.0 * period + 0.5);
    EXPECT_EQ(waitingCount(), 5);
    EXPECT_EQ(delivery()._autoOrderNextPeriod, period);
    EXPECT_FLOAT_EQ(money(), before);
    // The read above used up orderID itself, so orderID + 1 here means that nothing was drawn
    // between the two reads.
    EXPECT_EQ(city().ID().GetNextCustomerOrderID(), orderID + 1) << "no id drawn by those attempts";
    EXPECT_EQ(received, 0);
}

TEST_F(DeliveryTest, AnAttemptWithoutMenusUsesUpOneOrderIdAndOneCustomerId) {
    ASSERT_TRUE(manager().Stock()->AvailableMenuPizza().empty());
    manager().StartGame();
    delivery().AutoDeliveryOrder_Start();
    const std::uint64_t orderID = city().ID().GetNextCustomerOrderID();
    const std::uint64_t customerID = city().ID().GetNextCustomerID();
    const float before = money();
    engine().runFrames(2);
    // The first read returned n, the failed attempt took n + 1 and this read returns n + 2. Unlike
    // an attempt at the limit of five, this one draws its ids before it finds that there are no
    // menus.
    EXPECT_EQ(city().ID().GetNextCustomerOrderID(), orderID + 2);
    EXPECT_EQ(city().ID().GetNextCustomerID(), customerID + 2);
    EXPECT_EQ(waitingCount(), 0);
    EXPECT_FLOAT_EQ(money(), before);
    EXPECT_TRUE(announced.empty());
    EXPECT_GE(delivery()._autoOrderNextPeriod, 15.0f) << "a fresh period after a failed first attempt";
}

TEST_F(DeliveryTest, NoOrderWhileTheServiceOrTheStoreIsClosedAndStopEndsThem) {
    licensePizza();
    city().GlobalData().SetStoreOpened(false, false);
    manager().StartGame();
    delivery().AutoDeliveryOrder_Start();
    runSeconds(2.0);
    EXPECT_EQ(waitingCount(), 0) << "store not opened";
    city().GlobalData().SetStoreOpened(true, false);
    // More than the longest period of 20 s, so the next attempt falls inside this run whatever
    // period was drawn. The same length after the stop would otherwise bring a second order.
    runSeconds(21.0);
    EXPECT_EQ(waitingCount(), 1);
    delivery().AutoDeliveryOrder_Stop();
    EXPECT_EQ(delivery().AutoOrderStatus(), Status::None);
    runSeconds(21.0);
    EXPECT_EQ(waitingCount(), 1);
}

TEST_F(DeliveryTest, ThreeHandledBagsSendThreeDeliveryMenOnePerCheck) {
    for (std::uint64_t id = 9001; id <= 9003; ++id)
        fileOrder(id, true);
    // This order has no bag on the table, so it must not bring a fourth delivery man.
    fileOrder(9004, false);
    manager().StartGame();
    engine().runFrames(60);
    EXPECT_TRUE(couriers().empty()) << "a check is a little over a second";
    engine().runFrames(2);
    ASSERT_EQ(couriers().size(), 1u);
    FakeDeliveryMan& first = *couriers()[0];
    engine::Transform& spawn = cityPoint("CourierSpawn");
    EXPECT_EQ(first.position, spawn.position());
    EXPECT_NEAR(glm::distance(first.lookAt, spawn.position() + spawn.forward()), 0.0f, 1e-4f);
    EXPECT_EQ(first.spawnPoint, &spawn);
    EXPECT_EQ(first.homePoint, &cityPoint("CourierHome"));
    EXPECT_GE(first.priority, 50);

    runSeconds(5.0);
    EXPECT_EQ(couriers().size(), 3u) << "one per handled bag, the unhandled order waits";
    EXPECT_EQ(delivery().GetDeliveryManToPickupCount(), 3);

    // One takes its bag (the courier clears the handled mark) and goes home.
    delivery().NotifyDeliveryManPickedUpDeliveryMenu(&first);
    waiting().MenuServeTable_RemoveHandledOrderID(kDeliveryTable, 9001, false);
    EXPECT_EQ(delivery().GetDeliveryManInComebackCount(), 1);
    runSeconds(3.0);
    EXPECT_EQ(couriers().size(), 3u);
    delivery().RemoveDeliveryMan(&first);
    EXPECT_EQ(first.destroyed, 1);
    EXPECT_EQ(delivery().GetDeliveryManCount(), 2);
    EXPECT_EQ(delivery().GetDeliveryManInComebackCount(), 0);
}

TEST_F(DeliveryTest, AtSixDeliveryMenTheCheckTimerStandsStill) {
    for (std::uint64_t id = 9001; id <= 9008; ++id)
        fileOrder(id, true);
    manager().StartGame();
    // Checks are a little over a second apart, so ten seconds are enough for six men but would
    // also allow more; eight bags are ready, and the cap is what stops at six.
    runSeconds(10.0);
    ASSERT_EQ(couriers().size(), 6u);
    const float elapsed = delivery()._elapsedForCheckDeliveryMan;
    runSeconds(3.0);
    EXPECT_EQ(couriers().size(), 6u);
    EXPECT_EQ(delivery()._elapsedForCheckDeliveryMan, elapsed);

    // The pause comes before the removal, so the free place cannot be filled until spawning
    // resumes.
    delivery().PauseSpawn();
    delivery().RemoveDeliveryMan(couriers()[0]);
    runSeconds(3.0);
    EXPECT_EQ(couriers().size(), 5u) << "paused";
    delivery().ResumeSpawn();
    runSeconds(1.1);
    EXPECT_EQ(couriers().size(), 6u);
}

TEST_F(DeliveryTest, StopAndTheDayEndSendEveryDeliveryManHomeButKeepTheOrderState) {
    fileOrder(9001, true);
    manager().StartGame();
    delivery().AutoDeliveryOrder_Start();
    runSeconds(1.1);
    ASSERT_EQ(couriers().size(), 1u);
    FakeDeliveryMan* courier = couriers()[0];
    delivery().StopGame();
    EXPECT_EQ(courier->destroyed, 1);
    EXPECT_EQ(delivery().GetDeliveryManCount(), 0);
    EXPECT_EQ(delivery().GetDeliveryManToPickupCount(), 0);
    // Stopping removes the delivery men but leaves the automatic order cycle as it was;
    // AutoDeliveryOrder_Stop is what sets the status to None.
    EXPECT_NE(delivery().AutoOrderStatus(), Status::None);

    delivery().StartGame();
    // Half a second gets the check timer above zero without reaching a check, so the zero after
    // Cleanup is a real reset.
    engine().runFrames(30);
    ASSERT_GT(delivery()._elapsedForCheckDeliveryMan, 0.0f);
    delivery().Cleanup();
    EXPECT_EQ(delivery()._elapsedForCheckDeliveryMan, 0.0f);
    EXPECT_NE(delivery().AutoOrderStatus(), Status::None);
}

} // namespace
} // namespace flowtest
