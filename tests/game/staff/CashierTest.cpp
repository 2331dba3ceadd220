/*
 * Tests a cashier at its two workplaces: checking a customer out at the front desk and handing out
 * orders at the drive-thru pick-up table. Counter and table are built from small JSON templates
 * and registered with the stock, and the cashier comes from the staff registry. Each test hires a
 * cashier for a counter type, steps frames until it stands at its place, and then supplies work or
 * ends the hire. Results are read from the customer, the player's money, the shelf and the city's
 * order records.
 */
#include "engine/data/Documents.h"
#include "engine/data/Resources.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/Counter/QVPfCounterFront.h"
#include "game/map/interactable/Counter/QVPfPosDevice.h"
#include "game/map/interactable/QVPfStorageBase.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"
#include "game/map/npc/staff/QVPfNPCStaffCashier.h"
#include "tests/game/staff/StaffTestSupport.h"
#include "tests/support/NeighbourDoubles.h"

#include <nlohmann/json.hpp>

namespace {

using namespace stafftest;
using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVPaymentType = game::DescriptorElement::QVPaymentType;
using CashierStatus = game::QVPfNPCStaffCashier::_QVCashierStatus;

// A customer at the counter that pays cash or card when asked, as the walking customer does.
class PayingCustomer : public engine::Component, public testdoubles::CheckoutCustomer {
public:
    // Wants one cheese pizza and carries 20 in cash by default. Tests change the cash or the means
    // of payment to suit their case.
    PayingCustomer() : CheckoutCustomer(9) {
        type = game::DescriptorElement::QVCustomerType::Customer1;
        menus = {QVMenuType::PizzaCheese};
        cash = 20.0f;
    }
};

class CashierTest : public StaffTest {
protected:
    // Builds an object from JSON text and returns its first T, searching children and inactive
    // objects as well. Malformed text throws from the parser, while a failed instantiation returns
    // null.
    template <class T> T* make(const std::string& rootObject) {
        auto doc = std::make_shared<engine::Template>("Tests/Cashier", nlohmann::json::parse(rootObject));
        m_templates.push_back(doc);
        engine::GameObject* object = engine::Resources::of(engine()).instantiate(*doc);
        return object ? object->getComponentInChildren<T>(true) : nullptr;
    }
    game::QVPfCounterFront* frontDesk() {
        // References are written as paths that begin with the root's name, such as "Counter/POS",
        // so renaming the root means changing them too. Child positions are relative: with the
        // counter at z = -3, the working point at 1 lies at z = -2 in the world.
        auto* counter =
            make<game::QVPfCounterFront>(R"({"name": "Counter", "position": [0, 0, -3], "children": [
            {"name": "POS", "components": [{"type": "QVPfPosDevice"}]},
            {"name": "Tray"}, {"name": "Work", "position": [0, 0, 1]}, {"name": "Ready", "position": [2, 0, 1]}],
            "components": [{"type": "BoxCollider"}, {"type": "QVPfCounterFront", "fields": {
            "_interactableType": 11, "_posDevice": {"ref": "Counter/POS", "component": "QVPfPosDevice"},
            "_posTray": {"ref": "Counter/Tray"}, "_posStaffWorking": {"ref": "Counter/Work"},
            "_posStaffReady": {"ref": "Counter/Ready"}}}]})");
        if (counter) {
            // Opening and registering are done by hand because no store is there to do it. The
            // cashier is told a counter type and not this object, so it depends on the
            // registration to get here.
            counter->SetOpened(true);
            game::QVGameManager::Instance()->Stock()->Counter_Register(counter);
        }
        return counter;
    }
    game::QVPfMenuServeTable* driveThruTable() {
        // Has a single tray, taken from the shipped tray template, so one order at a time can be
        // laid out. The working point comes to (3, 0, -2) in the world.
        auto* table =
            make<game::QVPfMenuServeTable>(R"({"name": "Table", "position": [3, 0, -3], "children": [
            {"template": "Prefabs/Element/QVPfMenuServeTableTray", "name": "A", "position": [0, 1, 0]},
            {"name": "Work", "position": [0, 0, 1]}, {"name": "Ready", "position": [1, 0, 1]}],
            "components": [{"type": "BoxCollider"}, {"type": "QVPfMenuServeTable", "fields": {
            "_interactableType": 202, "_trays": [{"ref": "Table/A", "component": "QVPfMenuServeTableTray"}],
            "_posStaffWorking": {"ref": "Table/Work"}, "_posStaffReady": {"ref": "Table/Ready"}}}]})");
        if (table) game::QVGameManager::Instance()->Stock()->MenuServeTable_Register(table);
        return table;
    }
    // Hires in a fixed order: the record in the city data, the assigned counter, the character,
    // the start of work and finally the status. The record and the counter must exist before the
    // character looks for its place.
    game::QVPfNPCStaffCashier* hire(QVStaffType type, QVType counter, bool temporary) {
        if (temporary)
            city().Staff().HireStaffTemporarily(type, true, false);
        else
            city().Staff().HireStaffPermanantly(type, false);
        city().Staff().Cashier_SetWorkingCounter(type, counter, false);
        auto* cashier =
            dynamic_cast<game::QVPfNPCStaffCashier*>(game::QVGameManager::Instance()->Staff()->CreateStaffAt(
                type, point({6.0f, 0.0f, 4.0f}), nullptr));
        if (!cashier) return nullptr;
        cashier->StartWork();
        // Must agree with the kind of record made above, so both follow the same flag.
        cashier->SetHiringStatus(temporary ? QVHiringStatus::HiredTemporary
                                           : QVHiringStatus::HiredPermanantly);
        return cashier;
    }
    float money() { return game::Managers::Instance()->Archive()->Items().GetMoney(); }

    // Keeps every document that make() parses for as long as the fixture lives, so the objects
    // built from them do not outlast their templates.
    std::vector<std::shared_ptr<const engine::Template>> m_templates;
};

TEST_F(CashierTest, AFrontDeskCashierChecksACashCustomerOutWithTheExactChange) {
    game::QVPfCounterFront* counter = frontDesk();
    ASSERT_NE(counter, nullptr);
    game::QVPfNPCStaffCashier* cashier = hire(QVStaffType::Cashier1, QVType::Counter_FrontDesk1, false);
    ASSERT_NE(cashier, nullptr) << "the shipped cashier template";
    // The cashier has to be at the counter before the customer comes, so that the frames counted
    // below cover the checkout and not the walk.
    ASSERT_GT(framesUntil([&] { return cashier->CashierStatus() == CashierStatus::Checkout_WaitCustomer; },
                          60 * 20),
              0);
    EXPECT_TRUE(counter->IsOccupiedByStaff());

    auto* customer = engine().createObject("Customer")->addComponent<PayingCustomer>();
    ASSERT_TRUE(counter->PendingOrder_RegisterCustomer(customer));
    // The price comes from the game's own calculation, so the test holds when menu prices change.
    const float total = game::QVGameManager::Instance()->UtilCalculateTotalPriceOfMenu(customer->menus);
    // Set after registering but before another frame runs, so the cashier meets the final amount.
    // With a total of 8 the customer hands over 14.6: the money must rise by 8 and the change must
    // be 6.6.
    customer->cash = total + 6.6f;
    const float before = money();
    ASSERT_GT(framesUntil([&] { return customer->paid; }, 60 * 20), 0);
    EXPECT_EQ(customer->requests, 1);
    EXPECT_NEAR(money() - before, total, 1e-3f);
    EXPECT_NEAR(dynamic_cast<game::QVPfPosDevice*>(counter->PosDevice())->CashGiving(), 6.6f, 1e-3f);
    EXPECT_EQ(counter->PendingCustomer(), nullptr);
    // The checkout moves the order on: the counter no longer has a pending customer, and the
    // pick-up table has one waiting order.
    EXPECT_EQ(city().CustomerWaitingMenu().GetCountForCustomerWaitingMenu(QVType::MenuServeTable_Front), 1);
    EXPECT_EQ(cashier->CashierStatus(), CashierStatus::Checkout_WaitCustomer);
}

TEST_F(CashierTest, APaymentThePlayerAlreadyRequestedIsFinishedWithoutASecondRequest) {
    game::QVPfCounterFront* counter = frontDesk();
    game::QVPfNPCStaffCashier* cashier = hire(QVStaffType::Cashier1, QVType::Counter_FrontDesk1, false);
    ASSERT_TRUE(counter && cashier);
    ASSERT_GT(framesUntil([&] { return cashier->CashierStatus() == CashierStatus::Checkout_WaitCustomer; },
                          60 * 20),
              0);
    auto* customer = engine().createObject("Customer")->addComponent<PayingCustomer>();
    customer->payWith = QVPaymentType::CreditCard;
    ASSERT_TRUE(counter->PendingOrder_RegisterCustomer(customer));
    // Stands for the player's request and already counts as the first one. The cashier must notice
    // it and just finish the payment; a request of its own would raise the counter to 2.
    customer->RequestPayment(12.0f, counter, true);
    ASSERT_GT(framesUntil([&] { return customer->paid; }, 60 * 20), 0);
    EXPECT_EQ(customer->requests, 1);
}

TEST_F(CashierTest, ATemporaryCashierServingAtTheDriveThruLeavesWhenItsHireEndsAndFreesTheTable) {
    game::QVPfMenuServeTable* table = driveThruTable();
    ASSERT_NE(table, nullptr);
    // Hired for good here so that the registry's watch leaves it alone until the test ends the hire.
    game::QVPfNPCStaffCashier* cashier = hire(QVStaffType::Cashier2, QVType::Counter_DriveThru1, false);
    ASSERT_NE(cashier, nullptr);
    ASSERT_GT(framesUntil([&] { return cashier->CashierStatus() == CashierStatus::MenuServeTable_Serving; },
                          60 * 20),
              0);
    EXPECT_TRUE(table->IsOccupiedByStaff());
    // The registry ends the hire as it ends a temporary one: the record goes, the status follows.
    city().Staff().RemoveStaff(QVStaffType::Cashier2, false);
    cashier->SetHiringStatus(QVHiringStatus::HiredTerminated);
    EXPECT_GT(framesUntil([&] { return cashier->MoveStatus() == MoveStatus::Move; }, 60), 0) << "within 1 s";
    // The status changes from terminated to job seeking when the cashier is done leaving, so the
    // table's slot is checked after that and not on the first step away.
    ASSERT_GT(framesUntil([&] { return cashier->HiringStatus() == QVHiringStatus::JobSeeking; }, 60 * 20), 0);
    EXPECT_FALSE(table->IsOccupiedByStaff()) << "the pick-up table's staff slot is free again";
}

// The save books a baked pizza a moment before its box reaches the rack, and may promise a menu no rack
// holds: a serving cashier waits until every menu of the order lies on a rack, then takes each box once.
TEST_F(CashierTest, AServingCashierWaitsUntilEveryMenuOfTheOrderIsOnARack) {
    game::QVPfMenuServeTable* table = driveThruTable();
    ASSERT_NE(table, nullptr);
    auto* rack = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfStorageContainer>(
        game::QVObjectPoolItemType::QVPfStorageRackPizza, nullptr);
    ASSERT_NE(rack, nullptr);
    // The id is set before the rack is registered, and the bookings below name the same 7000 with
    // storage 0.
    rack->SetID(7000);
    ASSERT_TRUE(
        game::QVGameManager::Instance()->Stock()->AddOrUpdateInstallableInventoryItem(rack, true, false));
    game::QVPfStorageBase* shelf = rack->GetStorageOf(0);
    ASSERT_NE(shelf, nullptr);
    // Puts one boxed pizza on the shelf without booking it; the bookings are made separately so
    // that the two can differ. The assertion inside ends the lambda and not the test.
    auto landBox = [&] {
        auto* box = game::Managers::Instance()->ObjectPool()->PopupFoodWrapper<game::QVPfFoodWrapper>(
            QVMenuType::PizzaCheese, nullptr);
        ASSERT_TRUE(shelf->TryToPushMenuItem(-1, box, false));
    };
    // Two pizzas are booked but one box lies on the shelf. By the records the order could be
    // served, by the rack it could not, which is the gap the cashier must wait out.
    city().CompletedMenu().AddCompletedMenu(7000, 0, QVMenuType::PizzaCheese, false);
    city().CompletedMenu().AddCompletedMenu(7000, 0, QVMenuType::PizzaCheese, false);
    landBox();
    city().CustomerWaitingMenu().AddCustomerWaitingMenu(
        QVType::MenuServeTable_DriveThru, 61, 9, game::DescriptorElement::QVCustomerType::Customer1, 14.6f,
        0.0f, 0.0f, {QVMenuType::PizzaCheese, QVMenuType::PizzaCheese}, false);
    auto handled = [&] {
        return city().CustomerWaitingMenu().MenuServeTable_HasOrderInTable(QVType::MenuServeTable_DriveThru,
                                                                           61);
    };
    game::QVPfNPCStaffCashier* cashier = hire(QVStaffType::Cashier2, QVType::Counter_DriveThru1, false);
    ASSERT_NE(cashier, nullptr);
    ASSERT_GT(framesUntil([&] { return cashier->CashierStatus() == CashierStatus::MenuServeTable_Serving; },
                          60 * 20),
              0);
    // Running into the time-out is the expected result here: 720 frames, 12 seconds, must pass
    // without the order being handled.
    EXPECT_EQ(framesUntil(handled, 60 * 12), -1) << "two serving periods with one box of two";
    // The one box is still on the shelf and no tray has been started, so the cashier did not take
    // part of the order while waiting for the rest.
    EXPECT_EQ(shelf->CountMenuObjects(QVMenuType::PizzaCheese), 1);
    EXPECT_EQ(table->Tray_PeekTray(61), nullptr);

    landBox();
    // Six seconds cover one serving period, half of the 12 waited above. Now that two boxes lie
    // there the next attempt has to succeed, which takes the shelf and the bookings from 2 to 0.
    ASSERT_GT(framesUntil(handled, 60 * 6), 0);
    EXPECT_NE(table->Tray_PeekTray(61), nullptr);
    EXPECT_EQ(shelf->CountMenuObjects(QVMenuType::PizzaCheese), 0);
    EXPECT_EQ(city().CompletedMenu_GetCount(QVMenuType::PizzaCheese), 0) << "each box unbooked once";
}

} // namespace
