/*
 * Runs the real start-up as far as the play scene, then follows two changes in the store to the
 * HUD: an order added to the city's waiting list and money added to the save. The HUD is reached
 * from the game controller through its UI controller, which shows that the scene's own links are
 * in place. Before either change the UI is put in Playing mode and the layouts are shown.
 */
#include "engine/core/Engine.h"
#include "engine/ui/RecyclingListView.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/controller/ControllerGame.h"
#include "game/controller/ControllerUI.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/Managers.h"
#include "game/ui/hud/QVPfUIMenuPlaying.h"
#include "game/ui/hud/QVPfUIPaymentErrorMessage.h"
#include "game/ui/hud/QVPfUIPendingCustomerOrder.h"
#include "game/ui/hud/QVPfUIWhatToDo.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "tests/support/RunFixture.h"

using testsupport::RunFixture;

namespace {

using ShippedPlaySceneTest = RunFixture;

} // namespace

// The real start-up: the play scene's UI controller reaches the HUD, the level map reaches its panels, and
// the HUD follows the store's events.
TEST_F(ShippedPlaySceneTest, ThePlaySceneHudFollowsPaidOrdersAndCheckouts) {
    engine::Engine& e = launch();
    // A fatal assertion inside a helper returns from that helper only; this wrapper ends the test
    // as well, before the lookups below run on a half-started game.
    ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(e));
    auto* controller = e.findFirstObjectOfType<game::ControllerGame>();
    ASSERT_NE(controller, nullptr);
    game::ControllerUI* ui = controller->UI();
    ASSERT_NE(ui, nullptr);
    auto* hud = dynamic_cast<game::QVPfUIMenuPlaying*>(ui->MenuPlaying());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->Controller(), controller) << "set when the level loaded";
    ASSERT_TRUE(game::QVPfUIWhatToDo::HasInstance());
    ASSERT_TRUE(game::QVPfUIPaymentErrorMessage::HasInstance());

    // The phone button is reachable while the HUD is still parked.
    ASSERT_NE(hud->PhoneForOrderButton(), nullptr);
    hud->PhoneForOrderButton()->Show(false);
    EXPECT_FALSE(hud->PhoneForOrderButton()->IsVisible());
    hud->PhoneForOrderButton()->Show(true);

    ui->SetUIMode(game::ControllerUI::UIMode::Playing, false, 0.0f, engine::Ease::Linear);
    hud->ShowAllUI(true);
    e.runFrames(2);

    // A paid order enters the pending list.
    game::ArchiveCityDataWrapper* city = game::Managers::Instance()->Archive()->CurrentCityData();
    ASSERT_NE(city, nullptr);
    // The order goes into the city's data and not to the HUD. No frame runs between this call and
    // the checks, so the pending panel has to follow it immediately.
    city->CustomerWaitingMenu().AddCustomerWaitingMenu(
        game::QVInteractableType::QVType::MenuServeTable_Front, 900001, 900001,
        game::DescriptorElement::QVCustomerType::Customer1, 12.0f, 0.0f, 0.0f,
        {game::QVInteractableType::QVMenuType::PizzaCheese}, false);
    game::QVPfUIPendingCustomerOrder* pending = hud->UIPendingCustomerOrder();
    ASSERT_NE(pending, nullptr);
    EXPECT_FALSE(pending->PendingMenus().empty());
    EXPECT_GE(pending->ListView()->shownItems().size(), 1u);

    // A checkout books the money: the counter reads the save and pulses.
    game::ArchiveItems& items = game::Managers::Instance()->Archive()->Items();
    // The save is raised before the broadcast because the counter rereads the save when the event
    // arrives.
    items.SetMoney(items.GetMoney() + 12.0f);
    game::Messenger::Broadcast<float>(game::GameEvent::EVENT_MONEY_CHANGED, items.GetMoney());
    game::Messenger::Broadcast<float>(game::GameEvent::EVENT_MONEY_EARNING_EFFECT, 12.0f);
    EXPECT_FLOAT_EQ(hud->UIMoney()->Money(), items.GetMoney());
    // The amount is right as soon as the event is sent, but the pulse is an animation and needs a
    // few frames to show.
    e.runFrames(5);
    EXPECT_GT(hud->UIMoney()->ImageMoneyIcon()->transform().localScale().x, 1.0f);
    quit();
}
