#include "game/archive/ArchiveManager.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/interactable/Counter/QVPfCounterFront.h"
#include "game/ui/checkout/QVPfUICheckoutMethodBase.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "tests/game/playerwork/PlayerWorkSupport.h"
#include "tests/support/RunFixture.h"

namespace {

using namespace playerwork;
using PlayerWorkWiringTest = testsupport::RunFixture;

// The real start-up on the shipped data: the play scene's player takes the shipped front desk through its
// action menu, a customer pays cash at it through the shipped cash screen, and the order waits at the
// shipped front pick-up table.
TEST_F(PlayerWorkWiringTest, ShippedPlaySceneChecksOutAtTheShippedFrontDesk) {
    engine::Engine& e = launch();
    ASSERT_TRUE(e.scenes().openNow("scene_splash"));
    e.runFor(5.0);
    ASSERT_EQ(e.scenes().activeSceneName(), "scene_play");
    auto* player = e.findFirstObjectOfType<game::QVPfCharacterPlayer>();
    ASSERT_NE(player, nullptr);
    game::QVPfCounterFront* desk = nullptr;
    for (auto* counter : e.findObjectsOfType<game::QVPfCounterFront>(true))
        if (counter->CounterType() == QVType::Counter_FrontDesk1) desk = counter;
    ASSERT_NE(desk, nullptr);
    game::QVGameManagerStock* stock = game::QVGameManager::Instance()->Stock();
    // The store restore registers the shipped counters; until it does, the test registers the desk.
    if (!stock->Counter_Get(QVType::Counter_FrontDesk1)) stock->Counter_Register(desk);
    // A fresh save starts before the store is built, with the building hidden.
    for (engine::Transform* t = &desk->transform(); t; t = t->parent())
        t->gameObject().setActive(true);

    auto* menu = player->gameObject().getComponentInChildren<game::QVPfUIInteractableActions>(true);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->OnInvokeInteractionType);
    menu->OnInvokeInteractionType(Action::Counter_StartCheckout, QVType::Counter_FrontDesk1);
    ASSERT_TRUE(player->IsOccupyingCashierDesk());

    game::ArchiveManager* archive = game::Managers::Instance()->Archive();
    game::ArchiveCityDataWrapper* city = archive->CurrentCityData();
    ASSERT_NE(city, nullptr);
    city->MenuPrice().SetPriceOf(QVMenuType::PizzaCheese, 7.30f, false);
    const float money = archive->Items().GetMoney();
    Log log;
    auto* customer = e.createObject("Customer")->addComponent<PayingCustomer>();
    customer->log = &log;
    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(customer));
    e.runFrames(2);
    customer->tapped = true;
    e.runFrames(2);
    ASSERT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitPaymentComplete);
    game::QVPfUICheckoutMethodBase* screen = nullptr;
    for (auto* s : e.findObjectsOfType<game::QVPfUICheckoutMethodBase>())
        if (s->PaymentType() == QVPaymentType::Cash) screen = s;
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->OnCheckoutComplete);
    screen->OnCheckoutComplete(QVPaymentType::Cash, 2.70f);

    EXPECT_EQ(player->PlayerCheckoutStatus(), Status::Checkout_WaitCustomer);
    EXPECT_NEAR(archive->Items().GetMoney(), money + 7.30f, 1e-3f);
    EXPECT_NE(city->CustomerWaitingMenu().GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front,
                                                                   customer->CurrentCustomerOrderID()),
              nullptr);
    quit();
}

} // namespace
