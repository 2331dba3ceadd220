#include "engine/core/Transform.h"
#include "game/archive/ArchiveItems.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/Counter/QVPfCounterDriveThru.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeCustomerTrayOrBag.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/car/QVPfNPCCustomerCar.h"
#include "tests/game/cars/CarsTestSupport.h"
#include "tests/support/NeighbourDoubles.h"

namespace carstest {
namespace {

using game::QVPfNPCCustomerCar;
using CarStatus = QVPfNPCCustomerCar::_QVCarStatus;

// Cars of the shipped templates on the shipped drive-thru path, desk and pick-up table, with the store
// open and within its opening hours.
class CustomerCarTest : public ShippedStoreTest {
protected:
    void SetUp() override {
        ShippedStoreTest::SetUp();
        city().GlobalData().SetStoreOpened(true, false);
        store->OpenStoreService(game::DescriptorElement::QVStoreServiceType::DriveThru);
        desk = dynamic_cast<game::QVPfCounterBase*>(stock().CounterDriveThruDesk());
        table = dynamic_cast<game::QVPfMenuServeTable*>(
            stock().MenuServeTable_Get(QVType::MenuServeTable_DriveThru));
        ASSERT_NE(desk, nullptr);
        ASSERT_NE(table, nullptr);
        path = store->DriveThruDrivingPath();
        ASSERT_NE(path, nullptr);
    }

    // A car from the pool, placed and started as the customer sub-manager does.
    QVPfNPCCustomerCar* spawnCar(QVPfNPCCustomerCar* front, int type = 1) {
        auto* car = game::Managers::Instance()->ObjectPool()->PopupObject<QVPfNPCCustomerCar>(
            static_cast<game::QVObjectPoolItemType>(19020 + type), nullptr);
        EXPECT_NE(car, nullptr);
        if (!car) return nullptr;
        car->SetID(nextID++);
        car->transform().setPosition(path->pointAtDistance(0.0f));
        car->transform().lookAt(path->pointAtDistance(0.0f) + path->directionAtDistance(0.0f));
        car->SetDrivingPath(path, front, store->DrivingDistanceToOrderStation(),
                            store->DrivingDistanceToCounter());
        car->StartMoving(nullptr, nullptr, true);
        return car;
    }
    // Puts the car's paid order on the drive-thru table as the serving code does.
    void serve(QVPfNPCCustomerCar* car, QVCustomerOrderType type = QVCustomerOrderType::ToGo) {
        std::map<QVMenuType, int> menus;
        for (QVMenuType m : car->MenuToOrder())
            ++menus[m];
        ASSERT_NE(table->Tray_TryToPutMenuOnTray(car->CurrentCustomerOrderID(), type, menus, false), nullptr);
        city().CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
            QVType::MenuServeTable_DriveThru, car->CurrentCustomerOrderID(), type, true);
    }
    int waitFor(QVPfNPCCustomerCar* car, CarStatus status, int maxFrames = 60 * 30) {
        return runUntil([car, status] { return car->CarStatus() == status; }, maxFrames);
    }
    float money() { return game::Managers::Instance()->Archive()->Items().GetMoney(); }

    game::QVPfCounterBase* desk = nullptr;
    game::QVPfMenuServeTable* table = nullptr;
    engine::BezierPathComponent* path = nullptr;
    std::uint64_t nextID = 5001;
};

TEST_F(CustomerCarTest, TheShippedTemplatesLoadWithDriverWheelsAndTheirTypes) {
    for (int type = 1; type <= 4; ++type) {
        QVPfNPCCustomerCar* car = spawnCar(nullptr, type);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(static_cast<int>(car->CustomerType()), 200 + type);
        EXPECT_TRUE(game::DescriptorElement::IsCustomerTypeCar(car->CustomerType()));
        ASSERT_NE(car->Driver(), nullptr);
        EXPECT_NE(car->Driver()->PaymentMethod(), nullptr);
        EXPECT_EQ(car->GetParentHandOfPaymentMethod(), car->Driver()->PaymentMethod()->transform().parent());
        ASSERT_EQ(car->Wheels().size(), 4u);
        EXPECT_EQ(car->gameObject().tag(), "TagVehicle");
        EXPECT_NEAR(car->DistanceToEnd(), path->length() - 0.1f, 1e-4f);
        EXPECT_EQ(car->CarStatus(), CarStatus::MoveToOrderStation);
    }
    // The path's stops lie at the order station and the window.
    EXPECT_LT(glm::distance(path->pointAtDistance(31.1f), glm::vec3(13.5f, 0.0f, -5.0f)), 0.2f);
    EXPECT_LT(glm::distance(path->pointAtDistance(40.1f), glm::vec3(13.5f, 0.0f, 4.0f)), 0.2f);
}

TEST_F(CustomerCarTest, ACarPaysAtTheOrderStationWaitsForItsBagAndDrivesOff) {
    std::vector<float> changed, earned;
    game::Messenger::AddListener<float>(game::GameEvent::EVENT_MONEY_CHANGED, desk,
                                        [&](float m) { changed.push_back(m); });
    game::Messenger::AddListener<float>(game::GameEvent::EVENT_MONEY_EARNING_EFFECT, desk,
                                        [&](float m) { earned.push_back(m); });
    const float before = money();
    QVPfNPCCustomerCar* car = spawnCar(nullptr);
    ASSERT_GT(waitFor(car, CarStatus::WaitUntilMakeOrder), 0);
    EXPECT_NEAR(car->CurrentMovedDistance(), 31.1f, 0.2f);
    EXPECT_FLOAT_EQ(car->Wheels()[0]->Speed(), 0.0f);

    // 3 s at the station, then the menus are paid at once.
    const int ordered = waitFor(car, CarStatus::MoveToCounter);
    EXPECT_GE(ordered, 179);
    EXPECT_LE(ordered, 181);
    const float total = game::QVGameManager::Instance()->UtilCalculateTotalPriceOfMenu(menus->nextOrder);
    ASSERT_GT(total, 0.0f);
    EXPECT_FLOAT_EQ(money(), before + total);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_FLOAT_EQ(changed[0], before + total);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_FLOAT_EQ(earned[0], total);
    EXPECT_NE(car->CurrentCustomerOrderID(), 0u);
    EXPECT_EQ(car->MenuToOrder(), menus->nextOrder);
    auto* record = city().CustomerWaitingMenu().GetCustomerWaitingMenuOf(QVType::MenuServeTable_DriveThru,
                                                                         car->CurrentCustomerOrderID());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CustomerID, car->ID());
    EXPECT_FLOAT_EQ(record->TipOnTable, 0.0f);
    EXPECT_FLOAT_EQ(record->TipOnCounter, game::AfxNumberBalancing::GetTipOnCashierDeak(total));
    EXPECT_FLOAT_EQ(car->TipOnCounter(), record->TipOnCounter);

    // At the window it becomes the desk's pending customer and waits for its order.
    ASSERT_GT(waitFor(car, CarStatus::WaitUntilMenuPrepared), 0);
    EXPECT_EQ(desk->PendingCustomer(), car);
    ASSERT_EQ(cars->entered.size(), 1u);
    frames(60 * 4);
    EXPECT_EQ(car->CarStatus(), CarStatus::WaitUntilMenuPrepared);

    // Served: seen within a second, taken a second later, gone from the table and the save.
    serve(car);
    const int seen = waitFor(car, CarStatus::WaitBeforePickupMenu, 61);
    ASSERT_GT(seen, 0);
    const int taken = waitFor(car, CarStatus::WaitBeforeLeaveCounter, 61);
    EXPECT_GE(seen + taken, 60);
    EXPECT_LE(seen + taken, 121);
    ASSERT_NE(car->CustomerTrayOrBag(), nullptr);
    EXPECT_EQ(car->CustomerTrayOrBag()->transform().parent(), car->transform().find("Driver/RightHand"));
    EXPECT_EQ(table->Tray_PeekTray(car->CurrentCustomerOrderID()), nullptr);
    EXPECT_EQ(city().CustomerWaitingMenu().GetCustomerWaitingMenuOf(QVType::MenuServeTable_DriveThru,
                                                                    car->CurrentCustomerOrderID()),
              nullptr);
    EXPECT_FALSE(city().CustomerWaitingMenu().MenuServeTable_HasOrderInTable(QVType::MenuServeTable_DriveThru,
                                                                             car->CurrentCustomerOrderID()));

    // Half a second later it leaves the desk and drives to the end of the path.
    const int left = waitFor(car, CarStatus::MoveOut, 40);
    EXPECT_GE(left, 29);
    EXPECT_LE(left, 31);
    EXPECT_EQ(desk->PendingCustomer(), nullptr);
    ASSERT_EQ(cars->left.size(), 1u);
    ASSERT_GT(runUntil([&] { return !cars->removed.empty(); }, 60 * 20), 0);
    EXPECT_TRUE(car->IsObjectPooled());
}

TEST_F(CustomerCarTest, ACarBrakesBehindTheCarAheadAndSetsOffAgainWhenItMovesOn) {
    game::QVStaticData::Instance()->StoreOption->CustomerCarMoveSpeed = 6.0f;
    // The front car orders at 20 and waits at a window at 30 until it is served.
    QVPfNPCCustomerCar* front = spawnCar(nullptr);
    front->SetDrivingPath(path, nullptr, 20.0f, 30.0f);
    ASSERT_GT(waitFor(front, CarStatus::WaitUntilMenuPrepared), 0);
    QVPfNPCCustomerCar* car = spawnCar(front);
    // Accelerating at 5 up to 6 units per second; the wheels turn at the car's speed.
    frames(36);
    EXPECT_NEAR(car->CurrentCarSpeed(), 3.0f, 0.01f);
    EXPECT_NEAR(car->Wheels()[2]->Speed(), car->CurrentCarSpeed(), 1e-6f);
    ASSERT_GT(runUntil([&] { return car->IsBlockedByFrontCar(); }, 60 * 10), 0);
    EXPECT_FLOAT_EQ(car->CurrentCarSpeed(), 6.0f);
    // From 6 to 0 within 0.12 s, rounded up to whole frames.
    const int stopped = runUntil([&] { return car->CurrentCarSpeed() == 0.0f; }, 20);
    EXPECT_EQ(stopped, 8);
    const float standing = car->CurrentMovedDistance();
    EXPECT_NEAR(standing, 22.0f, 0.6f);
    frames(60);
    EXPECT_FLOAT_EQ(car->CurrentMovedDistance(), standing);
    EXPECT_FLOAT_EQ(car->Wheels()[0]->Speed(), 0.0f);

    // Served, the front car drives on; once it is more than 8 units ahead the car accelerates again.
    serve(front);
    ASSERT_GT(runUntil([&] { return car->CurrentCarSpeed() > 0.0f; }, 60 * 5), 0);
    EXPECT_GT(front->CurrentMovedDistance() - car->CurrentMovedDistance(), 8.0f);
    EXPECT_NEAR(car->CurrentCarSpeed(), 5.0f / 60.0f, 1e-3f);
}

TEST_F(CustomerCarTest, AFrontCarBackInThePoolAndReusedBehindDoesNotHoldTheCarBack) {
    QVPfNPCCustomerCar* front = spawnCar(nullptr);
    frames(60);
    QVPfNPCCustomerCar* car = spawnCar(front);
    ASSERT_GT(waitFor(car, CarStatus::WaitUntilMakeOrder), 0);
    // The front car is taken off the path and handed out again as a new car, now behind.
    front->DestroySelf(0.0f, 0.0f);
    QVPfNPCCustomerCar* reused = spawnCar(car);
    ASSERT_EQ(reused, front);
    EXPECT_FALSE(car->IsBlockedByFrontCar());
    // The car drives on from the station, and the new car behind is held only by it.
    ASSERT_GT(waitFor(car, CarStatus::MoveToCounter), 0);
    for (int i = 0; i < 60 * 3; ++i) {
        frames(1);
        ASSERT_FALSE(car->IsBlockedByFrontCar());
    }
    EXPECT_GT(car->CurrentMovedDistance(), 31.1f + 1.0f);

    // Two cars linked to each other never both wait: only the car behind counts the gap.
    QVPfNPCCustomerCar* a = spawnCar(nullptr, 2);
    ASSERT_GT(runUntil([a] { return a->CurrentMovedDistance() > 5.0f; }, 60 * 5), 0);
    QVPfNPCCustomerCar* b = spawnCar(a, 3);
    a->SetDrivingPath(path, b, 31.1f, 40.1f);
    for (int i = 0; i < 60 * 3; ++i) {
        frames(1);
        ASSERT_FALSE(a->IsBlockedByFrontCar() && b->IsBlockedByFrontCar()) << i;
        ASSERT_FALSE(a->IsBlockedByFrontCar()) << i;
    }
    EXPECT_GT(b->CurrentMovedDistance(), 0.0f);
}

TEST_F(CustomerCarTest, ClosingSendsAnUnpaidCarOffWhileAPaidCarAtTheWindowWaitsForItsOrder) {
    QVPfNPCCustomerCar* paid = spawnCar(nullptr);
    ASSERT_GT(waitFor(paid, CarStatus::WaitUntilMenuPrepared), 0);
    QVPfNPCCustomerCar* ordering = spawnCar(paid, 2);
    ASSERT_GT(waitFor(ordering, CarStatus::WaitUntilMakeOrder), 0);
    const float before = money();

    city().GlobalData().SetStoreOpened(false, false);
    const int off = waitFor(ordering, CarStatus::MoveOut, 31);
    EXPECT_GT(off, 0);
    EXPECT_FLOAT_EQ(money(), before);
    EXPECT_EQ(ordering->CurrentCustomerOrderID(), 0u);
    // The paid car lost its hold on the desk but still takes its order and leaves.
    EXPECT_EQ(paid->CarStatus(), CarStatus::WaitUntilMenuPrepared);
    EXPECT_EQ(paid->CurrentCounter(), nullptr);
    serve(paid);
    ASSERT_GT(waitFor(paid, CarStatus::MoveOut, 60 * 3), 0);
    EXPECT_NE(paid->CustomerTrayOrBag(), nullptr);
}

TEST_F(CustomerCarTest, WithNothingToOrderTheCarDrivesThroughUnpaid) {
    menus->nextOrder.clear();
    const float before = money();
    QVPfNPCCustomerCar* car = spawnCar(nullptr);
    ASSERT_GT(waitFor(car, CarStatus::MoveOut), 0);
    EXPECT_FLOAT_EQ(money(), before);
    EXPECT_EQ(city().CustomerWaitingMenu().GetCountForCustomerWaitingMenu(QVType::MenuServeTable_DriveThru),
              0);
    ASSERT_GT(runUntil([&] { return car->IsObjectPooled(); }, 60 * 20), 0);
    EXPECT_TRUE(cars->entered.empty());
}

TEST_F(CustomerCarTest, TheHornSoundsWhenACarRegistersAtADeskThePlayerOccupies) {
    testdoubles::NullPlayer player;
    ASSERT_TRUE(desk->Occupy(&player));
    QVPfNPCCustomerCar* car = spawnCar(nullptr);
    ASSERT_GT(waitFor(car, CarStatus::WaitUntilMenuPrepared), 0);
    EXPECT_EQ(plays("horn"), 1);
}

TEST_F(CustomerCarTest, ARestoredCarDrivesFromThePathStartStraightToTheCounter) {
    auto* car = game::Managers::Instance()->ObjectPool()->PopupObject<QVPfNPCCustomerCar>(
        game::QVObjectPoolItemType::QVPfNPCCustomerCar4, nullptr);
    car->SetID(77);
    car->SetCustomerOrderID(4242);
    car->SetMenuToOrder({QVMenuType::PizzaCheese});
    car->SetDrivingPath(path, nullptr, store->DrivingDistanceToOrderStation(),
                        store->DrivingDistanceToCounter());
    car->RestoreCarToWaitingMenu(0.0f);
    const float before = money();
    bool stoppedOnTheWay = false;
    const int reached = runUntil(
        [&] {
            if (car->CarStatus() == CarStatus::WaitUntilMakeOrder) stoppedOnTheWay = true;
            return car->CarStatus() == CarStatus::WaitUntilOccupyCounter ||
                   car->CarStatus() == CarStatus::WaitUntilMenuPrepared;
        },
        60 * 20);
    ASSERT_GT(reached, 0);
    EXPECT_FALSE(stoppedOnTheWay);
    EXPECT_NEAR(car->CurrentMovedDistance(), 40.1f, 0.2f);
    EXPECT_FLOAT_EQ(money(), before);
    EXPECT_EQ(car->CurrentCustomerOrderID(), 4242u);
}

} // namespace
} // namespace carstest

namespace carstest {
namespace {

// Three cars on the shipped store: they queue, order and pay one after another, are served at the
// window in turn and leave in the order they came.
TEST_F(CustomerCarTest, ThreeCarsQueueOrderPayAreServedAndLeaveInOrder) {
    std::vector<QVPfNPCCustomerCar*> queue;
    QVPfNPCCustomerCar* last = nullptr;
    for (int i = 0; i < 3; ++i) {
        // The customer sub-manager spawns the next car once the last one is more than 3 units along.
        if (last) {
            ASSERT_GT(runUntil([last] { return last->CurrentMovedDistance() > 3.0f; }, 60 * 10), 0);
        }
        last = spawnCar(last, i + 1);
        queue.push_back(last);
    }
    const float before = money();
    std::vector<std::uint64_t> leftIn;
    std::vector<float> gaps;
    for (int frame = 0; frame < 60 * 120 && leftIn.size() < 3; ++frame) {
        frames(1);
        for (std::size_t i = 1; i < queue.size(); ++i)
            if (!queue[i]->IsObjectPooled() && !queue[i - 1]->IsObjectPooled() &&
                queue[i - 1]->CarStatus() != CarStatus::Ready)
                gaps.push_back(queue[i - 1]->CurrentMovedDistance() - queue[i]->CurrentMovedDistance());
        // Whoever waits at the window is served.
        for (QVPfNPCCustomerCar* car : queue)
            if (car->CarStatus() == CarStatus::WaitUntilMenuPrepared && car->CurrentCounter() &&
                !table->Tray_PeekTray(car->CurrentCustomerOrderID()))
                serve(car);
        while (leftIn.size() < cars->removed.size())
            leftIn.push_back(dynamic_cast<QVPfNPCCustomerCar*>(cars->removed[leftIn.size()]) ==
                                     queue[leftIn.size()]
                                 ? leftIn.size()
                                 : 99);
    }
    ASSERT_EQ(leftIn.size(), 3u);
    EXPECT_EQ(leftIn, (std::vector<std::uint64_t>{0, 1, 2}));
    for (float gap : gaps)
        EXPECT_GE(gap, 0.0f); // nobody overtakes
    const auto total = game::QVGameManager::Instance()->UtilCalculateTotalPriceOfMenu(menus->nextOrder);
    EXPECT_NEAR(money(), before + 3.0f * total, 1e-3f);
    EXPECT_EQ(cars->entered.size(), 3u);
    EXPECT_EQ(city().CustomerWaitingMenu().GetCountForCustomerWaitingMenu(QVType::MenuServeTable_DriveThru),
              0);
    EXPECT_EQ(desk->PendingCustomer(), nullptr);
}

} // namespace
} // namespace carstest

#include "game/datatype/QVDataTypeInteractableInfo.h"

namespace carstest {
namespace {

TEST_F(CustomerCarTest, DecorationsRaiseTheCarsCounterTipAndTheTableTipStaysZero) {
    // A picture adding 10 % to tips, and an order of exactly 10.
    for (auto& row : game::QVStaticData::Instance()->_inventoryDecorator->_inventoryItems)
        if (row.Inventory == static_cast<QVType>(50201)) row.CustomerAdditionalTip = 10.0f;
    auto picture = std::make_shared<game::QVDataTypeInteractableInfo>();
    picture->ItemID = 3001;
    picture->SelfType = static_cast<QVType>(50201);
    ASSERT_TRUE(city().StockEtc().AddOrUpdateStock(picture, false));
    ASSERT_NEAR(city().StockEtc().GetAdditionalTipPercentage(), 0.1f, 1e-6f);
    city().MenuPrice().SetPriceOf(QVMenuType::PizzaCheese, 10.0f, false);
    menus->nextOrder = {QVMenuType::PizzaCheese};

    QVPfNPCCustomerCar* car = spawnCar(nullptr);
    ASSERT_GT(waitFor(car, CarStatus::MoveToCounter), 0);
    EXPECT_NEAR(car->TipOnCounter(), 0.5f * 2.0f * 1.1f, 1e-5f);
    EXPECT_FLOAT_EQ(car->TipOnTable(), 0.0f);
}

TEST_F(CustomerCarTest, AReusedCarSetsOffAtTheSpeedItLeftThePathWith) {
    menus->nextOrder.clear();
    QVPfNPCCustomerCar* car = spawnCar(nullptr);
    ASSERT_GT(runUntil([car] { return car->IsObjectPooled(); }, 60 * 30), 0);
    const float leaving = car->CurrentCarSpeed();
    EXPECT_GT(leaving, 4.0f);
    EXPECT_EQ(car->CarStatus(), CarStatus::Ready);
    EXPECT_FLOAT_EQ(car->CurrentMovedDistance(), 0.0f);
    EXPECT_FLOAT_EQ(car->DistanceToOrderStation(), 5.0f);
    EXPECT_FLOAT_EQ(car->DistanceToCounter(), 10.0f);
    QVPfNPCCustomerCar* again = spawnCar(nullptr);
    ASSERT_EQ(again, car);
    frames(1);
    // Not from a standstill: the first frame already covers a frame at the old speed.
    EXPECT_FLOAT_EQ(again->CurrentCarSpeed(), leaving);
    EXPECT_NEAR(again->CurrentMovedDistance(), leaving / 60.0f, 1e-3f);
}

} // namespace
} // namespace carstest
