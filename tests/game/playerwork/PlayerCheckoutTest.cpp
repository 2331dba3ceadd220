/*
 * Drives the player's cashier work from a registered customer to booked money, and checks both the
 * resulting state and the order of the calls on the way. The fixture prices a pizza at 7.30, gives
 * the store 100.00 and puts the player at a front desk, so a test only has to bring a customer and
 * submit an amount. Customer, payment device and event listeners write to one shared log, which
 * makes call order comparable as a list of strings. Frames must run between registering, tapping
 * and paying, because the player's checkout status advances as the engine updates.
 */
#include "game/archive/ArchiveCityDataDailyReport.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/hud/QVPfUIWhatToDo.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "tests/game/playerwork/PlayerWorkSupport.h"

#include <algorithm>

using namespace playerwork;

namespace {

class PlayerCheckoutTest : public PlayerWorkTest {
protected:
    void SetUp() override {
        // The base set-up creates the engine services, the archive and the player that the lines
        // below use, so it has to run first.
        PlayerWorkTest::SetUp();
        city().MenuPrice().SetPriceOf(QVMenuType::PizzaCheese, 7.30f, false);
        items().SetMoney(100.0f);
        // The day's report is booked through the gameplay task; an inactive one runs no start-up of its own.
        engine::GameObject* taskObject = engine().createObject("Task");
        taskObject->setActive(false);
        player->SetParentTask(taskObject->addComponent<game::QVTaskMyGameMain>());
        counter = Counter(QVType::Counter_FrontDesk1);
        // Working at the desk is the starting state of every test here; the status then rests at
        // Checkout_WaitCustomer until a customer is registered.
        ASSERT_TRUE(player->_HandleInteractableActionStartCashierDeskCheckout(counter));
    }
    // A customer registered at the counter, asked to pay and having handed over its item.
    PayingCustomer* CustomerAtScreen(QVPaymentType payWith) {
        // Two frames carry the checkout to the screen: in the first the player notices the
        // registered customer and asks for payment, in the second it sees the tap and moves on.
        // Setting tapped before the first frame would skip the state checked in between. The check
        // is an EXPECT because a fatal assertion cannot be used in a function that returns a
        // value.
        PayingCustomer* c = Customer();
        c->payWith = payWith;
        EXPECT_TRUE(counter->PendingOrder_RegisterCustomer(c));
        engine().runFrame();
        EXPECT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitPayFromCustomer);
        c->tapped = true;
        engine().runFrame();
        return c;
    }
    int Position(const std::string& entry) const {
        const auto it = std::find(log.begin(), log.end(), entry);
        return it == log.end() ? -1 : static_cast<int>(it - log.begin());
    }

    // The desk opened in SetUp; CustomerAtScreen registers its customers here, so a test that
    // moves to another desk has to register them itself.
    WorkCounter* counter = nullptr;
};

} // namespace

// The customer hands over 10.00 for 7.30, so 2.70 is due back. Returning 2.60 is refused, while
// returning 4.00 is accepted and the loss is booked.
TEST_F(PlayerCheckoutTest, WrongChangeKeepsTheScreenAndRightChangeBooksInOrder) {
    PayingCustomer* c = CustomerAtScreen(QVPaymentType::Cash);
    ASSERT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitPaymentComplete);
    ASSERT_NE(player->PaymentScreen(), nullptr) << "the shipped cash screen";
    EXPECT_EQ(c->requests, 1);
    EXPECT_EQ(log.front(), "request 7.300000 player");
    EXPECT_EQ(log.back(), "pos method 201 7.300000 10.000000");

    // Clearing the log before each step lets the comparison cover exactly what that one call
    // caused.
    log.clear();
    player->_OnPaymentComplete(QVPaymentType::Cash, 2.60f);
    EXPECT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitPaymentComplete);
    EXPECT_NE(player->PaymentScreen(), nullptr);
    EXPECT_EQ(log, (Log{"sfx fail", "anim 1071", "emoji 1"}));
    EXPECT_FLOAT_EQ(items().GetMoney(), 100.0f);

    // Report before money, money before its effect, the waiting order before the counter is cleared.
    log.clear();
    // These listeners go in before the two below, so for the same event "money" is logged ahead of
    // "customers" and "waiting" ahead of "pending". The extra entries sample state at the moment
    // of the broadcast: a count of 1 shows the report was already booked, and "pending" shows the
    // counter still held its customer.
    ListenToBooking();
    game::Messenger::AddListener<float>(game::GameEvent::EVENT_MONEY_CHANGED, listenerOwner, [this](float) {
        log.push_back("customers " + std::to_string(city().DailyReport().GetCustomerCount()));
    });
    game::Messenger::AddListener<QVType, std::uint64_t>(
        game::GameEvent::EVENT_NEW_MENUORDER_ADDED, listenerOwner,
        [this](QVType, std::uint64_t) { log.push_back(counter->PendingCustomer() ? "pending" : "cleared"); });
    player->_OnPaymentComplete(QVPaymentType::Cash, 4.00f);
    const Log expected = {"pos correct",   "sfx joy",          "anim 1073",   "emoji 2",
                          "customer paid", "customer tip",     "pos leave",   "money 106.000000",
                          "customers 1",   "earning 6.000000", "waiting 201", "pending"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitCustomer);
    EXPECT_EQ(player->PaymentScreen(), nullptr);
    EXPECT_EQ(counter->PendingCustomer(), nullptr);
    EXPECT_FLOAT_EQ(items().GetMoney(), 106.0f);
    // Overpaid change is what was returned less what was due: 4.00 - 2.70 = 1.30. The tolerance
    // absorbs float rounding.
    EXPECT_NEAR(city().DailyReport().GetTotalChangeOverpaidAmount(), 1.30f, 1e-4f);
    const auto* waiting = city().CustomerWaitingMenu().GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front,
                                                                                c->CurrentCustomerOrderID());
    ASSERT_NE(waiting, nullptr);
    // The store keeps 10.00 - 4.00 = 6.00. The counter tip of 0.50 is stored beside it in the
    // waiting order and is not part of the 106.00.
    EXPECT_FLOAT_EQ(waiting->PaidMoneyAmount, 6.0f);
    EXPECT_FLOAT_EQ(waiting->TipOnCounter, 0.5f);
}

// Unlike cash, a card payment has no room for giving too much: 7.31 is refused although it is
// above the total, and only 7.30 brings the money to 107.30.
TEST_F(PlayerCheckoutTest, CardNeedsTheExactTotal) {
    CustomerAtScreen(QVPaymentType::CreditCard);
    ASSERT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitPaymentComplete);
    player->_OnPaymentComplete(QVPaymentType::CreditCard, 7.31f);
    EXPECT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitPaymentComplete);
    player->_OnPaymentComplete(QVPaymentType::CreditCard, 7.30f);
    EXPECT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitCustomer);
    EXPECT_FLOAT_EQ(items().GetMoney(), 107.3f);
}

TEST_F(PlayerCheckoutTest, CarAtTheDriveThruDeskIsNotAskedToPayAgain) {
    // SetUp left the player at the front desk; that work is ended before the drive-thru desk is
    // taken over.
    player->_HandleInteractableActionStopCashierDeskCheckout(counter);
    WorkCounter* desk = Counter(QVType::Counter_DriveThru1);
    ASSERT_TRUE(player->_HandleInteractableActionStartCashierDeskCheckout(desk));
    PayingCustomer* car = Customer();
    car->type = QVCustomerType::CustomerCar1;
    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(car));
    // Three frames are more than an ordinary customer needs to be asked, so a request count still
    // at 0 means the car was passed over.
    engine().runFrames(3);
    EXPECT_EQ(car->requests, 0);
    EXPECT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitCustomer);
    EXPECT_FLOAT_EQ(items().GetMoney(), 100.0f);
}

TEST_F(PlayerCheckoutTest, CompletionWithoutCustomerOnlyFails) {
    // 2.70 would be the right change for a 10.00 note, so the amount cannot be the reason for the
    // refusal.
    player->_OnPaymentComplete(QVPaymentType::Cash, 2.70f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitCustomer);
    EXPECT_FLOAT_EQ(items().GetMoney(), 100.0f);
}

TEST_F(PlayerCheckoutTest, HintAndPaymentTutorialCountThreeShowings) {
    auto& tutorials = game::Managers::Instance()->Archive()->Tutorial();
    // Exact change ends each visit at Checkout_WaitCustomer, which frees the same desk for the
    // next customer. The fourth visit goes past the limit and must leave the count at 3.
    for (int visit = 0; visit < 4; ++visit) {
        SCOPED_TRACE(visit);
        CustomerAtScreen(QVPaymentType::Cash);
        player->_OnPaymentComplete(QVPaymentType::Cash, 2.70f);
        ASSERT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitCustomer);
    }
    // The cash tutorial counts even where no bubble could be shown; the hint needs its line.
    EXPECT_EQ(tutorials.GetTutorialShowCountForTutorialID(game::QVTutorialID::Checkout_Cash), 3);
    EXPECT_EQ(tutorials.GetTutorialShowCountForTutorialID(game::QVTutorialID::TapPaymentMethod), 0);

    // With the hint line in the scene the payment hint is counted, three showings at most.
    ASSERT_NE(engine().createObject("WhatToDo")->addComponent<game::QVPfUIWhatToDo>(), nullptr);
    ASSERT_TRUE(game::QVPfUIWhatToDo::HasInstance());
    for (int visit = 0; visit < 4; ++visit) {
        CustomerAtScreen(QVPaymentType::Cash);
        player->_OnPaymentComplete(QVPaymentType::Cash, 2.70f);
    }
    EXPECT_EQ(tutorials.GetTutorialShowCountForTutorialID(game::QVTutorialID::TapPaymentMethod), 3);
}
