/*
 * Drives three parts of the play-scene HUD through their scene objects: the list of menus that
 * waiting customers want, the panel for the delivery at the head of the stock-order queue, and two
 * toasts. The fixtures build on each other: the HUD is loaded and shown first, then the panel
 * under test is looked up by path, and the delivery tests add a fake speed-up handler. Tests
 * change the city archive or click buttons, step the engine by frames, and read texts, colours and
 * widths back. Waits are counted in frames at 60 to the second.
 */
#include "tests/game/hud/HudTestSupport.h"

#include "engine/services/PublisherService.h"
#include "engine/services/ServiceBehaviour.h"
#include "engine/ui/RecyclingListView.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/config/Define.h"
#include "game/datatype/QVDataTypeOrderInfo.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/hud/QVPfUICurrentOrder.h"
#include "game/ui/hud/QVPfUIPaymentErrorMessage.h"
#include "game/ui/hud/QVPfUIPendingCustomerOrder.h"
#include "game/ui/hud/QVPfUIPendingCustomerOrderItem.h"
#include "game/ui/hud/QVPfUIWhatToDo.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <memory>

namespace {

using Menu = game::QVInteractableType::QVMenuType;
using Type = game::QVInteractableType::QVType;
using Mode = game::QVPfUIPendingCustomerOrder::_QVButtonExpandMode;

const std::string kPending = "UI/MenuPlaying/LayoutLeft/PendingCustomerOrder";
const std::string kCurrent = "UI/MenuPlaying/LayoutLeft/CurrentOrderHolder/CurrentOrder";

class WaitingTest : public hudtest::HudTest {
protected:
    // The lookup comes last because the path resolves only once the HUD has been loaded.
    void SetUp() override {
        HudTest::SetUp();
        loadHud()->ShowAllUI(true);
        engine().runFrames(1);
        pending = part<game::QVPfUIPendingCustomerOrder>(kPending);
    }

    // Puts one waiting order straight into the city's archive. The id is passed for both id
    // arguments, so each order in a test needs its own number. No refresh is called here; the
    // panel has to learn of the order by itself.
    void addOrder(std::uint64_t id, const std::vector<Menu>& menus) {
        city().CustomerWaitingMenu().AddCustomerWaitingMenu(
            Type::MenuServeTable_Front, id, id, game::DescriptorElement::QVCustomerType::Customer1, 10.0f,
            0.0f, 0.0f, menus, false);
    }

    // Values copied out of a row, so a result can still be compared after the list has been
    // refreshed.
    struct Row {
        std::string text;
        glm::vec4 colour;
    };
    // Reads only the items shown at this moment, in the order shownItems gives them, so an index
    // in the result is a row's position.
    std::vector<Row> rows() {
        std::vector<Row> out;
        for (engine::ListItemView* view : pending->ListView()->shownItems()) {
            const auto* item = view->getComponent<game::QVPfUIPendingCustomerOrderItem>();
            out.push_back({item->Text()->text(), item->Text()->color});
        }
        return out;
    }
    // Looks at the Pivot child, which the panel switches off when there is nothing to list, and
    // not at the panel object itself.
    bool listShown() { return find(kPending + "/Pivot")->activeSelf(); }

    game::QVPfUIPendingCustomerOrder* pending = nullptr;
    // Compared exactly with a row's text colour: green once the ready units cover what is wanted,
    // red while they fall short.
    const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
};

// A row reads "ready/wanted". Orders 1 and 2 both want cheese, so one ready unit gives "1/2" in
// red, and pepperoni with none ready gives "0/1". Once order 2 is handled, its pepperoni row goes
// and cheese is wanted only once, which gives "1/1" in green.
TEST_F(WaitingTest, RowsCountReadyUnitsAgainstWaitingOrdersPerMenu) {
    EXPECT_FALSE(listShown()) << "empty";
    addOrder(1, {Menu::PizzaCheese});
    EXPECT_TRUE(listShown()) << "the new-order event refreshes the list";
    addOrder(2, {Menu::PizzaCheese, Menu::PizzaPepperoni});
    // Cheese is in both orders but is listed once.
    EXPECT_EQ(pending->PendingMenus(), (std::vector<Menu>{Menu::PizzaCheese, Menu::PizzaPepperoni}));
    city().CompletedMenu().AddCompletedMenu(77, 0, Menu::PizzaCheese, false);
    // Sent by hand after the archive change. No RefreshPendingOrders call stands between this
    // broadcast and the reading of the rows.
    game::Messenger::Broadcast<Menu, int>(game::GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, Menu::PizzaCheese,
                                          1);
    auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "1/2");
    EXPECT_EQ(shown[0].colour, red);
    EXPECT_EQ(shown[1].text, "0/1");

    // A handled order (its tray put down) no longer waits.
    city().CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
        Type::MenuServeTable_Front, 2, game::DescriptorElement::QVCustomerOrderType::ToGo, false);
    pending->RefreshPendingOrders();
    shown = rows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "1/1");
    EXPECT_EQ(shown[0].colour, green);
}

// The filter keeps the menus the given machine makes. Both colas belong to one order yet give
// "0/2", so wanted units are counted and not orders. The fryer makes neither menu, which empties
// the list and hides it; None lifts the filter again.
TEST_F(WaitingTest, TheMachineFilterListsOnlyWhatItMakes) {
    addOrder(1, {Menu::PizzaCheese, Menu::DrinkCola, Menu::DrinkCola});
    pending->SetCurrentCookingMachine(Type::DrinkMachine_Drink);
    EXPECT_EQ(pending->PendingMenus(), (std::vector<Menu>{Menu::DrinkCola}));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].text, "0/2");
    pending->SetCurrentCookingMachine(Type::FryerMachine_Fryer);
    EXPECT_TRUE(pending->PendingMenus().empty());
    EXPECT_FALSE(listShown());
    pending->SetCurrentCookingMachine(Type::None);
    EXPECT_TRUE(listShown());
    // The flag is global, so it is put back at the end; left on, it would go on hiding the list in
    // later tests. The check in between is an EXPECT, which does not leave the test early, so the
    // reset is reached.
    game::Define::SetDebugMakeCreatives(true);
    pending->RefreshPendingOrders();
    EXPECT_FALSE(listShown()) << "hidden in the advertising-video build";
    game::Define::SetDebugMakeCreatives(false);
}

// The width moves at 1024 units a second, starting from 64. Ten frames open the panel to about
// 234.7. The second click turns it round at that width, and five frames take back about 85.3,
// which leaves roughly 149.3. A motion that restarted from either end would miss these values.
TEST_F(WaitingTest, AClickReversesAMotionFromTheWidthReached) {
    addOrder(1, {Menu::PizzaCheese});
    auto* toggle = part<game::QVPfUISimpleButton>(kPending + "/Pivot/ButtonExpandOrShrink");
    auto* icon = find(kPending + "/Pivot/ButtonExpandOrShrink/Icon")->getComponent<engine::Image>();
    EXPECT_EQ(pending->ExpandMode(), Mode::Shrinken);
    EXPECT_FLOAT_EQ(pending->CurrentWidth(), 64.0f);
    click(toggle);
    engine().runFrames(10);
    EXPECT_EQ(pending->ExpandMode(), Mode::Expanding);
    const float reached = pending->CurrentWidth();
    EXPECT_NEAR(reached, 64.0f + 1024.0f * 10.0f / 60.0f, 0.1f);
    const auto iconWhileMoving = icon->sprite;
    click(toggle);
    engine().runFrames(5);
    EXPECT_EQ(pending->ExpandMode(), Mode::Shrinking);
    EXPECT_NEAR(pending->CurrentWidth(), reached - 1024.0f * 5.0f / 60.0f, 0.1f);
    EXPECT_EQ(icon->sprite, iconWhileMoving) << "the icon changes only when a motion ends";
    // About 85 units are left, five frames at this speed. Twenty frames let the motion end, after
    // which the width must be 64 exactly and not one step past it.
    engine().runFrames(20);
    EXPECT_EQ(pending->ExpandMode(), Mode::Shrinken);
    EXPECT_FLOAT_EQ(pending->CurrentWidth(), 64.0f);
    EXPECT_FLOAT_EQ(find(kPending)->getComponent<engine::RectTransform>()->size().x, 64.0f);
}

// The stock-order sub-manager as the panel reaches it.
struct FakeSpeedUp : game::IQVGameManagerOrderSpeedUp {
    // Records the order and reports success without touching the archive, so the booked order
    // stays in the queue and can be sped up a second time.
    bool HandleOrderRightNow(std::uint64_t orderID) override {
        calls.push_back(orderID);
        return true;
    }
    std::vector<std::uint64_t> calls;
};

class CurrentOrderTest : public WaitingTest {
protected:
    void SetUp() override {
        WaitingTest::SetUp();
        panel = part<game::QVPfUICurrentOrder>(kCurrent);
        // The fake is a member of the fixture, so it has to be unregistered in TearDown before it
        // is destroyed; otherwise the registration would point at a dead object.
        game::IQVGameManagerOrderSpeedUp::Register(&speedUp);
    }
    void TearDown() override {
        game::IQVGameManagerOrderSpeedUp::Unregister(&speedUp);
        WaitingTest::TearDown();
    }

    // A delivery due `seconds` from now (in the past when negative).
    void book(std::uint64_t id, double seconds) {
        // The base time is the present moment of the engine's clock, so the duration alone decides
        // when the order is due: 65.2 means in 65.2 seconds, -5 means five seconds ago.
        auto order = std::make_shared<game::QVDataTypeOrderInfo>();
        order->OrderID = id;
        order->OrderItems = {Type::Ingredient_Cola};
        order->DeliveryBaseTime = engine().clock().utcNow();
        order->DeliveryDuration = static_cast<float>(seconds);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(city().Order().AddNewOrder(order, false));
    }
    // Asks the loaded price table instead of fixing numbers, so the expectations follow the game's
    // balance data.
    int price(double seconds) {
        return game::QVStaticData::Instance()->EnergyPriceInfo->EnergyPriceForSpeedUp(seconds);
    }
    std::string timeText() {
        return find(kCurrent + "/Pivot/RemainedTime")->getComponent<engine::Text>()->text();
    }
    std::string priceText() { return panel->ButtonSpeedUp()->MainTitle(); }

    game::QVPfUICurrentOrder* panel = nullptr;
    FakeSpeedUp speedUp;
};

// 65.2 seconds round up to 66, shown as "01:06". An overdue delivery is held at "00:00" and costs
// nothing, so neither the time nor the price goes negative.
TEST_F(CurrentOrderTest, TheHeadDeliveryShowsItsTimeRoundedUpAndItsPrice) {
    EXPECT_FALSE(find(kCurrent + "/Pivot")->activeSelf());
    book(1, 65.2);
    panel->_RefreshOrder();
    EXPECT_EQ(timeText(), "01:06");
    EXPECT_EQ(priceText(), std::to_string(price(65.2)));
    EXPECT_TRUE(panel->IsShown());
    // Order 1 has to go first, so that the overdue one becomes the head of the queue that the
    // panel shows.
    city().Order().RemoveOrder(1, false);
    book(2, -5.0);
    panel->_RefreshOrder();
    EXPECT_EQ(timeText(), "00:00");
    EXPECT_EQ(priceText(), "0");
    // The loop slides the panel out once the queue is empty, a second after its start.
    city().Order().RemoveOrder(2, false);
    engine().runFrames(120);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(find(kCurrent + "/Pivot")->activeSelf());
}

// The two clicks differ by a single unit of energy. With cost - 1 the panel reports reason 101,
// spends nothing and speeds nothing up. With exactly cost it speeds up order 5, leaves 0 energy
// and sends two events: the new total, 0, and the signed change, -cost.
TEST_F(CurrentOrderTest, EnergyEqualToThePriceIsEnoughAndOneLessAsksForTheGuide) {
    book(5, 200.0);
    panel->_RefreshOrder();
    const int cost = price(200.0);
    // With a price above 1, cost - 1 is still positive, so the first click is refused for falling
    // short and not for having no energy at all.
    ASSERT_GT(cost, 1);
    std::vector<int> reasons, changes, effects;
    panel->OnShowGuideForNotEnoughEnergy = [&](game::DescriptorElement::QVReasonNotEnoughEnergy r) {
        reasons.push_back(static_cast<int>(r));
    };
    game::Messenger::AddListener<int>(game::GameEvent::EVENT_ENERGY_CHANGED, panel,
                                      std::function<void(int)>([&](int v) { changes.push_back(v); }));
    game::Messenger::AddListener<int>(game::GameEvent::EVENT_ENERGY_EARNING_EFFECT, panel,
                                      std::function<void(int)>([&](int v) { effects.push_back(v); }));
    auto& items = game::Managers::Instance()->Archive()->Items();
    // Setting the energy directly sends no change event: the changes checked at the end hold only
    // the one from the purchase.
    items.SetEnergy(cost - 1);
    click(panel->ButtonSpeedUp());
    EXPECT_EQ(reasons, std::vector<int>{101});
    EXPECT_TRUE(speedUp.calls.empty());
    EXPECT_EQ(items.GetEnergy(), cost - 1);
    items.SetEnergy(cost);
    click(panel->ButtonSpeedUp());
    EXPECT_EQ(speedUp.calls, std::vector<std::uint64_t>{5});
    EXPECT_EQ(items.GetEnergy(), 0);
    EXPECT_EQ(changes, std::vector<int>{0});
    EXPECT_EQ(effects, std::vector<int>{-cost});
}

// Covers three outcomes of one button: the video fails, the video answers after a second, and a
// ticket replaces the video. The button is usable again after each, but only the last two speed
// the order up.
TEST_F(CurrentOrderTest, TheVideoSpeedUpDisablesTheButtonsUntilTheVideoAnswers) {
    book(9, 200.0);
    panel->_RefreshOrder();
    auto& publisher = engine::PublisherService::of(engine());
    publisher.script().set("showRewardedVideo", engine::ServiceBehaviour::fail());
    click(panel->ButtonSpeedUpByAD());
    engine().runFrames(30);
    EXPECT_TRUE(panel->ButtonSpeedUp()->GetEnabled());
    EXPECT_TRUE(panel->ButtonSpeedUpByAD()->GetEnabled());
    EXPECT_TRUE(speedUp.calls.empty()) << "a skipped video speeds nothing up";

    // The one-second delay makes the disabled state visible right after the click. The 90 frames
    // below last 1.5 seconds, enough for the answer to arrive.
    publisher.script().set("showRewardedVideo", engine::ServiceBehaviour::after(1.0));
    click(panel->ButtonSpeedUpByAD());
    EXPECT_FALSE(panel->ButtonSpeedUp()->GetEnabled());
    EXPECT_FALSE(panel->ButtonSpeedUpByAD()->GetEnabled());
    engine().runFrames(90);
    EXPECT_TRUE(panel->ButtonSpeedUpByAD()->GetEnabled());
    EXPECT_EQ(speedUp.calls, std::vector<std::uint64_t>{9});

    // A ticket answers inside the call.
    auto& items = game::Managers::Instance()->Archive()->Items();
    // The publisher is still scripted to answer after a second and no frame runs after this click,
    // so the second 9 in the calls comes from the ticket.
    items.SetVideoTicket(1);
    click(panel->ButtonSpeedUpByAD());
    EXPECT_EQ(items.GetVideoTicket(), 0);
    EXPECT_TRUE(panel->ButtonSpeedUpByAD()->GetEnabled());
    EXPECT_EQ(speedUp.calls, (std::vector<std::uint64_t>{9, 9}));
}

// The count kept in the tutorial archive is the witness: the first call raises it to 1 and the
// second must leave it there.
TEST_F(CurrentOrderTest, TheSpeedUpPointerShowsOnce) {
    game::ArchiveTutorial& tutorials = game::Managers::Instance()->Archive()->Tutorial();
    const auto id = static_cast<std::int32_t>(game::QVTutorialID::TutorialID::CurrentOrder_SpeedUpButton);
    panel->TryToShowTutorialHandClick();
    EXPECT_EQ(tutorials.GetTutorialShowCountForTutorialID(id), 1);
    panel->TryToShowTutorialHandClick();
    EXPECT_EQ(tutorials.GetTutorialShowCountForTutorialID(id), 1);
}

class ToastTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        loadSceneRoots({"UIWhatToDo", "UIPaymentErrorMessage"});
    }
};

// The second message comes one second after the first and sets the countdown back to 5 seconds.
// 290 frames later, about 4.83 seconds, the toast is still at its full alpha of 0.75, although the
// first message's countdown would have ended about 0.83 seconds earlier. Fifteen more frames pass
// the 5-second mark, and forty cover the fade.
TEST_F(ToastTest, ANewMessageRestartsTheCountdownAndTheToastFadesOutAfterIt) {
    ASSERT_TRUE(game::QVPfUIWhatToDo::HasInstance());
    game::QVPfUIWhatToDo* toast = game::QVPfUIWhatToDo::Instance();
    EXPECT_FALSE(toast->IsShowing());
    toast->ShowWhatToDo("first");
    engine().runFrames(60);
    toast->ShowWhatToDo("second");
    EXPECT_EQ(toast->MessageText()->text(), "second");
    engine().runFrames(60 * 4 + 50);
    EXPECT_TRUE(toast->IsShowing()) << "5 s after the second message, not the first";
    EXPECT_FLOAT_EQ(toast->FrameAlpha(), 0.75f);
    engine().runFrames(15);
    // 305 frames after the second message the countdown has run out, so no hide is pending any
    // more.
    EXPECT_FALSE(toast->PendingHide());
    engine().runFrames(40);
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_FLOAT_EQ(toast->FrameAlpha(), 0.0f);
}

TEST_F(ToastTest, APaymentToastWithNoShowingTimeStaysUpUntilHidden) {
    game::QVPfUIPaymentErrorMessage* toast = game::QVPfUIPaymentErrorMessage::Instance();
    ASSERT_NE(toast, nullptr);
    toast->ShowErrorMessage("TextPaymentIncorrect");
    engine().runFrames(60);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_FLOAT_EQ(find("UIPaymentErrorMessage/Pivot/Frame")->transform().localScale().x, 1.0f);
    // No frame runs before the check, so a delay of zero has to hide the toast inside the call.
    toast->HideErrorMessage(0.0f);
    EXPECT_FALSE(toast->IsShowing()) << "a correct payment hides it at once";
    // The toast was hidden just above, so it could be showing now only if the next call were
    // obeyed. The flag is global and is put back afterwards.
    game::Define::SetDebugMakeCreatives(true);
    toast->ShowErrorMessage("TextPaymentIncorrect");
    EXPECT_FALSE(toast->IsShowing());
    game::Define::SetDebugMakeCreatives(false);
}

// The pointers are taken before the scene load and must still be the instances after it. The new
// scene builds a second pair, so finding one object of each type means that the newcomers gave way
// and not the survivors.
TEST_F(ToastTest, OneInstanceOfEachSurvivesTheReloadAndALaterOneGoes) {
    game::QVPfUIWhatToDo* first = game::QVPfUIWhatToDo::Instance();
    game::QVPfUIPaymentErrorMessage* payment = game::QVPfUIPaymentErrorMessage::Instance();
    // The reloaded play scene brings its own toasts again.
    engine().scenes().registerScene("Reloaded", [this](engine::Engine&) {
        loadSceneRoots({"UIWhatToDo", "UIPaymentErrorMessage"});
        return true;
    });
    engine().scenes().loadScene("Reloaded");
    // Gives the load and the removal of the second pair time to take effect before the objects are
    // counted.
    engine().runFrames(3);
    EXPECT_EQ(game::QVPfUIWhatToDo::Instance(), first);
    EXPECT_EQ(game::QVPfUIPaymentErrorMessage::Instance(), payment);
    EXPECT_EQ(engine().findObjectsOfType<game::QVPfUIWhatToDo>(true).size(), 1u)
        << "the later one destroyed itself";
    EXPECT_EQ(engine().findObjectsOfType<game::QVPfUIPaymentErrorMessage>(true).size(), 1u);
    first->ShowWhatToDo("after the reload");
    EXPECT_TRUE(first->IsShowing());
}

} // namespace
