/*
 * Runs the shipped play scene and checks that the delivery table's order screen follows incoming
 * delivery orders only while the table is enabled. The set-up builds and opens the store, acquires
 * a menu, opens the delivery service and fixes the interval between its automatic orders. The test
 * then runs frames until a given number of orders is waiting and compares that with the rows on
 * the screen.
 */
#include "tests/support/PlaySceneFixture.h"

#include "engine/core/GameObject.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Counter/QVPfPosDeviceDelivery.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderScreen.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableDelivery.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

#include <string>
#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using Service = game::DescriptorElement::QVStoreServiceType;

// Deriving from the manager lets these functions name its protected members. The pointers they
// return belong to the base type, so they can be applied to the real manager without creating a
// DeliveryAccess object.
struct DeliveryAccess : game::QVGameManagerDelivery {
    static auto period() { return &DeliveryAccess::_autoOrderPeriodRange; }
    static auto handlers() { return &DeliveryAccess::_onDeliveryOrderReceived; }
};

// The shipped store after the real start-up, built, open and with its delivery service opened.
class ShippedDeliveryTableTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        // Stops here if the scene did not start, because the lines below use the manager and its
        // city without checking them.
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        game::QVGameManager* manager = game::QVGameManager::Instance();
        store = dynamic_cast<game::QVPfStore*>(manager->City()->Store());
        delivery = manager->DeliveryService();
        ASSERT_TRUE(store && delivery);
        task->ConstructStore_Construct();
        run->runFor(3.0);
        city()->GlobalData().SetStoreOpened(true, true);
        // The menu is acquired before the stock is refreshed, so the refresh already finds the
        // pizza, and both come before the delivery service opens.
        city()->MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, false);
        manager->Stock()->RefreshAcquiredMenu();
        city()->GlobalData().StoreService_SetOpened(Service::Delivery, false);
        ASSERT_TRUE(store->StoreService_Open(Service::Delivery, true));
        // Each link down to the order screen is checked here once, so the helpers can follow the
        // same chain unchecked.
        table = dynamic_cast<game::QVPfMenuServeTableDelivery*>(store->MenuServeTableDelivery());
        ASSERT_TRUE(table && table->PosDelivery() && table->PosDelivery()->OrderScreen());
        ASSERT_TRUE(table->gameObject().activeInHierarchy());
        (delivery->*DeliveryAccess::period()) = glm::vec2(1.0f, 1.0f);
    }

    static game::ArchiveCityDataWrapper* city() {
        return game::Managers::Instance()->Archive()->CurrentCityData();
    }
    int waiting() const {
        return city()->CustomerWaitingMenu().GetCountForCustomerWaitingMenu(QVType::MenuServeTable_Delivery);
    }
    // Runs until the delivery service has booked `count` orders in all.
    void runUntilWaiting(int count) {
        // The limit of 60 * 30 = 1800 frames turns a service that books nothing into a failed test
        // and not an endless loop. The equality check also fails if more than `count` orders are
        // waiting.
        for (int frame = 0; frame < 60 * 30 && waiting() < count; ++frame)
            run->runFrame();
        ASSERT_EQ(waiting(), count);
    }
    bool subscribed() const {
        for (const auto& [owner, handler] : delivery->*DeliveryAccess::handlers())
            if (owner == table) return true;
        return false;
    }
    // Counts rows by their own switch and skips null entries, so the result does not depend on
    // whether the table above them is active.
    int rowsShown() const {
        int shown = 0;
        for (const auto& row : table->PosDelivery()->OrderScreen()->Rows())
            if (row && row->gameObject().activeSelf()) ++shown;
        return shown;
    }

    game::QVPfStore* store = nullptr;
    game::QVGameManagerDelivery* delivery = nullptr;
    game::QVPfMenuServeTableDelivery* table = nullptr;
};

// Each order the delivery service receives refreshes the table's order screen while the table is enabled;
// a disabled table misses the orders received meanwhile until something refreshes it again.
TEST_F(ShippedDeliveryTableTest, TheOrderScreenFollowsTheDeliveryServicesReceivedOrdersWhileEnabled) {
    ASSERT_EQ(rowsShown(), 0);
    EXPECT_TRUE(subscribed());
    runUntilWaiting(1);
    ASSERT_EQ(rowsShown(), 1);
    const std::string first = table->PosDelivery()->OrderScreen()->Rows()[0]->OrderText();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the order number open.
    EXPECT_EQ(first.rfind("1. Order #", 0), 0u) << first;

    table->gameObject().setActive(false);
    EXPECT_FALSE(subscribed());
    // The service goes on booking while the table is off, so the count reaches 2 but the screen is
    // not told.
    runUntilWaiting(2);
    table->gameObject().setActive(true);
    EXPECT_TRUE(subscribed());
    EXPECT_EQ(rowsShown(), 1) << "the order received while disabled did not reach the screen";

    // The third order refreshes the whole list, so the rows go from 1 straight to 3 and the missed
    // order appears as well.
    runUntilWaiting(3);
    EXPECT_EQ(rowsShown(), 3);
}

} // namespace
