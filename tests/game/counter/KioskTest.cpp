/*
 * Runs a pooled kiosk through its self-checkout in simulated time. A registered customer is asked
 * to pay after about one second, the fake customer answers by submitting a card payment from
 * inside that call, and five seconds later the order is filed at the front table and the money is
 * added. The tests stop the clock just before and just after each of these moments. They also
 * cover what holds the sequence back or breaks it off: a full table, a vanished customer or an
 * empty order.
 */
#include "tests/game/counter/ServingTestSupport.h"

#include "game/framework/objectpool/QVObjectPoolItemType.h"
#include "game/map/interactable/Counter/QVPfPosDevice.h"
#include "game/map/interactable/Kiosk/QVPfKioskBase.h"
#include "game/map/store/QVPfCity.h"

namespace servingtest {
namespace {

using Status = game::QVPfKioskBase::_QVCheckoutSimulationStatus;

// The shipped kiosk from the pool, in the shipped city (whose store holds at most 10 waiting orders).
class KioskTest : public ServingTest {
protected:
    // The order matters: the base class sets up the services and game manager, the city is
    // registered next, and only then is the kiosk taken from the pool. The limit of 10 is asserted
    // because the full-table test files exactly that many orders. Running 1.1 s, or 66 frames,
    // brings the kiosk to WaitCustomer before a test begins.
    void SetUp() override {
        ServingTest::SetUp();
        engine::GameObject* object = engine::Resources::of(engine()).instantiate("Prefabs/Element/QVPfCity1");
        ASSERT_NE(object, nullptr);
        game::QVGameManager::Instance()->City_Register(object->getComponent<game::QVPfCity>());
        ASSERT_EQ(game::QVGameManager::Instance()->City_GetStoreMenuWaitPointMaxCount(), 10);
        kiosk = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfKioskBase>(
            game::QVObjectPoolItemType::QVPfKiosk, nullptr);
        ASSERT_NE(kiosk, nullptr);
        runSeconds(1.1);
        ASSERT_EQ(kiosk->CheckoutSimulationStatus(), Status::WaitCustomer);
    }
    int waitingAtFront() {
        return city().CustomerWaitingMenu().GetCountForCustomerWaitingMenu(QVType::MenuServeTable_Front);
    }
    // Order ids run upward from 9000, so a test can later remove the first one by number.
    void fileOrders(int count) {
        for (int i = 0; i < count; ++i)
            city().CustomerWaitingMenu().AddCustomerWaitingMenu(QVType::MenuServeTable_Front, 9000 + i,
                                                                50 + i, QVCustomerType::Customer2, 5.0f, 0.0f,
                                                                0.0f, {QVMenuType::PizzaCheese}, false);
    }

    // Set in SetUp. GoogleTest skips the test body after a fatal failure there, so the tests use
    // it without a null check.
    game::QVPfKioskBase* kiosk = nullptr;
};

TEST_F(KioskTest, NoOneOccupiesItAndItHasNoTipBox) {
    EXPECT_FALSE(kiosk->CanPlayerOrStaffOccupy());
    EXPECT_FALSE(kiosk->TipBox_HasTipBox());
    EXPECT_FALSE(kiosk->TipBox_IsValid());
    EXPECT_EQ(kiosk->TipBox_GetConnectedCounter(), QVType::None);
    EXPECT_NE(kiosk->WaitLine(), nullptr);
}

TEST_F(KioskTest, AsksForPaymentAfterOneSecondAndBooksTheExactTotalFiveSecondsLater) {
    auto* c = customer({QVMenuType::PizzaCheese, QVMenuType::DrinkCola});
    ASSERT_TRUE(kiosk->PendingOrder_RegisterCustomer(c));
    const float total = game::QVGameManager::Instance()->UtilCalculateTotalPriceOfMenu(c->menus);
    const float moneyBefore = game::Managers::Instance()->Archive()->Items().GetMoney();

    // 54 frames fall short of the one-second mark and 9 more pass it, so the call is pinned
    // between 0.9 s and 1.05 s. The same pair of steps brackets the end of checkout at about six
    // seconds.
    runSeconds(0.9);
    EXPECT_EQ(c->kioskReadyCalls, 0);
    runSeconds(0.15);
    EXPECT_EQ(c->kioskReadyCalls, 1);
    EXPECT_EQ(kiosk->PendingPaymentType(), QVPaymentType::CreditCard);
    EXPECT_FLOAT_EQ(kiosk->PendingPaymentTotalPrice(), total);
    EXPECT_EQ(kiosk->CheckoutSimulationStatus(), Status::WaitCheckoutComplete);

    runSeconds(4.9);
    EXPECT_FALSE(c->paid);
    runSeconds(0.15);
    EXPECT_TRUE(c->paid);
    EXPECT_FLOAT_EQ(game::Managers::Instance()->Archive()->Items().GetMoney(), moneyBefore + total);
    auto* filed =
        city().CustomerWaitingMenu().GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front, c->orderID);
    ASSERT_NE(filed, nullptr);
    EXPECT_FLOAT_EQ(filed->PaidMoneyAmount, total);
    // The fake customer starts with a counter tip of 1.5 and zeroes it when the kiosk calls, so 0
    // is filed here. The table tip of 2 is untouched and passes through.
    EXPECT_FLOAT_EQ(filed->TipOnCounter, 0.0f);
    EXPECT_FLOAT_EQ(filed->TipOnTable, 2.0f);
    EXPECT_EQ(filed->CustomerID, 77u);
    EXPECT_EQ(kiosk->PendingCustomer(), nullptr);
    EXPECT_EQ(kiosk->PendingPaymentType(), QVPaymentType::None);
    EXPECT_EQ(kiosk->CheckoutSimulationStatus(), Status::WaitCustomer);
}

TEST_F(KioskTest, AFullFrontTableHoldsTheCustomerAndTheRequestIsRetriedEveryTwoSeconds) {
    fileOrders(10);
    auto* c = customer();
    ASSERT_TRUE(kiosk->PendingOrder_RegisterCustomer(c));
    runSeconds(1.05);
    EXPECT_EQ(c->kioskReadyCalls, 0);
    // A refused test sets the timer back to about -1, and it must climb to 1 again, which takes 2
    // s. Attempts therefore fall near 1, 3 and 5 s.
    EXPECT_NEAR(kiosk->Elapsed(), -1.0f, 0.05f) << "the test runs again 2 s later";
    runSeconds(3.9);
    EXPECT_EQ(c->kioskReadyCalls, 0);
    // At about 4.95 s two attempts have failed. Removing one order leaves 9 of 10, and the next
    // 2.05 s are longer than one retry interval, so they must contain a successful attempt.
    ASSERT_TRUE(
        city().CustomerWaitingMenu().RemoveCustomerWaitingMenu(QVType::MenuServeTable_Front, 9000, false));
    ASSERT_EQ(waitingAtFront(), 9);
    runSeconds(2.05);
    EXPECT_EQ(c->kioskReadyCalls, 1);
}

TEST_F(KioskTest, ACustomerTakenAwayMidWaitFreesTheKiosk) {
    auto* c = customer();
    ASSERT_TRUE(kiosk->PendingOrder_RegisterCustomer(c));
    runSeconds(1.1);
    ASSERT_EQ(kiosk->CheckoutSimulationStatus(), Status::WaitCheckoutComplete);
    // The object is switched off, not destroyed, so the pointer stays valid. The kiosk has to
    // check for activity as well as existence, and one frame is enough for it to let go.
    c->gameObject().setActive(false); // parked in the pool
    engine().runFrames(1);
    EXPECT_EQ(kiosk->CheckoutSimulationStatus(), Status::WaitCustomer);
    EXPECT_EQ(kiosk->PendingCustomer(), nullptr);
    EXPECT_EQ(kiosk->PendingPaymentType(), QVPaymentType::None);
    // Longer than the five-second checkout, so a booking still under way for the lost customer
    // would have been filed by now.
    runSeconds(6.0);
    EXPECT_EQ(waitingAtFront(), 0) << "nothing booked for the lost customer";

    auto* next = customer();
    ASSERT_TRUE(kiosk->PendingOrder_RegisterCustomer(next));
    runSeconds(6.2);
    EXPECT_TRUE(next->paid);
}

TEST_F(KioskTest, ACustomerWithoutMenusIsNeverAskedToPay) {
    auto* c = customer({});
    ASSERT_TRUE(kiosk->PendingOrder_RegisterCustomer(c));
    // Eight seconds is well past the one-second request, and the status still reads WaitCustomer:
    // with no menus the checkout does not start.
    runSeconds(8.0);
    EXPECT_EQ(c->kioskReadyCalls, 0);
    EXPECT_EQ(kiosk->CheckoutSimulationStatus(), Status::WaitCustomer);
}

TEST_F(KioskTest, RegisteringAtAKioskLeavesItsDeviceAlone) {
    auto* withDevice = make<game::QVPfKioskBase>(R"({"name": "Kiosk", "children": [{"name": "POS",
        "components": [{"type": "QVPfPosDevice"}]}], "components": [{"type": "BoxCollider"},
        {"type": "QVPfKioskBase", "fields": {"_interactableType": 41002,
        "_posDevice": {"ref": "Kiosk/POS", "component": "QVPfPosDevice"}}}]})");
    ASSERT_NE(withDevice, nullptr);
    auto* pos = dynamic_cast<game::QVPfPosDevice*>(withDevice->PosDevice());
    ASSERT_NE(pos, nullptr);
    // The total is set before registration and must still read 6 afterwards. A front desk resets
    // its device at this point, so the kiosk's registration differs from it.
    pos->SetPaymentMethod(QVPaymentType::CreditCard, 6.0f, 0.0f, nullptr);
    ASSERT_TRUE(withDevice->PendingOrder_RegisterCustomer(customer()));
    EXPECT_FLOAT_EQ(pos->TotalPrice(), 6.0f);
}

} // namespace
} // namespace servingtest
