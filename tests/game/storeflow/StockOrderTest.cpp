/*
 * Tests how the order manager books stock, times it and hands it out item by item. A booking
 * enters the city's order queue with a duration and a base time; as frames run, due orders reach
 * the OnHandleOrder receiver one item at a time until they leave the queue. The receiver here only
 * writes a log of order, item, frame and clock, so the tests can check exact spacing without
 * placing boxes. Game time moves the save clock through the frames that are run, while `skew`
 * moves the clock alone.
 */
#include "game/config/Define.h"
#include "game/map/gamemanager/QVGameManagerOrder.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "tests/game/storeflow/StoreFlowTestSupport.h"

#include <vector>

namespace {

using storeflowtest::QVType;

constexpr QVType kDough = QVType::Ingredient_Dough;
constexpr QVType kCheese = QVType::Ingredient_Cheese;

class StockOrderTest : public storeflowtest::StoreFlowTest {
protected:
    // The durations are written after startStore, into the tables the running store uses. Giving
    // both types 60 seconds lets the expected values below be worked out by hand, independent of
    // the shipped numbers.
    void SetUp() override {
        StoreFlowTest::SetUp();
        startStore();
        setDeliveryDuration(kDough, 60.0f);
        setDeliveryDuration(kCheese, 60.0f);
    }
    // The flag is static and would outlive the test, making later bookings immediate, so it is
    // reset even for tests that never set it.
    void TearDown() override {
        game::Define::SetDebugMakeCreatives(false);
        StoreFlowTest::TearDown();
    }

    game::QVGameManagerOrder& orders() { return *manager().Order(); }
    game::ArchiveCityDataOrder& queue() { return city().Order(); }

    // Records every handed-out item: the order, its item at the processed position and the frame.
    void receive() {
        // The processed count has not yet been raised when the receiver is called, so it is the
        // index of the item being handed out. An index past the list is logged as None instead of
        // being read.
        orders().OnHandleOrder = [this](const game::QVDataTypeOrderInfo& order, int count) {
            EXPECT_EQ(count, 1);
            const auto index = static_cast<std::size_t>(order.OrderProcessedCount);
            handed.push_back(Handed{order.OrderID,
                                    index < order.OrderItems.size() ? order.OrderItems[index] : QVType::None,
                                    engine().time().frameCount, now()});
        };
    }

    struct Handed {
        std::uint64_t order;
        QVType item;
        std::int64_t frame;
        engine::DateTime at;
    };
    std::vector<Handed> handed;
};

TEST_F(StockOrderTest, OneBoxArrivesOnceItsDurationHasPassed) {
    receive();
    // Booked without an override, so the 60 seconds come from the table row.
    ASSERT_TRUE(orders().AddNewOrder(std::vector<QVType>{kDough}, false, 0.0f));
    const game::QVDataTypeOrderInfo* order = queue().GetFirstDeliveryOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->DeliveryDuration, 60.0f);
    EXPECT_EQ(order->DeliveryBaseTime, now());
    EXPECT_EQ(order->OrderTime, now());
    // Runs 3594 frames, just short of the 3600 that make up 60 seconds; the 12 frames that follow
    // cross the mark.
    runSeconds(59.9);
    EXPECT_TRUE(handed.empty());
    runSeconds(0.2);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].item, kDough);
    EXPECT_EQ(queue().GetPendingOrderCount(), 0);
}

TEST_F(StockOrderTest, DurationsOfTheBookingForms) {
    struct Case {
        const char* name;
        std::vector<QVType> items;
        bool override_;
        float given;
        float expected;
    };
    // The rows' durations are summed and then reduced by the length of the list. Two boxes give
    // 120 seconds times 13/15, which is 104; thirty give 1800 times 0.4, which is 720, and forty
    // keep the factor 0.4. The item without a row adds no seconds but still counts for the length,
    // so 60 becomes 52. An override is taken as given.
    const std::vector<Case> cases{
        {"two boxes", {kDough, kCheese}, false, 0.0f, 104.0f},
        {"thirty boxes", std::vector<QVType>(30, kDough), false, 0.0f, 720.0f},
        {"forty boxes", std::vector<QVType>(40, kDough), false, 0.0f, 960.0f},
        {"a type without row adds nothing", {kDough, QVType::None}, false, 0.0f, 52.0f},
        {"override", {kDough, kCheese}, true, 7.0f, 7.0f},
    };
    // A fresh city hands out order ids from 1001.
    std::uint64_t id = 1001;
    // The orders stay queued from case to case, so each one is fetched by its own id and not as
    // the first in the queue.
    for (const Case& c : cases) {
        ASSERT_TRUE(orders().AddNewOrder(c.items, c.override_, c.given)) << c.name;
        const game::QVDataTypeOrderInfo* order = queue().OrderOf(id++);
        ASSERT_NE(order, nullptr) << c.name;
        EXPECT_NEAR(order->DeliveryDuration, c.expected, 1e-3f) << c.name;
        EXPECT_EQ(order->OrderItems, c.items) << c.name;
    }
}

TEST_F(StockOrderTest, ASingleTypeBookingIsNotReducedAndTheStagingFlagMakesItImmediate) {
    ASSERT_TRUE(orders().AddNewOrder(kDough, 5, false, 0.0f));
    const game::QVDataTypeOrderInfo* first = queue().GetFirstDeliveryOrder();
    EXPECT_EQ(first->OrderItems, std::vector<QVType>(5, kDough));
    // Five boxes of one type take the duration of a single row, 60 seconds, neither multiplied by
    // five nor shortened.
    EXPECT_EQ(first->DeliveryDuration, 60.0f);
    EXPECT_FALSE(orders().AddNewOrder(QVType::None, 1, false, 0.0f)) << "no item info";

    game::Define::SetDebugMakeCreatives(true);
    ASSERT_TRUE(orders().AddNewOrder(kCheese, 2, true, 30.0f));
    ASSERT_TRUE(orders().AddNewOrder(std::vector<QVType>{kDough, kDough}, false, 0.0f));
    // The flag wins over both sources of a duration: the given 30 seconds here and the table's
    // value in the next order.
    EXPECT_EQ(queue().OrderOf(first->OrderID + 1)->DeliveryDuration, 0.0f);
    EXPECT_EQ(queue().OrderOf(first->OrderID + 2)->DeliveryDuration, 0.0f);
}

TEST_F(StockOrderTest, AnEmptyListBooksNothing) {
    EXPECT_FALSE(orders().AddNewOrder(std::vector<QVType>{}, false, 0.0f));
    EXPECT_EQ(queue().GetPendingOrderCount(), 0);
}

TEST_F(StockOrderTest, AnOrderBookedBehindAPendingOneStartsWhenItIsThrough) {
    ASSERT_TRUE(orders().AddNewOrder(std::vector<QVType>{kDough}, false, 0.0f));
    runSeconds(10.0);
    ASSERT_TRUE(orders().AddNewOrder(std::vector<QVType>{kCheese}, false, 0.0f));
    const game::QVDataTypeOrderInfo* second = queue().OrderOf(queue().GetFirstDeliveryOrder()->OrderID + 1);
    ASSERT_NE(second, nullptr);
    // The pending order counts with its full 60 seconds although 10 have passed. Booked at second
    // 10, the second order therefore starts at second 70, not 60.
    EXPECT_EQ(second->DeliveryBaseTime, now().addSeconds(60.0)) << "now plus every pending duration";
}

TEST_F(StockOrderTest, ADueOrderOfFiveBoxesYieldsOnePerIntervalNeverTwoInAFrame) {
    receive();
    ASSERT_TRUE(orders().AddNewOrder(kDough, 5, false, 0.0f));
    // Only the save clock jumps, which makes the whole order due. The spacing of the items runs on
    // game time, so the boxes still come one by one.
    skew = 3600.0; // the game was closed for an hour
    runSeconds(10.0);
    ASSERT_EQ(handed.size(), 5u);
    // A second of 1/60 s frames may add up to just under a second in floats: 60 or 61 frames.
    for (std::size_t i = 0; i < handed.size(); ++i) {
        // The first gap counts from frame 0, so even the first item of an overdue order has to
        // wait a full interval.
        const std::int64_t gap = handed[i].frame - (i == 0 ? 0 : handed[i - 1].frame);
        EXPECT_GE(gap, 60) << "one per second, item " << i;
        EXPECT_LE(gap, 61) << "item " << i;
    }
    EXPECT_EQ(queue().GetPendingOrderCount(), 0);
}

TEST_F(StockOrderTest, ASpeedUpDeliversAtOnceAndReTimesTheQueue) {
    receive();
    ASSERT_TRUE(orders().AddNewOrder(kDough, 3, true, 600.0f));
    ASSERT_TRUE(orders().AddNewOrder(kCheese, 1, false, 0.0f));
    const std::uint64_t first = queue().GetFirstDeliveryOrder()->OrderID;
    const game::QVDataTypeOrderInfo* second = queue().OrderOf(first + 1);
    EXPECT_EQ(second->DeliveryBaseTime, now().addSeconds(600.0));

    runSeconds(5.0);
    // Hands out the first item within the call itself, before another frame runs; the rest of the
    // order follows through the normal timer.
    ASSERT_TRUE(orders().HandleOrderRightNow(first));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].item, kDough);
    EXPECT_EQ(queue().OrderOf(first)->OrderProcessedCount, 1);
    runSeconds(1.1);
    ASSERT_EQ(handed.size(), 3u)
        << "the timer had run on, so the second follows at once, the third a second later";
    EXPECT_EQ(handed[1].frame, handed[0].frame + 1);
    EXPECT_EQ(queue().GetPendingOrderCount(), 1);
    // The cheese was planned to start 600 seconds after booking. Its base time now moves to the
    // moment the last dough was handed out.
    EXPECT_EQ(second->DeliveryBaseTime, handed[2].at) << "re-timed from the finish, earlier than planned";
    // The last dough came 4 or 5 frames before the end of the previous run. After 58.5 seconds the
    // cheese is therefore still short of its 60, and 1.5 seconds more carry it just past them.
    runSeconds(58.5);
    EXPECT_EQ(handed.size(), 3u);
    runSeconds(1.5);
    ASSERT_EQ(handed.size(), 4u);
    EXPECT_EQ(handed[3].item, kCheese);
    EXPECT_FALSE(orders().HandleOrderRightNow(first)) << "no longer pending";
}

TEST_F(StockOrderTest, WithoutAReceiverDueOrdersStayUntouched) {
    ASSERT_TRUE(orders().AddNewOrder(kDough, 2, true, 0.0f));
    runSeconds(5.0);
    // With no receiver bound the speed-up reports failure, and the processed count stays 0, so no
    // item is lost.
    EXPECT_FALSE(orders().HandleOrderRightNow(queue().GetFirstDeliveryOrder()->OrderID));
    ASSERT_EQ(queue().GetPendingOrderCount(), 1);
    EXPECT_EQ(queue().GetFirstDeliveryOrder()->OrderProcessedCount, 0);

    receive();
    manager().StopGame();
    EXPECT_FALSE(orders().OnHandleOrder) << "stopping unbinds the receiver";
    // Binds the receiver again, so that the silence below is due to the stopped game and not to a
    // missing receiver.
    receive();
    runSeconds(5.0);
    EXPECT_TRUE(handed.empty()) << "nothing while stopped";
}

TEST_F(StockOrderTest, TheCartBooksThroughTheSubManager) {
    EXPECT_EQ(game::IQVGameManagerOrderBooking::Instance(), &orders());
    ASSERT_TRUE(game::orderapp::BookStockOrder(std::vector<QVType>{kDough, kCheese}));
    EXPECT_NEAR(queue().GetFirstDeliveryOrder()->DeliveryDuration, 104.0f, 0.01f);
}

} // namespace
